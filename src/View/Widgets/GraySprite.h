#pragma once

#include "Common/Engine.h"
#include "Render/Sprite.h"
#include "Widgets/Widget.h"

// Any node turns grey, with all that it holds, by setGrey(true).
namespace GraySprite {
// From a file or a sheet frame; null when it is missing.
Sprite* create(std::string_view picture);
// Lays a grey picture over the middle of a button.
Sprite* addGrayToButton(Widget& button, std::string_view picture, int tag);
}  // namespace GraySprite

namespace ColorUtils {
inline void ChangeToGray(Node& node) {
    node.setGrey(true);
}
}  // namespace ColorUtils
