/*
 * Lays a string out with a bitmap font's metrics and draws one picture per letter. Each change
 * that affects the layout runs layOut(), which also updates the content size, so draw() only walks
 * finished positions.
 */
#include "Text/BitmapText.h"

#include "Render/Renderer.h"
#include "Text/BitmapFont.h"

namespace engine {

BitmapText::BitmapText() {
    setAnchor(kAnchorCenter);
}

BitmapText* BitmapText::create(std::string text, std::string_view fontFile) {
    auto* node = make<BitmapText>();
    // Set directly, so that the text is laid out once, by setFont().
    node->m_text = std::move(text);
    return node->setFont(fontFile) ? node : nullptr;
}

void BitmapText::setText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    layOut();
}

bool BitmapText::setFont(std::string_view fontFile) {
    BitmapFont* font = BitmapFont::load(fontFile);
    if (!font) return false;
    m_font = font;
    layOut();
    return true;
}

void BitmapText::setArea(Size area) {
    m_box.area = area;
    layOut();
}

void BitmapText::setAlignment(TextAlign align, TextVAlign verticalAlign) {
    m_box.align = align;
    m_box.verticalAlign = verticalAlign;
    layOut();
}

void BitmapText::layOut() {
    if (!m_font) return;
    m_layout = TextLayout::of(m_text, *m_font, m_box);
    setContentSize(m_layout.size);
}

void BitmapText::draw(Renderer& renderer, const DrawState& state) {
    for (const TextLayout::Letter& letter : m_layout.letters) {
        // The layout also holds characters without a glyph; they have no advance and are skipped
        // here.
        if (const BitmapFont::Glyph* glyph = m_font->glyph(letter.character)) {
            renderer.drawPicture(state, glyph->picture, Rect(letter.pen + glyph->corner, glyph->picture.size()));
        }
    }
}

}  // namespace engine
