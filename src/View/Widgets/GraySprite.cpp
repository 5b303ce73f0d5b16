/*
 * Makes sprites that are grey from the start, alone or centred on a button; a missing picture is
 * neither greyed nor placed.
 */
#include "View/Widgets/GraySprite.h"

Sprite* GraySprite::create(std::string_view picture) {
    Sprite* sprite = Sprite::create(picture);
    if (sprite) sprite->setGrey(true);
    return sprite;
}

Sprite* GraySprite::addGrayToButton(Widget& button, std::string_view picture, int tag) {
    Sprite* sprite = create(picture);
    if (sprite) sprite->setPosition(button.getLocalBox().center());
    return button.addNode(sprite, 0, tag);
}
