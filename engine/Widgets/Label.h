#pragma once

#include "Text/Text.h"
#include "Widgets/Widget.h"

namespace engine {

/// Text in a scalable font, anchored at its centre; its size is right after every setter. setColor() colours the
/// text, not the outline or the children, and dark text is drawn without its outline.
/// For the theme's look, make it with `Layouts::instance().create<Label>("label")`.
class Label : public TextWidget {
public:
    explicit Label(std::string text = {}, TextStyle style = {});

    WidgetKind getKind() const override { return WidgetKind::Label; }

    const std::string& getText() const override { return m_text->getText(); }
    void setText(std::string text) override;

    const TextStyle& getStyle() const { return m_style; }
    /// Also sets the label's colour to the style's.
    void setStyle(TextStyle style);
    void setFont(std::string font);
    void setFontSize(float size);
    /// Of the lines within the label. To keep one end of a line in place, move the anchor.
    void setAlignment(TextAlign align, TextVAlign verticalAlign = TextVAlign::Top);

    /// Wraps at the area's width. With a height of 0 the label grows with its text; otherwise the text shrinks to fit.
    void setTextArea(Size area);
    void setSize(Size size) override { setTextArea(size); }
    /// A label without a text area shrinks its text rather than grow wider than this; 0 is no limit.
    void setMaxWidth(float width);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    DrawState ownDrawState(const DrawState& parent) const override;
    Widget* cloneSelf() const override;

private:
    void fitText();
    void showAt(float fontSize);

    Ref<Text> m_text;
    TextStyle m_style;
    Size m_area;
    float m_maxWidth = 0;
};

}  // namespace engine
