package android.pay;

import android.app.Activity;
import android.content.Intent;
import android.net.Uri;

/**
 * The host's answers to the game's requests (see Classes/VqHostBridge.h). The native side calls
 * these static methods by name and signature, so their names and signatures never change.
 */
public final class PayJava {
    private static Activity activity;
    private static boolean musicOn = true;

    private PayJava() {}

    /** Called by the activity at start-up, before the game asks anything. */
    public static void attach(Activity hostActivity, boolean startWithMusic) {
        activity = hostActivity;
        musicOn = startWithMusic;
    }

    /** "()V": leave the application. */
    public static void exitGame() {
        if (activity != null) {
            activity.runOnUiThread(activity::finish);
        }
    }

    /** "()V": the host's about page. */
    public static void about() {
        openPage("https://outpost.example/about");
    }

    /** "()V": the host's page of other games. */
    public static void moreGame() {
        openPage("https://outpost.example/games");
    }

    /** "()Z": whether the game starts with sound on. */
    public static boolean isJniMusic() {
        return musicOn;
    }

    private static void openPage(String address) {
        if (activity == null) {
            return;
        }
        activity.runOnUiThread(() -> activity.startActivity(new Intent(Intent.ACTION_VIEW, Uri.parse(address))));
    }
}
