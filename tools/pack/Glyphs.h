#pragma once

#include "tools/pack/Canvas.h"

namespace pack {

constexpr int kEmojiWidth = 136;
constexpr int kEmojiHeight = 128;

/// One colour emoji as a PNG; throws std::invalid_argument for anything else, joined sequences included.
std::string emojiPng(std::string_view emoji);

/// Selects an installed font, unhinted; throws std::invalid_argument when it is absent.
void selectFont(cairo_t* pen, const std::string& family, double size);

struct TextShape {
    std::string path;  ///< SVG path data, starting at x = 0 with the middle of the capitals at y = 0
    double width = 0;
};
TextShape shapeText(const std::string& text, const std::string& family, double size);

}  // namespace pack
