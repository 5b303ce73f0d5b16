#pragma once

#include "Render/Picture.h"
#include "Scene/Node.h"
#include "Text/TextLayout.h"

#include <string>

namespace engine {

struct TextStyle {
    /// A font file on the search paths or an installed family. The game's own face stands in for one that is absent.
    std::string font;
    float size = 20;
    bool bold = false;
    /// Multiplied by the node's colour, which leaves outline and shadow alone.
    Color3 color = kWhite;
    float outline = 0;  ///< width; it adds nothing to the text's size
    Color4 outlineColor = kBlack;
    Vec2 shadow;  ///< offset; none when zero
    Color4 shadowColor{0, 0, 0, 160};

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// UTF-8 text in a scalable font, anchored at its centre. The content size is right after every setter, with drawing
/// off too. Glyphs come from a shared atlas at the window's resolution, and only once the text is drawn.
class Text : public Node {
public:
    explicit Text(std::string text = {}, TextStyle style = {}, TextBox box = {});

    /// The size that such a text would have.
    static Size measure(std::string_view text, const TextStyle& style, Size area = {});

    const std::string& getText() const { return m_text; }
    void setText(std::string text);
    const TextStyle& getStyle() const { return m_style; }
    void setStyle(TextStyle style);
    const TextBox& getBox() const { return m_box; }
    void setArea(Size area);
    void setAlignment(TextAlign align, TextVAlign verticalAlign = TextVAlign::Top);
    int getLineCount() const { return m_layout.lines; }
    float getLastLineWidth() const { return m_layout.lastLineWidth; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Quad {
        Picture picture;
        Rect area;
    };

    void layOut();
    std::vector<Quad> buildQuads(float outline) const;

    std::string m_text;
    TextStyle m_style;
    TextBox m_box;
    TextLayout m_layout;
    float m_quadScale = 0;  ///< the pixel scale that the quads were built for; 0 when they are stale
    std::vector<Quad> m_fill;
    std::vector<Quad> m_outline;
};

}  // namespace engine
