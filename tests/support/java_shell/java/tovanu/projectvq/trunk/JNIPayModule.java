package tovanu.projectvq.trunk;

import java.io.OutputStream;
import java.net.HttpURLConnection;
import java.net.URL;
import java.nio.charset.StandardCharsets;

// The shell's payment module: takes a JSON order; results come back as server pushes. With a
// payment address set (Shell.setPaymentUrl) the order counts as paid at once and is posted
// there from its own thread, as the payment provider tells the game server.
public final class JNIPayModule {
    private JNIPayModule() {}

    public static void pay(String order) {
        Shell.record("pay", order);
        String url = Shell.paymentUrl();
        if (url == null || order == null)
            return;
        Thread thread = new Thread(() -> post(url, order), "shell-payment");
        thread.start();
    }

    private static void post(String url, String order) {
        try {
            HttpURLConnection connection = (HttpURLConnection) new URL(url).openConnection();
            connection.setRequestMethod("POST");
            connection.setDoOutput(true);
            connection.setConnectTimeout(5000);
            connection.setReadTimeout(5000);
            connection.setRequestProperty("Content-Type", "application/json; charset=utf-8");
            try (OutputStream out = connection.getOutputStream()) {
                out.write(order.getBytes(StandardCharsets.UTF_8));
            }
            connection.getResponseCode();
            connection.disconnect();
        } catch (java.io.IOException e) {
            System.err.println("shell-payment: " + e.getMessage());
        }
    }
}
