package tovanu.projectvq.trunk;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

// Control side of the stand-in Java shell, for tests: every call the library makes is recorded
// with its argument, getters answer scripted values, and the SDK module's native callbacks are
// called from a Java thread, as the platform does.
public final class Shell {
    private static final List<String[]> calls = new ArrayList<>();
    private static final Map<String, String> texts = new HashMap<>();
    private static final Map<String, Integer> ints = new HashMap<>();
    private static String loginAnswer = null;
    private static boolean logoutCallsBack = false;
    private static String paymentUrl = null;

    private Shell() {}

    // Loads the game library as the application does, so its native callbacks resolve.
    public static void loadLibrary(String path) {
        System.load(path);
    }

    public static synchronized void reset() {
        calls.clear();
        texts.clear();
        ints.clear();
        loginAnswer = null;
        logoutCallsBack = false;
        paymentUrl = null;
    }

    // A getter's answer; null makes the getter return a Java null.
    public static synchronized void answerText(String method, String value) {
        texts.put(method, value);
    }

    public static synchronized void answerInt(String method, int value) {
        ints.put(method, value);
    }

    // After goLogin the shell reports this answer through Login; null reports nothing.
    public static synchronized void setLoginAnswer(String answer) {
        loginAnswer = answer;
    }

    // After goLogout the shell reports LoginOut.
    public static synchronized void setLogoutCallsBack(boolean value) {
        logoutCallsBack = value;
    }

    // Where paid orders are posted; null posts none.
    public static synchronized void setPaymentUrl(String url) {
        paymentUrl = url;
    }

    static synchronized String paymentUrl() {
        return paymentUrl;
    }

    // Every call in order, as {method, argument}; the argument is null for calls without one.
    public static synchronized String[][] calls() {
        return calls.toArray(new String[0][]);
    }

    static synchronized void record(String method, String argument) {
        calls.add(new String[] {method, argument});
    }

    static synchronized String text(String method, String fallback) {
        record(method, null);
        return texts.containsKey(method) ? texts.get(method) : fallback;
    }

    static synchronized int integer(String method, int fallback) {
        record(method, null);
        return ints.getOrDefault(method, fallback);
    }

    static void afterGoLogin() {
        String answer;
        synchronized (Shell.class) {
            answer = loginAnswer;
        }
        if (answer != null)
            fire("Login", answer);
    }

    static void afterGoLogout() {
        boolean callBack;
        synchronized (Shell.class) {
            callBack = logoutCallsBack;
        }
        if (callBack)
            fire("LoginOut", null);
    }

    // Calls one native callback of SdkModule from a new Java thread and waits for it to end.
    public static void fire(String callback, String argument) {
        Thread thread = new Thread(() -> call(callback, argument), "shell-callback");
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private static void call(String callback, String argument) {
        switch (callback) {
            case "Login": SdkModule.Login(argument); break;
            case "SwitchAccount": SdkModule.SwitchAccount(argument); break;
            case "LoginOut": SdkModule.LoginOut(); break;
            case "PayCancel": SdkModule.PayCancel(argument); break;
            case "PayFail": SdkModule.PayFail(argument); break;
            case "SdkInitResult": SdkModule.SdkInitResult(Boolean.parseBoolean(argument)); break;
            default: throw new IllegalArgumentException("no callback " + callback);
        }
    }
}
