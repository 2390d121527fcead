package com.outpost.game;

import android.content.Context;
import android.media.AudioManager;
import android.os.Bundle;
import android.pay.PayJava;

import org.libsdl.app.SDLActivity;

/**
 * The Android host: an SDL activity that unpacks the game's resources and loads its native
 * library. Sound starts on unless the device is in silent mode.
 */
public class OutpostActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "outpost"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        AudioManager audio = (AudioManager) getSystemService(Context.AUDIO_SERVICE);
        boolean musicOn = audio == null || audio.getRingerMode() == AudioManager.RINGER_MODE_NORMAL;
        PayJava.attach(this, musicOn);
        try {
            ResourceUnpacker.unpackIfNeeded(this, getPackageManager().getPackageInfo(getPackageName(), 0).getLongVersionCode());
        } catch (Exception e) {
            android.util.Log.e("Outpost", "cannot unpack the game's resources", e);
        }
        super.onCreate(savedInstanceState);
    }
}
