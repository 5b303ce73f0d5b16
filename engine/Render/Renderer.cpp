/*
 * Collects quads into batches by material, so that many share one draw call. addQuad() fills
 * m_batches, flush() copies them with the current clip into m_draws and m_vertices, and submit()
 * uploads the vertices and issues one call per draw. pushClip() and popClip() therefore flush
 * before they change the clip, and paint() also submits before it changes the target. m_bound
 * mirrors GL's state so that bind() sets only what differs; code that calls GL directly has to
 * keep it true. Textures are uploaded or painted when a visible quad first needs them, in the
 * middle of a frame.
 */
#include "Render/Renderer.h"

#include "Core/Log.h"
#include "Scene/Stage.h"

#include <GLES2/gl2.h>

#include <cstddef>

namespace engine {

namespace {

/// As many as 16-bit indices reach.
constexpr size_t kMaxQuads = 16384;
/// How many batches back a quad may join one. Each quad is tested against the bounds of those it passes.
constexpr size_t kLookBack = 16;

// linkProgram() ties the attributes to these numbers in each program, so the pointers set up once
// in createDeviceObjects() serve both.
enum Attribute : GLuint { kPosition, kColor, kTexCoord };

/// GL takes an offset into the bound buffer in the place of a pointer.
const void* bufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// u_projection is 2 divided by the design size, which maps design units to GL's -1 to 1: at a
// width of 960, x = 480 becomes 480 * 2 / 960 - 1 = 0.
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec2 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_projection - 1.0, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

constexpr const char* kFragmentHead = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
)";

// Texel and vertex colour are both premultiplied, so their plain product is premultiplied as well.
constexpr const char* kPlainFragment = "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }";

// The weighted sum is linear, so taken from premultiplied colour it gives a premultiplied grey,
// and alpha passes through unchanged.
constexpr const char* kGreyFragment = R"(
void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})";

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

GLuint linkProgram(std::string_view key, const char* fragment) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, {kVertexShader});
    attachShader(program, GL_FRAGMENT_SHADER, {kFragmentHead, fragment});
    // Attribute numbers take effect at the next link, so they must be set before it.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        logError("The shader \"%s\" does not link: %s", std::string(key).c_str(), reason.data());
    }
    return program;
}

void applyBlend(Blend blend) {
    switch (blend) {
    case Blend::Normal: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case Blend::Additive: glBlendFunc(GL_ONE, GL_ONE); break;
    case Blend::Replace: glBlendFunc(GL_ONE, GL_ZERO); break;
    case Blend::Masked: glBlendFunc(GL_DST_ALPHA, GL_ZERO); break;
    }
}

void clearTo(float alpha) {
    // glClear() obeys the scissor box, which would leave the rest of the target uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

GLint whole(float value) {
    return static_cast<GLint>(std::lround(value));
}

Rect unite(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.maxX(), b.maxX()) - left, std::max(a.maxY(), b.maxY()) - bottom};
}

// Bottom left, bottom right, top left, top right: the order that the index pattern in
// createDeviceObjects() expects, for positions and texels alike.
std::array<Vec2, 4> cornersOf(const Rect& area) {
    return {{{area.x, area.y}, {area.maxX(), area.y}, {area.x, area.maxY()}, {area.maxX(), area.maxY()}}};
}

}  // namespace

// Plain fills sample this one white pixel, so they go through the same program and batching as
// pictures.
Renderer::Renderer() : m_white(makeRef<Texture>(Image(1, 1, kWhite))) {}

Renderer::~Renderer() {
    contextLost();
}

// Dropping m_context makes the next beginFrame() build new device objects. Textures still hold the
// old one, so the comparison in addQuad() fails and each is uploaded again when it is next drawn.
void Renderer::contextLost() {
    if (m_context) m_context->lost = true;
    m_context = nullptr;
}

void Renderer::createDeviceObjects() {
    m_context = std::make_shared<TextureNames>();
    const auto build = [](std::string_view key, const char* fragment) {
        const GLuint name = linkProgram(key, fragment);
        return Program{name, glGetUniformLocation(name, "u_projection")};
    };
    m_plain = build("plain", kPlainFragment);
    m_grey = build(kGreyShader, kGreyFragment);

    std::vector<GLushort> indices;
    indices.reserve(kMaxQuads * 6);
    for (size_t quad = 0; quad < kMaxQuads; ++quad) {
        // Two triangles to a quad: quad 1 gets 4, 5, 6 and 6, 5, 7. The last quad ends at 16383 *
        // 4 + 3 = 65535, the highest 16-bit index.
        for (const size_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    GLuint indexBuffer = 0;
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);

    glGenBuffers(1, &m_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    // GL ties each pointer to the buffer bound at this moment. submit() refills that same buffer,
    // so the pointers need no second setting. The colour's bytes are normalised, 255 arriving in
    // the shader as 1.0.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, position)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), bufferOffset(offsetof(Vertex, color)));
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, texel)));
    for (const GLuint attribute : {kPosition, kColor, kTexCoord}) glEnableVertexAttribArray(attribute);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
}

void Renderer::render(Stage& stage) {
    beginFrame(stage.getSurfaceSize(), stage.getViewport(), stage.getDesignSize());
    stage.draw(*this);
    endFrame();
}

void Renderer::beginFrame(Size surface, const Rect& viewport, Size design) {
    if (!m_context) createDeviceObjects();
    // Queued draws hold bare texture names, so names are deleted here, where nothing is queued. GL
    // may hand a deleted name out again, which is one more reason to reset m_bound below.
    glDeleteTextures(static_cast<GLsizei>(m_context->retired.size()), m_context->retired.data());
    m_context->retired.clear();

    m_drawCalls = 0;
    m_quads = 0;
    m_target.pixels = surface;
    // On whole pixels, so that the viewport and the scissor boxes worked out from it in toPixels()
    // agree.
    m_target.viewport = {std::round(viewport.x), std::round(viewport.y), std::round(viewport.width),
                         std::round(viewport.height)};
    m_target.design = design;
    m_target.clips.clear();
    m_target.visible = Rect({}, design);
    // Forgets what was bound, so that the first draw sets all its state anew, whatever was done to
    // GL between frames.
    m_bound = {};
    bindTarget();
    clearTo(1);
}

void Renderer::endFrame() {
    flush();
    submit();
}

// Reads the framebuffer that is bound at the time. GL delivers the bottom row first, hence the
// flip, and alpha is set to opaque because blending can leave other values in it.
Image Renderer::capture() const {
    Image image(whole(m_target.pixels.width), whole(m_target.pixels.height));
    if (image.empty()) return image;
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.row(0));
    image.flipRows();
    std::for_each_n(image.row(0), image.width() * image.height(), [](Color4& pixel) { pixel.a = 255; });
    return image;
}

void Renderer::bindTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, m_target.framebuffer);
    const Rect& view = m_target.viewport;
    glViewport(whole(view.x), whole(view.y), whole(view.width), whole(view.height));
    glDisable(GL_SCISSOR_TEST);
    // Keeps the record in step with the glDisable() above; otherwise bind() could take an old
    // scissor box for active.
    m_bound.scissor.reset();
}

// Brings the GL texture up to date with the image in memory. In a new context it makes the texture
// and fills it whole, from the image or by painting; otherwise it sends only the stale box. Blank
// textures, such as atlas pages, take a path of their own: storage comes first, and rows follow as
// they are written.
void Renderer::upload(Texture& texture) {
    const Image& image = texture.m_image;
    if (texture.m_context != m_context) {
        texture.m_context = m_context;
        glGenTextures(1, &texture.m_name);
        glBindTexture(GL_TEXTURE_2D, texture.m_name);
        m_bound.texture = texture.m_name;
        // The default minifying filter needs mipmaps, and GL ES 2 allows sides that are no powers
        // of two only with clamping. Without these four settings such a texture would sample as
        // black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        const bool filled = !image.empty() && !texture.m_blank;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, whole(texture.m_size.width), whole(texture.m_size.height), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, filled ? image.row(0) : nullptr);
        texture.m_uploadedRows = 0;
        if (!texture.m_blank) {
            texture.m_staleEnd = 0;
            if (image.empty()) paint(texture);
            return;
        }
    }
    glBindTexture(GL_TEXTURE_2D, texture.m_name);
    m_bound.texture = texture.m_name;
    // Zero means nothing is stale, which is what addQuad() tests.
    const int staleEnd = std::exchange(texture.m_staleEnd, 0);
    const int uploaded = texture.m_blank ? texture.m_uploadedRows : image.height();
    // Cut off at the rows GL already has, since the step below sends the later ones at full width.
    uploadBox(image, texture.m_staleLeft, texture.m_staleBegin, texture.m_staleRight, std::min(staleEnd, uploaded));
    if (!texture.m_blank) return;
    // A blank texture's rows below the written ones are clear, and GL is given them only as far as filtering can
    // reach past a picture: the rows GL has match the image, and the rest are never sampled.
    constexpr int kSpareRows = 4;
    const int wanted = std::min(image.height(), texture.m_writtenRows + kSpareRows);
    // With 104 rows written on a new page, rows 0 to 107 go up. When writing reaches row 200, the
    // stale box is sent down to row 107 and then rows 108 to 203 follow.
    if (wanted > uploaded) uploadBox(image, 0, uploaded, image.width(), wanted);
    texture.m_uploadedRows = std::max(uploaded, wanted);
}

void Renderer::uploadBox(const Image& image, int left, int top, int right, int bottom) {
    const int width = right - left;
    const int rows = bottom - top;
    if (width <= 0 || rows <= 0) return;
    if (width == image.width()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, image.row(top));
        return;
    }
    // GL ES 2 reads whole rows, so a box narrower than the image is copied out first, a strip of rows at a time: an
    // atlas page gains a picture or a glyph at a time, and its rows are wide.
    constexpr int kStagingPixels = 1 << 16;
    // A box 100 wide and 900 high goes in strips of 65536 / 100 = 655 rows and then 245. The lower
    // bound of 1 keeps the loop moving for a very wide box.
    const int strip = std::clamp(kStagingPixels / width, 1, rows);
    m_staging.resize(static_cast<size_t>(width) * strip);
    for (int first = top; first < bottom; first += strip) {
        const int lines = std::min(strip, bottom - first);
        for (int row = 0; row < lines; ++row) {
            std::copy_n(image.row(first + row) + left, width, m_staging.begin() + static_cast<ptrdiff_t>(row) * width);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, left, first, width, lines, GL_RGBA, GL_UNSIGNED_BYTE, m_staging.data());
    }
}

// Draws a texture's content into it through a framebuffer of its own, in the middle of the outer
// frame. Painting may show another texture that needs painting, so the outer target is kept in a
// local variable and the calls can nest.
void Renderer::paint(Texture& texture) {
    // What is queued belongs to the outer target and has to reach it before another framebuffer is
    // bound.
    flush();
    submit();
    // Software GL remembers the target of each of its command batches until it reuses that batch. A texture painted
    // while an earlier batch is still being drawn lands in a batch that later frames may never reuse, and each frame
    // that shows the texture would then wait for the drawing to finish. Waiting here, once, keeps that from happening.
    glFinish();
    // Viewport and design size both equal the texture's size, which makes one unit one pixel, and
    // the outer clips do not apply inside.
    Target outer = std::exchange(
        m_target, Target{0, texture.size(), Rect({}, texture.size()), texture.size(), {}, Rect({}, texture.size())});
    glGenFramebuffers(1, &m_target.framebuffer);
    bindTarget();
    // Acts on the bound framebuffer, so it has to follow bindTarget().
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.m_name, 0);
    if (ENGINE_CHECK(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)) {
        // Starts from full transparency, while beginFrame() clears the screen to opaque black.
        clearTo(0);
        texture.paint(*this);
        // The quads must be drawn while this framebuffer is still bound; after the swap below they
        // would land in the outer target.
        flush();
        submit();
    }
    glDeleteFramebuffers(1, &m_target.framebuffer);
    m_target = std::move(outer);
    bindTarget();
}

void Renderer::drawPicture(const DrawState& state, const Picture& picture, const Rect& area, Blend blend) {
    if (!picture) return;
    // Clear pixels leave what lies under them as it was, unless they replace it or mask it.
    if (picture.clear && (blend == Blend::Normal || blend == Blend::Additive)) return;
    const Size size = picture.texture->size();
    const Rect& rect = picture.rect;
    // Texture rows run downwards, so the area's bottom edge shows the picture's last row.
    const Rect texels(rect.x / size.width, rect.maxY() / size.height, rect.width / size.width,
                      -rect.height / size.height);
    addQuad(state, *picture.texture, blend, cornersOf(area), texels, state.tint);
}

void Renderer::fillRect(const DrawState& state, const Rect& area, Color4 color) {
    // The texel coordinates can stay empty, because the white texture gives the same colour
    // everywhere.
    addQuad(state, *m_white, Blend::Normal, cornersOf(area), {}, color * state.tint);
}

void Renderer::fillTriangle(const DrawState& state, Vec2 a, Vec2 b, Vec2 c, Color4 color) {
    // Repeating c collapses the quad's second triangle to a line, which draws nothing, so
    // triangles can share batches with quads.
    addQuad(state, *m_white, Blend::Normal, {a, b, c, c}, {}, color * state.tint);
}

// The one way into the batches. It drops what cannot show, readies the texture, and then joins the
// nearest earlier batch of the same material or opens a new one. Corners come in the order of
// cornersOf().
void Renderer::addQuad(const DrawState& state, Texture& texture, Blend blend, const std::array<Vec2, 4>& corners,
                       const Rect& texels, Color4 color) {
    // Premultiplied, such a colour is zero in all four channels and adds nothing. Replace and
    // Masked would still overwrite what is there.
    if (color.a == 0 && (blend == Blend::Normal || blend == Blend::Additive)) return;
    std::array<Vec2, 4> placed;
    for (size_t i = 0; i < 4; ++i) placed[i] = state.transform.apply(corners[i]);
    // A quad that cannot be seen would still break the batch, and the driver would still set up its triangles.
    const auto [left, right] = std::minmax({placed[0].x, placed[1].x, placed[2].x, placed[3].x});
    const auto [bottom, top] = std::minmax({placed[0].y, placed[1].y, placed[2].y, placed[3].y});
    const Rect& visible = m_target.visible;
    if (right < visible.x || top < visible.y || left > visible.maxX() || bottom > visible.maxY()) return;
    // Must come before the search for a batch: an upload may paint, and painting flushes, which
    // empties the pending batches. It also sets m_name, which the material below reads.
    if (texture.m_context != m_context || texture.m_staleEnd > 0) upload(texture);

    const Material material{texture.m_name, blend, state.grey};
    const Rect bounds(left, bottom, right - left, top - bottom);
    // Drawn earlier than its place, the quad must cover nothing drawn between.
    Batch* batch = nullptr;
    for (size_t i = m_pending; i-- > 0;) {
        Batch& earlier = m_batches[i];
        // The limit keeps each batch small enough for an empty vertex store, which flush() relies
        // on.
        if (earlier.material == material && earlier.vertices.size() < kMaxQuads * 4) {
            batch = &earlier;
            batch->bounds = unite(batch->bounds, bounds);
            break;
        }
        // Passing this batch would put the quad underneath something it overlaps. The material is
        // tested first, because within its own batch the quad still comes last and may overlap
        // freely.
        if (earlier.bounds.intersects(bounds)) break;
    }
    if (!batch) {
        // Flushing empties the whole window, so the new batch becomes its first.
        if (m_pending == kLookBack) flush();
        // Batches stay in the vector after a flush and are used again, so their vertex memory is
        // not allocated anew each time.
        if (m_pending == m_batches.size()) m_batches.emplace_back();
        batch = &m_batches[m_pending++];
        batch->material = material;
        batch->bounds = bounds;
        batch->vertices.clear();
    }
    const std::array<Vec2, 4> texelCorners = cornersOf(texels);
    // Premultiplied only now, after the caller has multiplied colour and tint, so that alpha is
    // applied once.
    const Color4 shade = premultiplied(color);
    for (size_t i = 0; i < 4; ++i) batch->vertices.push_back({placed[i], texelCorners[i], shade});
}

void Renderer::flush() {
    // One clip serves all the pending batches, which holds only because each clip change flushes
    // first.
    const std::optional<Rect> clip = currentClip();
    for (size_t i = 0; i < m_pending; ++i) {
        const Batch& batch = m_batches[i];
        const auto quads = static_cast<uint32_t>(batch.vertices.size() / 4);
        // The indices are 16-bit, so the store holds as many quads as they reach.
        if (m_vertices.size() / 4 + quads > kMaxQuads) submit();
        // Reads the store's size after a possible submit(), which empties it, so the first quad is
        // then 0.
        m_draws.push_back({batch.material, static_cast<uint32_t>(m_vertices.size() / 4), quads, clip.has_value(),
                           clip.value_or(Rect())});
        m_vertices.insert(m_vertices.end(), batch.vertices.begin(), batch.vertices.end());
    }
    m_pending = 0;
}

// Sends the whole store in one upload and then draws its pieces in order. All of them use the
// current target's projection, so it has to run before m_target changes.
void Renderer::submit() {
    if (m_draws.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex)), m_vertices.data(),
                 GL_STREAM_DRAW);
    for (const Draw& draw : m_draws) {
        bind(draw);
        // Each quad has six two-byte indices: quad 10 starts at index 60, byte 120, and points at
        // vertices 40 to 43.
        const size_t firstIndex = static_cast<size_t>(draw.firstQuad) * 6;
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.quads * 6), GL_UNSIGNED_SHORT,
                       bufferOffset(firstIndex * sizeof(GLushort)));
        ++m_drawCalls;
        m_quads += static_cast<int>(draw.quads);
    }
    m_draws.clear();
    m_vertices.clear();
}

void Renderer::bind(const Draw& draw) {
    Program& program = draw.material.grey ? m_grey : m_plain;
    if (m_bound.program != &program) {
        glUseProgram(program.name);
        m_bound.program = &program;
    }
    // GL keeps uniforms per program, so each program remembers its own projection. glUniform2f()
    // writes to the program in use, hence the order after glUseProgram().
    const Vec2 projection{2 / m_target.design.width, 2 / m_target.design.height};
    if (program.projected != projection) {
        glUniform2f(program.projection, projection.x, projection.y);
        program.projected = projection;
    }
    if (m_bound.texture != draw.material.texture) {
        glBindTexture(GL_TEXTURE_2D, draw.material.texture);
        m_bound.texture = draw.material.texture;
    }
    if (m_bound.blend != draw.material.blend) {
        applyBlend(draw.material.blend);
        m_bound.blend = draw.material.blend;
    }
    // An absent value stands for no clipping, so one comparison covers switching the scissor on,
    // off and to another box.
    const std::optional<Rect> scissor = draw.clipped ? std::optional(draw.scissor) : std::nullopt;
    if (m_bound.scissor != scissor) {
        if (scissor) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(whole(scissor->x), whole(scissor->y), whole(scissor->width), whole(scissor->height));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        m_bound.scissor = scissor;
    }
}

Rect Renderer::toPixels(const Rect& area) const {
    const Rect& view = m_target.viewport;
    const auto x = [&](float design) { return std::round(view.x + design * view.width / m_target.design.width); };
    const auto y = [&](float design) { return std::round(view.y + design * view.height / m_target.design.height); };
    // Rounds the edges and not the size, so that neighbours share an edge: at 1.5 pixels to the
    // unit, an area from 1 to 3 covers pixels 2 to 5, and the next one starts at 5.
    return {x(area.x), y(area.y), x(area.maxX()) - x(area.x), y(area.maxY()) - y(area.y)};
}

// At 1.5 pixels to the unit, 1.1 becomes 1.65 pixels, rounds to 2 and returns as 1.333. The
// viewport's corner can be left out, as it lies on a whole pixel.
Vec2 Renderer::snapToPixel(Vec2 point) const {
    const float scaleX = pixelScale();
    const float scaleY = m_target.viewport.height / m_target.design.height;
    return {std::round(point.x * scaleX) / scaleX, std::round(point.y * scaleY) / scaleY};
}

void Renderer::pushClip(const Affine& transform, const Rect& area) {
    // Quads added so far belong under the old clip.
    flush();
    const Rect outer = m_target.clips.empty() ? m_target.viewport : m_target.clips.back();
    // A scissor box is upright, so a turned area clips to its bounding box. Intersecting with the
    // outer clip means that a nested one can only narrow it.
    m_target.clips.push_back(outer.intersection(toPixels(transform.bounds(area))));
    updateVisible();
}

void Renderer::popClip() {
    if (!ENGINE_CHECK(!m_target.clips.empty())) return;
    // Before the pop, since flush() reads the clip from the end of the list.
    flush();
    m_target.clips.pop_back();
    updateVisible();
}

// Keeps the area that addQuad() tests quads against in step with the clips, so each change to them
// has to end here.
void Renderer::updateVisible() {
    const Rect whole({}, m_target.design);
    if (m_target.clips.empty()) {
        m_target.visible = whole;
        return;
    }
    // Back to design units, half a pixel wider all round, so that rounding keeps every quad that reaches a pixel.
    const Rect& view = m_target.viewport;
    const Rect& clip = m_target.clips.back();
    const float across = m_target.design.width / view.width;
    const float up = m_target.design.height / view.height;
    // At 2 pixels to the unit, a clip from pixel 40 to 140 gives 19.75 to 70.25, a little more
    // than the exact 20 to 70.
    m_target.visible = Rect((clip.x - view.x - 0.5F) * across, (clip.y - view.y - 0.5F) * up, (clip.width + 1) * across,
                            (clip.height + 1) * up)
                           .intersection(whole);
}

std::optional<Rect> Renderer::currentClip() const {
    return m_target.clips.empty() ? std::nullopt : std::optional(m_target.clips.back());
}

}  // namespace engine
