package com.outpost.game;

import android.content.Context;
import android.content.res.AssetManager;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

/**
 * The game reads its resources as plain files, so the "Resources" assets of the package are copied
 * into internal storage once per installed version.
 */
final class ResourceUnpacker {
    private ResourceUnpacker() {}

    static void unpackIfNeeded(Context context, long versionCode) throws IOException {
        File root = new File(context.getFilesDir(), "Resources");
        File stamp = new File(context.getFilesDir(), "Resources.version");
        if (root.isDirectory() && stamp.isFile() && readStamp(stamp) == versionCode) {
            return;
        }
        copy(context.getAssets(), "Resources", root);
        try (OutputStream out = new FileOutputStream(stamp)) {
            out.write(Long.toString(versionCode).getBytes("UTF-8"));
        }
    }

    private static long readStamp(File stamp) {
        try (InputStream in = new java.io.FileInputStream(stamp)) {
            byte[] bytes = new byte[32];
            int length = in.read(bytes);
            return Long.parseLong(new String(bytes, 0, Math.max(length, 0), "UTF-8").trim());
        } catch (IOException | NumberFormatException e) {
            return -1;
        }
    }

    private static void copy(AssetManager assets, String path, File target) throws IOException {
        String[] children = assets.list(path);
        if (children != null && children.length > 0) {
            if (!target.isDirectory() && !target.mkdirs()) {
                throw new IOException("cannot create " + target);
            }
            for (String child : children) {
                copy(assets, path + "/" + child, new File(target, child));
            }
            return;
        }
        try (InputStream in = assets.open(path); OutputStream out = new FileOutputStream(target)) {
            byte[] buffer = new byte[64 * 1024];
            for (int n; (n = in.read(buffer)) > 0; ) {
                out.write(buffer, 0, n);
            }
        }
    }
}
