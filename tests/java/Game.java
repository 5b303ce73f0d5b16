import com.zarvo.melquin.GameRenderer;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;

/** The game in a fresh data directory, without drawing. Run by itself, it tests a host that offers no methods. */
final class Game implements AutoCloseable {
    final Path data = Files.createTempDirectory("melquin");

    Game(String content) throws Exception {
        check(GameRenderer.nativeStart(content, data.toString()), "the game starts");
    }

    static void check(boolean condition, Object what) {
        if (!condition) throw new AssertionError(what);
    }

    /** Past the logos, with some input and a spell in the background. */
    void play() {
        GameRenderer.nativeInit(1136, 640);
        GameRenderer.nativeResize(1920, 1080);
        for (int frame = 0; frame < 240; ++frame) GameRenderer.nativeStep();
        GameRenderer.nativeTouch(GameRenderer.TOUCH_DOWN, 0, 5, 5);
        GameRenderer.nativeTouch(GameRenderer.TOUCH_UP, 0, 5, 5);
        GameRenderer.nativeKey(GameRenderer.KEY_MENU);
        GameRenderer.nativeComposeText("a");
        GameRenderer.nativeInsertText(null);
        GameRenderer.nativeStep();
        GameRenderer.nativeEnterBackground();
        GameRenderer.nativeEnterForeground();
        GameRenderer.nativeStep();
        check(!GameRenderer.nativeHasEnded() && !GameRenderer.nativeWantsText(), "the game runs on");
    }

    @Override
    public void close() throws java.io.IOException {
        GameRenderer.nativeStop();
        deleteTree(data);
    }

    static void deleteTree(Path folder) throws java.io.IOException {
        try (var paths = Files.walk(folder)) {
            paths.sorted(Comparator.reverseOrder()).forEach(path -> path.toFile().delete());
        }
    }

    public static void main(String[] arguments) throws Exception {
        try (Game game = new Game(arguments[0])) {
            game.play();
        }
    }
}
