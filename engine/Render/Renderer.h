#pragma once

#include "Render/Blend.h"
#include "Render/Picture.h"
#include "Scene/Node.h"

#include <array>

namespace engine {

class Stage;

/// Draws through OpenGL ES 2. Quads of one texture, blend and shader go out in one draw call: consecutive ones, and
/// also a later one whose batch is among the last few, when it overlaps none of the quads drawn since that batch.
/// Making one needs no GL; everything from beginFrame() on needs the context to be current.
class Renderer {
public:
    /// The key of the shader that nodes set to grey are drawn with.
    static constexpr std::string_view kGreyShader = "ShaderPositionTextureGray";

    Renderer();
    /// Frees nothing on the GPU: that goes with the context.
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws one whole frame of the stage.
    void render(Stage& stage);
    /// Clears the surface to black and maps `design` onto `viewport` (surface pixels, y up).
    void beginFrame(Size surface, const Rect& viewport, Size design);
    void endFrame();
    /// The surface as last drawn. Call it before the buffers are swapped.
    Image capture() const;
    /// Call when the context was replaced: shaders and textures are made again as they are needed.
    void contextLost();

    /// Stretches the picture over `area` of the node's space. A negative width or height mirrors it.
    void drawPicture(const DrawState& state, const Picture& picture, const Rect& area, Blend blend = Blend::Normal);
    void fillRect(const DrawState& state, const Rect& area, Color4 color);
    void fillTriangle(const DrawState& state, Vec2 a, Vec2 b, Vec2 c, Color4 color);

    /// Until the matching popClip(), drawing stays inside the upright box around `area` and inside earlier clips.
    void pushClip(const Affine& transform, const Rect& area);
    void popClip();

    /// Surface pixels per design unit.
    float pixelScale() const { return m_target.viewport.width / m_target.design.width; }
    /// The nearest point of design space that lies on the corner of a surface pixel.
    Vec2 snapToPixel(Vec2 point) const;
    /// Of the frame being drawn, or else the last one.
    int drawCalls() const { return m_drawCalls; }

private:
    struct Vertex {
        Vec2 position;
        Vec2 texel;
        Color4 color;
    };
    struct Material {
        unsigned texture = 0;
        Blend blend = Blend::Normal;
        bool grey = false;

        friend bool operator==(Material, Material) = default;
    };
    /// Quads waiting to be drawn with one material. Kept from frame to frame, so that drawing allocates nothing.
    struct Batch {
        Material material;
        Rect bounds;  ///< around all its quads, in design units
        std::vector<Vertex> vertices;
    };
    struct Program {
        unsigned name = 0;
        int projection = -1;
    };
    /// The surface, or a texture while it is painted.
    struct Target {
        unsigned framebuffer = 0;
        Size pixels;
        Rect viewport{0, 0, 1, 1};
        Size design{1, 1};
        std::vector<Rect> clips;  ///< in pixels, each inside the one before
    };

    void createDeviceObjects();
    void upload(Texture& texture);
    void paint(Texture& texture);
    void bindTarget() const;
    void applyClip() const;
    Rect toPixels(const Rect& area) const;
    void addQuad(const DrawState& state, Texture& texture, Blend blend, const std::array<Vec2, 4>& corners,
                 const Rect& texels, Color4 color);
    /// Draws the pending batches in order.
    void flush();
    void draw(const Batch& batch);

    std::shared_ptr<TextureNames> m_context;  ///< null until the first frame in a context
    Program m_plain;
    Program m_grey;
    Ref<Texture> m_white;
    Target m_target;
    std::vector<Vertex> m_vertices;  ///< what GL draws from
    std::vector<Batch> m_batches;
    size_t m_pending = 0;  ///< the first batches, in drawing order
    int m_drawCalls = 0;
};

/// Clips for as long as it lives.
class ClipScope {
public:
    ClipScope(Renderer& renderer, const Affine& transform, const Rect& area) : m_renderer(renderer) {
        renderer.pushClip(transform, area);
    }
    ~ClipScope() { m_renderer.popClip(); }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    Renderer& m_renderer;
};

}  // namespace engine
