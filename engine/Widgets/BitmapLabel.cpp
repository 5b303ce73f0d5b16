/*
 * Shows a bitmap text that shrinks to a maximum width. Setters end in fitText(), which sets the
 * scale and the natural size; draw() only places the text.
 */
#include "Widgets/BitmapLabel.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string text, std::string_view fontFile) : m_text(makeRef<BitmapText>()) {
    m_text->setAnchor({0, 0});
    if (!fontFile.empty()) setFont(fontFile);
    BitmapLabel::setText(std::move(text));
}

void BitmapLabel::setText(std::string text) {
    m_text->setText(std::move(text));
    fitText();
}

void BitmapLabel::setFont(std::string_view fontFile) {
    // Only a font that was accepted is remembered, so cloneSelf() passes on the one in use.
    if (m_text->setFont(fontFile)) m_fontFile = fontFile;
    fitText();
}

void BitmapLabel::setMaxWidth(float width) {
    m_maxWidth = width;
    fitText();
}

void BitmapLabel::fitText() {
    const Size size = m_text->getContentSize();
    // A text 200 wide with a limit of 150 is scaled by 0.75.
    m_text->setScale(m_maxWidth > 0 && size.width > m_maxWidth ? m_maxWidth / size.width : 1);
    setNaturalSize(size * m_text->getScaleX());
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) {
    m_text->setPosition(getLocalBox().origin());
    m_text->visit(renderer, state);
}

Widget* BitmapLabel::cloneSelf() const {
    auto* copy = make<BitmapLabel>(getText(), m_fontFile);
    copy->setMaxWidth(m_maxWidth);
    return copy;
}

}  // namespace engine
