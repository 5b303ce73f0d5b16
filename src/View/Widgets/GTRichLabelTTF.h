#pragma once

#include "Common/Engine.h"
#include "Text/Text.h"

// Where a rich text is cut off with "...".
struct GTRichLimit {
    bool enabled = false;
    int line = -1;     // counted from 1
    int count = -1;    // the most characters in one word
    float width = -1;  // how far that line may run
};

// Text with colours and small pictures, wrapped at a width. Any text lays out, so other players' may be shown.
//
//     <color=255,0,0>red <color=default>plain <sprite=item_5000001_30.png> <image=ui_star.png\nscale=0.5>
//
// Its content size is that of the laid-out block, and it is anchored at its centre. A "<" that opens no tag is text.
class GTRichLabelTTF : public Node {
public:
    // Only the width of `dimensions` limits the text; 0 never wraps.
    GTRichLabelTTF(std::string text, TextStyle style, Size dimensions, GTRichLimit limit);
    static GTRichLabelTTF* create(std::string text, std::string font, float fontSize, Color3 color, Size dimensions,
                                  GTRichLimit limit = {});

    const std::string& getString() const { return m_text; }
    void setString(std::string text, bool force = false);
    void clear();
    GTRichLimit getLimit() const { return m_limit; }
    // For the texts set from now on.
    void setLimit(GTRichLimit limit) { m_limit = limit; }

    Size getSize() const { return getContentSize(); }
    int getWidth() const { return static_cast<int>(getSize().width); }
    int getHeight() const { return static_cast<int>(getSize().height); }
    int getLineCount() const { return static_cast<int>(m_lines.size()); }

private:
    struct Line {
        std::vector<Node*> pieces;  // children
        Size size;
    };

    void createLabel();
    // Both take what they read off the front of `rest`.
    std::string_view fetchAWord(std::string_view& rest);
    bool ReadTag(std::string_view& rest, TextStyle& style);
    // The estimate for a character that words are made of; 0 for any other.
    float LetterWidth(char first) const;
    bool IsPastLimit(int line, float x) const;
    void Append(Node* piece);
    void PositionPieces();

    std::string m_text;
    TextStyle m_style;
    float m_wrapWidth;
    GTRichLimit m_limit;
    Size m_latin;
    float m_wideWidth;
    float m_digitWidth;
    std::vector<Line> m_lines;
    bool m_truncated = false;
};
