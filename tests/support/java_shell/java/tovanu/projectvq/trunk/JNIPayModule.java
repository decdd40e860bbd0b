package tovanu.projectvq.trunk;

// The shell's payment module: takes a JSON order; results come back as server pushes.
public final class JNIPayModule {
    private JNIPayModule() {}

    public static void pay(String order) {
        Shell.record("pay", order);
    }
}
