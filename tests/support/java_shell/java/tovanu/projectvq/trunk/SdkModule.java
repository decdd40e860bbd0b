package tovanu.projectvq.trunk;

// The SDK module of the shell: the platform's reports, implemented by the game library.
public final class SdkModule {
    private SdkModule() {}

    public static native void Login(String answer);
    public static native void SwitchAccount(String text);
    public static native void LoginOut();
    public static native void PayCancel(String text);
    public static native void PayFail(String text);
    public static native void SdkInitResult(boolean ok);
}
