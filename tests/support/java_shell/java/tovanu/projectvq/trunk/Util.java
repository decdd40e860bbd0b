package tovanu.projectvq.trunk;

// Stand-in of the shell's helper class: every call is recorded; getters answer what the test
// scripted, or a plausible device's values.
public final class Util {
    private Util() {}

    public static int getSrcType() {
        return Shell.integer("getSrcType", 1);
    }

    public static void goLogin() {
        Shell.record("goLogin", null);
        Shell.afterGoLogin();
    }

    public static void goLogout() {
        Shell.record("goLogout", null);
        Shell.afterGoLogout();
    }

    public static void rebootApp() {
        Shell.record("rebootApp", null);
    }

    public static String getDevID() {
        return Shell.text("getDevID", "a1b2c3d4e5f60718");
    }

    public static String getVersion() {
        return Shell.text("getVersion", "1.2.3");
    }

    public static String getProjectID() {
        return Shell.text("getProjectID", "7");
    }

    public static String getProductName() {
        return Shell.text("getProductName", "com.tovanu.pelmora.vqkr.android");
    }

    public static String getMacAddress() {
        return Shell.text("getMacAddress", "02:00:00:00:00:00");
    }

    public static void installPackage(String path) {
        Shell.record("installPackage", path);
    }

    public static void update(String url) {
        Shell.record("update", url);
    }

    public static void setGameInfo(String info) {
        Shell.record("setGameInfo", info);
    }

    public static void onAccountCenter() {
        Shell.record("onAccountCenter", null);
    }

    public static void onEnterGame() {
        Shell.record("onEnterGame", null);
    }

    // Recorded as "appKey,channel".
    public static void initCrashReport(String appKey, String channel) {
        Shell.record("initCrashReport", appKey + "," + channel);
    }
}
