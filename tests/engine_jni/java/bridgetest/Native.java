package bridgetest;

// Native callbacks exported by the test library.
public final class Native {
    private Native() {}

    public static native void deliver(String text);
}
