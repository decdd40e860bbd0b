package bridgetest;

// Loads a native library the way the application's shell does, so its JNI_OnLoad runs.
public final class Loader {
    private Loader() {}

    public static void load(String path) {
        System.load(path);
    }
}
