#pragma once

#include "Text/BitmapText.h"
#include "Widgets/Widget.h"

namespace engine {

/// Text in a bitmap font, anchored at its centre; its size is right after every setter.
class BitmapLabel : public TextWidget {
public:
    explicit BitmapLabel(std::string text = {}, std::string_view fontFile = {});

    WidgetKind getKind() const override { return WidgetKind::BitmapLabel; }

    const std::string& getText() const override { return m_text->getText(); }
    void setText(std::string text) override;
    /// A ".fnt" file. One that cannot be loaded is logged, and the old font stays.
    void setFont(std::string_view fontFile);
    /// The text shrinks rather than grow wider than this; 0 is no limit.
    void setMaxWidth(float width);
    void setSize(Size size) override { setMaxWidth(size.width); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    Widget* cloneSelf() const override;

private:
    void fitText();

    Ref<BitmapText> m_text;
    std::string m_fontFile;
    float m_maxWidth = 0;
};

}  // namespace engine
