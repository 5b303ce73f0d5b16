#pragma once

#include "Scene/Node.h"
#include "Text/TextLayout.h"

#include <string>

namespace engine {

class BitmapFont;

/// UTF-8 text in a bitmap font, anchored at its centre. Characters that the font lacks take no room.
class BitmapText : public Node {
public:
    BitmapText();
    /// Null, with an error line, when the ".fnt" file or its picture is missing or damaged.
    static BitmapText* create(std::string text, std::string_view fontFile);

    const std::string& getText() const { return m_text; }
    void setText(std::string text);
    /// False, with an error line, when the font cannot be loaded; the old one stays.
    bool setFont(std::string_view fontFile);
    const TextBox& getBox() const { return m_box; }
    void setArea(Size area);
    void setAlignment(TextAlign align, TextVAlign verticalAlign = TextVAlign::Top);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void layOut();

    std::string m_text;
    Ref<BitmapFont> m_font;
    TextBox m_box;
    TextLayout m_layout;
};

}  // namespace engine
