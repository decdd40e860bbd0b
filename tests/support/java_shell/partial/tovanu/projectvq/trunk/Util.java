package tovanu.projectvq.trunk;

// A shell whose helper class has none of the methods the library calls: an older or foreign
// shell, against which every call must be skipped and every getter give its default.
public final class Util {
    private Util() {}

    public static String getDevID(int unused) {
        return "wrong descriptor";
    }
}
