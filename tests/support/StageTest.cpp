/*
 * Builds the stage fixture around process-wide singletons: the constructor points the file
 * services at the test's folder, and the destructor empties the stage and the caches for the next
 * test. Game time moves only through step() and run(). Drawing is separate: render() opens the
 * window on first use and keeps the captured frame, which pixel() and screenshot() rely on.
 */
#include "tests/support/StageTest.h"

#include "Core/FileIo.h"
#include "Render/TextureCache.h"
#include "Services/Files.h"
#include "Text/BitmapFont.h"
#include "Widgets/Layouts.h"
#include "hosts/desktop/GlWindow.h"

#include <SDL_error.h>

using namespace engine;

// The plus promotes each channel to int, so that it prints as a number and not as a character.
void engine::PrintTo(Color4 color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

namespace testing_support {

StageTest::StageTest() {
    Files& files = Files::instance();
    files.setContentDirectory(contentDirectory());
    files.setWritableDirectory(m_files.path() / "data");
    files.setSearchPaths({m_files.path()});
}

StageTest::~StageTest() {
    // The nodes go before the caches. The window and the renderer are members, so they outlive
    // this body and the GL context still exists while textures are cleared.
    Stage::shutDown();
    Layouts::instance().reset();
    BitmapFont::clearCache();
    SpriteSheets::instance().clear();
    TextureCache::instance().clear();
    Files::instance().setSearchPaths({});
}

void StageTest::step(int frames) {
    while (frames-- > 0) stage().step();
}

void StageTest::run(float seconds) {
    // Rounds to the nearest frame, since a quotient just below a whole number would otherwise lose
    // one.
    step(static_cast<int>(std::lround(seconds / Stage::kFrameSeconds)));
}

const Image& StageTest::render() {
    if (!m_window) {
        // Opens at 2272 x 1280, which sets the limit for resizeSurface().
        m_window = GlWindow::open(GlWindow::Kind::Offscreen, 2 * static_cast<int>(kDesignSize.width),
                                  2 * static_cast<int>(kDesignSize.height));
        if (!m_window) throw std::runtime_error(std::string("no offscreen GL context: ") + SDL_GetError());
    }
    m_renderer.render(stage());
    return m_frame = m_renderer.capture();
}

void StageTest::screenshot(const std::string& name) {
    const std::filesystem::path file = buildDirectory().parent_path() / "gallery" / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(render().savePng(file)) << file;
}

void StageTest::resizeSurface(Size pixels) {
    stage().setSurfaceSize(pixels);
}

void StageTest::loseContext() {
    // Needs an earlier render(), as there is no window to replace the context of before that.
    ASSERT_TRUE(m_window && m_window->replaceContext());
    m_renderer.contextLost();
}

void StageTest::writeFile(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = m_files.path() / name;
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(replaceFile(file, bytes)) << file;
}

void StageTest::writePicture(const std::string& name, const Image& image) const {
    // Makes the parent folders; the picture then overwrites the empty file.
    writeFile(name, "");
    EXPECT_TRUE(image.savePng(m_files.path() / name)) << name;
}

}  // namespace testing_support
