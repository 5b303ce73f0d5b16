package com.zarvo.melquin;

import static com.zarvo.melquin.HostCalls.report;

import com.zarvo.melquin.utils.JNIUtil;

/** What the game asks of its activity. */
public final class GameAndroid {
    private GameAndroid() {}

    public static void addLocalNotification(String title, String text, int delaySeconds, int id) {
        report("addLocalNotification", title, text, delaySeconds, id);
    }

    public static void removeLocalNotification(int id) {
        report("removeLocalNotification", id);
    }

    /** There is no player here, so the opening video ends at once. */
    public static void playVideo() {
        report("playVideo");
        JNIUtil.removeVideoMask();
    }
}
