#pragma once

#include "Common/Engine.h"
#include "Render/Sprite.h"
#include "Widgets/EditBox.h"
#include "Widgets/Widget.h"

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
