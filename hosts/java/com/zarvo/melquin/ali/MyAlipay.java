package com.zarvo.melquin.ali;

import com.zarvo.melquin.HostCalls;

/** Pays with the text that the order page gave. */
public final class MyAlipay {
    private MyAlipay() {}

    /** Tells the game server of a paid order. Any thread may call. */
    public static native void sendOrderInfo(String order, int value);

    public static void aliPay(String orderInfo) {
        HostCalls.report("aliPay", orderInfo);
    }
}
