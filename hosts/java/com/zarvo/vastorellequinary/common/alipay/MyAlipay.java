package com.zarvo.vastorellequinary.common.alipay;

import com.zarvo.melquin.HostCalls;

/** Pays a bare amount. */
public final class MyAlipay {
    private MyAlipay() {}

    public static void aliPay(int amount) {
        HostCalls.report("aliPay", amount);
    }
}
