import com.zarvo.melquin.ClipBoardInterface;
import com.zarvo.melquin.GameAndroid;
import com.zarvo.melquin.GameRenderer;
import com.zarvo.melquin.HostCalls;
import com.zarvo.melquin.ali.MyAlipay;
import com.zarvo.melquin.utils.JNIUtil;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.stream.Stream;

public final class FullHostTest {
    private static native void callEverything();
    private static native boolean passAwkwardValues();
    private static native boolean getsDefaults();

    private static List<Method> methods(boolean natives) {
        return Stream.of(JNIUtil.class, GameAndroid.class, ClipBoardInterface.class, MyAlipay.class,
                        com.zarvo.vastorellequinary.common.alipay.MyAlipay.class)
                .flatMap(type -> Arrays.stream(type.getDeclaredMethods()))
                .filter(method -> Modifier.isNative(method.getModifiers()) == natives)
                .toList();
    }

    private static void everyCallFindsItsMethod() {
        List<String> called = new ArrayList<>();
        HostCalls.listener = (method, arguments) -> called.add(method);
        callEverything();
        called.sort(null);
        List<String> offered = methods(false).stream().map(Method::getName).sorted().toList();
        Game.check(called.equals(offered) && offered.size() == 82, "called " + called + " of " + offered);
    }

    private static void valuesArriveIntact() {
        List<String> calls = new ArrayList<>();
        HostCalls.listener = (method, arguments) -> calls.add(method + arguments);
        Game.check(passAwkwardValues(), "results reach the library");
        Game.check(calls.subList(0, 4).equals(List.of(
                "setXiaomimBundle[, 级, 𠮷, null, a\uFFFD, b\uFFFD\uFFFD, c]",
                "UCpay[true, 0.5, -7, a, b, c, d, e, f]",
                "WandouSDKpay[-5000000000, a, b]",
                "CoolpadSDKPay[3, 0.25, a, b, c]")), calls);
    }

    private static void anExceptionCountsAsAMissingMethod() {
        HostCalls.listener = (method, arguments) -> { throw new IllegalStateException(); };
        Game.check(getsDefaults(), "a method that throws gives its default");
        HostCalls.listener = (method, arguments) -> {};
    }

    private static void callEveryNative(String text) {
        Game.check(methods(true).size() == 33, "33 natives");
        for (Method method : methods(true)) {
            Object[] values = Arrays.stream(method.getParameterTypes())
                    .map(type -> type == String.class ? text : (Object) 0).toArray();
            try {
                method.invoke(null, values);
            } catch (ReflectiveOperationException error) {
                throw new AssertionError(method.getName(), error);
            }
        }
    }

    private static void nativesTakeEffectOnTheMainThread(Game game) throws Exception {
        java.util.concurrent.CompletableFuture.runAsync(() -> {
            callEveryNative(null);
            callEveryNative("first");
            JNIUtil.resetVersionInSettingsNative("2.0.0.1");
        }).get();
        Path settings = game.data.resolve("Settings.xml");
        Game.check(!Files.exists(settings) || !Files.readString(settings).contains("2.0.0.1"), "nothing before a step");
        GameRenderer.nativeStep();
        Game.check(Files.readString(settings).contains("2.0.0.1"), "the last version is stored by the step");
    }

    public static void main(String[] arguments) throws Exception {
        try (Game game = new Game(arguments[0])) {
            JNIUtil.setNetworkStateNative(0);
            JNIUtil.nativeInitPlugins();
            game.play();
            nativesTakeEffectOnTheMainThread(game);

            System.loadLibrary("melquin_probe");
            everyCallFindsItsMethod();
            valuesArriveIntact();
            anExceptionCountsAsAMissingMethod();
        }
    }
}
