#pragma once

#include "Render/Blend.h"
#include "Render/Picture.h"
#include "Scene/Node.h"

#include <array>
#include <optional>

namespace engine {

class Stage;

/// Draws through OpenGL ES 2. Quads of one texture, blend and shader go out in one draw call: consecutive ones, and
/// also a later one whose batch is among the last few, when it overlaps none of the quads drawn since that batch.
/// The draw calls wait for the end of the frame (or for a texture to be painted), so that the vertices of all of them
/// reach GL in one upload and no state is set twice. Making one needs no GL; everything from beginFrame() on needs the
/// context to be current.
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
    /// The quads handed to GL in them: the driver sets up two triangles for each.
    int quads() const { return m_quads; }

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
        Vec2 projected;  ///< the value last given to `projection`
    };
    /// A draw call waiting for submit(): quads of the frame's vertex store, in the scissor box of its time.
    struct Draw {
        Material material;
        uint32_t firstQuad = 0;
        uint32_t quads = 0;
        bool clipped = false;
        Rect scissor;  ///< in pixels
    };
    /// What GL was last told, so that submit() leaves out what would change nothing.
    struct Bound {
        const Program* program = nullptr;
        unsigned texture = 0;
        std::optional<Blend> blend;
        std::optional<Rect> scissor;  ///< empty: scissor test off
    };
    /// The surface, or a texture while it is painted.
    struct Target {
        unsigned framebuffer = 0;
        Size pixels;
        Rect viewport{0, 0, 1, 1};
        Size design{1, 1};
        std::vector<Rect> clips;  ///< in pixels, each inside the one before
        Rect visible;             ///< in design units: the part of the design that the innermost clip lets through
    };

    void createDeviceObjects();
    void upload(Texture& texture);
    /// Copies the box of `image` between those columns and rows to the same place of the bound texture.
    void uploadBox(const Image& image, int left, int top, int right, int bottom);
    void paint(Texture& texture);
    void bindTarget();
    /// The box that drawing is clipped to now, if any.
    std::optional<Rect> currentClip() const;
    void updateVisible();
    Rect toPixels(const Rect& area) const;
    void addQuad(const DrawState& state, Texture& texture, Blend blend, const std::array<Vec2, 4>& corners,
                 const Rect& texels, Color4 color);
    /// Queues the pending batches as draw calls, in order.
    void flush();
    /// Uploads the queued vertices and makes the draw calls.
    void submit();
    void bind(const Draw& draw);

    std::shared_ptr<TextureNames> m_context;  ///< null until the first frame in a context
    Program m_plain;
    Program m_grey;
    Ref<Texture> m_white;
    Target m_target;
    unsigned m_vertexBuffer = 0;
    std::vector<Vertex> m_vertices;  ///< of the queued draw calls
    std::vector<Color4> m_staging;   ///< pixels on their way to a texture, a strip of a box at a time
    std::vector<Draw> m_draws;
    Bound m_bound;
    std::vector<Batch> m_batches;
    size_t m_pending = 0;  ///< the first batches, in drawing order
    int m_drawCalls = 0;
    int m_quads = 0;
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
