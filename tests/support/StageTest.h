#pragma once

#include "Render/Renderer.h"
#include "Scene/Stage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

class GlWindow;

namespace engine {
void PrintTo(Color4 color, std::ostream* out);
}

namespace testing_support {

/// Matches a colour whose red, green and blue are within what rounding explains.
MATCHER_P(IsColor, expected, "") {
    constexpr int kTolerance = 2;
    return std::abs(arg.r - expected.r) <= kTolerance && std::abs(arg.g - expected.g) <= kTolerance &&
           std::abs(arg.b - expected.b) <= kTolerance;
}

/// A fresh 1136 x 640 stage with a running root and empty caches. Files come from a folder of the test's own and then
/// from the packed content. Drawing is off until the first render(), which opens an offscreen GL context.
class StageTest : public testing::Test {
protected:
    static constexpr engine::Size kDesignSize{1136, 640};

    StageTest();
    ~StageTest() override;

    engine::Stage& stage() const { return engine::Stage::instance(); }
    engine::Node* root() const { return &stage().root(); }
    engine::Renderer& renderer() { return m_renderer; }

    void step(int frames = 1);
    /// Steps for that much game time.
    void run(float seconds);

    /// Draws a frame and keeps it for pixel().
    const engine::Image& render();
    /// Of the last render(), in surface pixels with y up: design units, unless the surface was resized.
    engine::Color4 pixel(int x, int y) const { return m_frame.at(x, m_frame.height() - 1 - y); }
    /// Renders into build/gallery/NAME.png.
    void screenshot(const std::string& name);
    /// At most twice the design size.
    void resizeSurface(engine::Size pixels);
    void loseContext();

    void writeFile(const std::string& name, std::string_view bytes) const;
    void writePicture(const std::string& name, const engine::Image& image) const;

    LogCapture m_log;

private:
    TempDirectory m_files;
    std::unique_ptr<GlWindow> m_window;
    engine::Renderer m_renderer;
    engine::Image m_frame;
};

}  // namespace testing_support
