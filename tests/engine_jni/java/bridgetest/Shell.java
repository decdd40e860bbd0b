package bridgetest;

import java.util.ArrayList;
import java.util.List;

// Stand-in Java shell: records the calls it gets and answers scripted values.
public final class Shell {
    private static final List<String> calls = new ArrayList<>();

    private Shell() {}

    public static synchronized void record(String text) {
        calls.add(text);
    }

    public static synchronized void ping() {
        calls.add("ping");
    }

    public static synchronized String lastCall() {
        return calls.isEmpty() ? null : calls.get(calls.size() - 1);
    }

    public static synchronized int callCount() {
        return calls.size();
    }

    public static int answer() {
        return 42;
    }

    public static int sum(int a, int b) {
        return a + b;
    }

    public static boolean isEmpty(String text) {
        return text.isEmpty();
    }

    public static String echo(String text) {
        return text;
    }

    public static String join(String a, int n, boolean flag) {
        return a + ":" + n + ":" + flag;
    }

    public static String nothing() {
        return null;
    }

    public static String fail() {
        throw new IllegalStateException("scripted failure");
    }

    public static String loneSurrogate() {
        return "a\uD800b\uDC00";
    }

    public static int utf16Length(String text) {
        return text.length();
    }

    // Calls back into the native library, as the shell's SDK callbacks do.
    public static void notifyNative(String text) {
        Native.deliver(text);
    }

    public static void notifyNativeFromThread(String text) throws InterruptedException {
        Thread t = new Thread(() -> Native.deliver(text));
        t.start();
        t.join();
    }
}
