#pragma once

#include "Common/Engine.h"
#include "Render/Sprite.h"
#include "Widgets/EditBox.h"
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

struct EditBoxOptions {
    std::string placeholder = {};
    size_t maxLength = 0;  // in bytes; 0 is no limit
    EditBox::Listener listener = {};
    ReturnKey returnKey = ReturnKey::Done;
    std::string_view background = "ui_input.png";
    Color3 fontColor = {255, 241, 208};
};

namespace StaticControl {
// A new sprite that shows `sprite` where the mask, stretched over it, is opaque. Null when either is missing.
Sprite* createMaskedSprite(Sprite* sprite, std::string_view maskPicture, float scale = 1);

// The game's text field, covering `box`; the caller adds it.
EditBox* CreateEditBox(const Rect& box, EditBoxOptions options);
// The same, added to a widget of a layout and covering it.
EditBox* CreateEditBox(Widget& area, EditBoxOptions options);
}  // namespace StaticControl
