import com.zarvo.melquin.GameRenderer;
import com.zarvo.melquin.HostCalls;
import com.zarvo.melquin.utils.JNIUtil;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HashSet;
import java.util.Set;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** From the logos into the town on a channel's account, against a sandbox in a process of its own. */
public final class ChannelLoginTest {
    private static final int MAIN_BUTTON_X = 568, MAIN_BUTTON_Y = 548;
    /** The town makes this call when it opens. */
    private static final String ROLE_REPORT = "vivoAccountreportRoleInfo";

    private static native void scriptChannel();

    /** Fills the folder with the packed content, but for the servers' ports. */
    private static void linkContent(Path folder, Path content, Process sandbox) throws Exception {
        Matcher ports = Pattern.compile("login (\\d+).*HTTP (\\d+)").matcher(sandbox.inputReader().readLine());
        Game.check(ports.find(), "the sandbox listens");
        try (var files = Files.list(content)) {
            for (Path file : files.toList()) Files.createSymbolicLink(folder.resolve(file.getFileName()), file);
        }
        Path config = folder.resolve("ServerConfig.plist");
        String text = Files.readString(config).replace(">14000<", ">" + ports.group(1) + "<")
                .replace(">14080<", ">" + ports.group(2) + "<");
        Files.delete(config);
        Files.writeString(config, text);
    }

    private static void logIn() throws Exception {
        Set<String> calls = new HashSet<>();
        HostCalls.listener = (method, arguments) -> calls.add(method);
        System.loadLibrary("melquin_probe");
        scriptChannel();
        JNIUtil.setNetworkStateNative(1);
        JNIUtil.nativeInitPlugins();
        GameRenderer.nativeInit(1136, 640);
        for (int frame = 1; !calls.contains(ROLE_REPORT); ++frame) {
            Game.check(frame < 4000, "the town opens");
            if (frame % 40 == 0) {
                GameRenderer.nativeTouch(GameRenderer.TOUCH_DOWN, 0, MAIN_BUTTON_X, MAIN_BUTTON_Y);
                GameRenderer.nativeTouch(GameRenderer.TOUCH_UP, 0, MAIN_BUTTON_X, MAIN_BUTTON_Y);
            }
            GameRenderer.nativeStep();
            Thread.sleep(10);
        }
    }

    public static void main(String[] arguments) throws Exception {
        Path content = Files.createTempDirectory("melquin");
        ProcessBuilder command = new ProcessBuilder(arguments[1], "--content", arguments[0], "--seeds", "",
                "--login-port", "0", "--http-port", "0").redirectError(ProcessBuilder.Redirect.INHERIT);
        command.environment().remove("LD_PRELOAD");
        Process sandbox = command.start();
        try {
            linkContent(content, Path.of(arguments[0]), sandbox);
            try (Game game = new Game(content.toString())) {
                logIn();
            }
        } finally {
            sandbox.destroy();
            Game.deleteTree(content);
        }
    }
}
