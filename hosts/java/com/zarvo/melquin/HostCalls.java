package com.zarvo.melquin;

import java.util.Arrays;
import java.util.List;
import java.util.function.BiConsumer;

/** Tells whoever embeds the game of each call that the library makes. Arguments may be secret: do not log them. */
public final class HostCalls {
    public static volatile BiConsumer<String, List<Object>> listener = (method, arguments) -> {};

    private HostCalls() {}

    public static void report(String method, Object... arguments) {
        listener.accept(method, Arrays.asList(arguments));
    }
}
