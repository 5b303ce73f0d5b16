package com.zarvo.melquin;

public final class ClipBoardInterface {
    private ClipBoardInterface() {}

    public static void SetCopyTextContents(String text) {
        HostCalls.report("SetCopyTextContents", text);
    }
}
