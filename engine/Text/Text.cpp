/*
 * Lays text out in the node's own units and draws it from glyph pictures rasterized for the
 * renderer's pixel scale. Setters run layOut(), which updates the content size and marks the quads
 * stale; draw() rebuilds them when it next has letters to show, or when the pixel scale has
 * changed. Measuring therefore needs no renderer.
 */
#include "Text/Text.h"

#include "Render/Renderer.h"
#include "Text/GlyphAtlas.h"
#include "Text/Typeface.h"

namespace engine {

namespace {

/// Glyphs are rasterized at this many places within a pixel, which keeps their spacing even.
constexpr float kShifts = 3;
constexpr float kMaxFontSize = 256;

class SizedFont final : public FontMetrics {
public:
    // Layout and quads both go through this clamp and so agree: a style size of 300 is laid out
    // and drawn as 256.
    SizedFont(Typeface& face, float size) : m_face(face), m_size(std::clamp(size, 1.0F, kMaxFontSize)) {}

    float size() const { return m_size; }
    float ascent() const { return m_face.ascent() * m_size; }
    float lineHeight() const override { return std::round(m_face.lineHeight() * m_size); }
    float advance(char32_t character) const override { return m_face.glyph(character).advance * m_size; }
    float kerning(char32_t left, char32_t right) const override { return m_face.kerning(left, right) * m_size; }

private:
    Typeface& m_face;
    float m_size;
};

TextLayout layOutIn(std::string_view text, const TextStyle& style, const TextBox& box) {
    Typeface* face = text.empty() ? nullptr : Typeface::find(style.font, style.bold);
    // Without text or a face there are no letters and no lines, and the size is the box's own.
    return face ? TextLayout::of(text, SizedFont(*face, style.size), box) : TextLayout{{}, box.area};
}

bool onlyMoves(const Affine& transform) {
    return transform.a == 1 && transform.b == 0 && transform.c == 0 && transform.d == 1;
}

}  // namespace

Text::Text(std::string text, TextStyle style, TextBox box)
    : m_text(std::move(text)), m_style(std::move(style)), m_box(box) {
    setAnchor(kAnchorCenter);
    layOut();
}

Size Text::measure(std::string_view text, const TextStyle& style, Size area) {
    return layOutIn(text, style, {area}).size;
}

void Text::setText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    layOut();
}

void Text::setStyle(TextStyle style) {
    if (style == m_style) return;
    m_style = std::move(style);
    layOut();
}

void Text::setArea(Size area) {
    m_box.area = area;
    layOut();
}

void Text::setAlignment(TextAlign align, TextVAlign verticalAlign) {
    m_box.align = align;
    m_box.verticalAlign = verticalAlign;
    layOut();
}

void Text::layOut() {
    m_layout = layOutIn(m_text, m_style, m_box);
    // Zero never equals a scale that draw() accepts, so it forces a rebuild.
    m_quadScale = 0;
    setContentSize(m_layout.size);
}

std::vector<Text::Quad> Text::buildQuads(float outline) const {
    // Letters exist only if layOutIn() found a face for this style, and draw() returns early
    // without them.
    Typeface& face = *Typeface::find(m_style.font, m_style.bold);
    const SizedFont font(face, m_style.size);
    const float scale = m_quadScale;

    std::vector<Quad> quads;
    quads.reserve(m_layout.letters.size());
    for (const TextLayout::Letter& letter : m_layout.letters) {
        const Typeface::Glyph& glyph = face.glyph(letter.character);
        // The pen snaps to a third of a pixel, so a glyph needs at most three shifted pictures per
        // size. At scale 1, x = 10.4 gives 31 steps: whole pixel 10, shift 1/3.
        const float steps = std::round(letter.pen.x * scale * kShifts);
        const Vec2 pen{std::floor(steps / kShifts), std::round((letter.pen.y - font.ascent()) * scale)};
        const float shift = (steps - pen.x * kShifts) / kShifts;
        auto entry = GlyphAtlas::instance().get({glyph.face, glyph.index, font.size() * scale, shift, outline * scale});
        if (!entry.picture) continue;
        // Back from pixels to node units: at scale 2, a picture 24 pixels wide covers 12 units.
        const Rect area((pen + entry.corner) / scale, entry.picture.size() * (1 / scale));
        quads.push_back({std::move(entry.picture), area});
    }
    return quads;
}

void Text::draw(Renderer& renderer, const DrawState& state) {
    if (m_layout.letters.empty() || renderer.pixelScale() <= 0) return;
    if (m_quadScale != renderer.pixelScale()) {
        m_quadScale = renderer.pixelScale();
        m_fill = buildQuads(0);
        m_outline = m_style.outline > 0 ? buildQuads(m_style.outline) : std::vector<Quad>();
    }

    const auto drawQuads = [&](const std::vector<Quad>& quads, Color4 tint, Vec2 offset) {
        DrawState pass = state;
        pass.tint = tint;
        Vec2 origin = state.transform.apply(offset);
        // The quads lie on whole pixels relative to the origin, so an unrotated, unscaled text
        // stays sharp only if its origin does too.
        if (onlyMoves(state.transform)) origin = renderer.snapToPixel(origin);
        pass.transform.tx = origin.x;
        pass.transform.ty = origin.y;
        for (const Quad& quad : quads) renderer.drawPicture(pass, quad.picture, quad.area);
    };
    const Color4 opacity(kWhite, state.tint.a);
    if (m_style.shadow != Vec2{}) {
        // With an outline, its wider shapes cast the shadow. Shadow, outline and fill are drawn
        // back to front.
        drawQuads(m_outline.empty() ? m_fill : m_outline, m_style.shadowColor * opacity, m_style.shadow);
    }
    drawQuads(m_outline, m_style.outlineColor * opacity, {});
    drawQuads(m_fill, Color4(m_style.color) * state.tint, {});
}

}  // namespace engine
