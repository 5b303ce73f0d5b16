package com.zarvo.melquin;

/** Runs the game. The thread that calls nativeInit is the game's main thread. */
public final class GameRenderer {
    public static final int STEP_MILLISECONDS = 25;
    public static final int TOUCH_DOWN = 0, TOUCH_MOVE = 1, TOUCH_UP = 2, TOUCH_CANCEL = 3;
    public static final int KEY_BACK = 0, KEY_MENU = 1, KEY_BACKSPACE = 2, KEY_RETURN = 3;

    static {
        System.loadLibrary("melquin");
    }

    private GameRenderer() {}

    /** The first call, before the main thread makes any. False when a directory cannot be used. */
    public static native boolean nativeStart(String contentDirectory, String dataDirectory);

    // Main thread only.

    /** The first call launches the game; a later one says that the GL context was lost. */
    public static native void nativeInit(int width, int height);
    public static native void nativeResize(int width, int height);
    public static native void nativeStep();
    /** Needs a current GL ES 2 context. */
    public static native void nativeDraw();
    /** Whether the host should show its keyboard. */
    public static native boolean nativeWantsText();
    public static native void nativeEnterBackground();
    public static native void nativeEnterForeground();
    public static native boolean nativeHasEnded();
    public static native void nativeStop();

    // Any thread: these take effect at the next step.

    /** In surface pixels, y down. */
    public static native void nativeTouch(int action, int id, float x, float y);
    public static native void nativeKey(int key);
    public static native void nativeInsertText(String text);
    public static native void nativeComposeText(String text);
}
