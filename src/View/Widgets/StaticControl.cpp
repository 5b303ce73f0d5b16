/*
 * Builds two kinds of ready-made control: a sprite cut to the shape of a mask by drawing both into
 * a texture, and a text field in the game's style.
 */
#include "View/Widgets/StaticControl.h"

#include "Render/RenderTexture.h"

Sprite* StaticControl::createMaskedSprite(Sprite* sprite, std::string_view maskPicture, float scale) {
    Sprite* mask = Sprite::create(maskPicture);
    if (!sprite || !mask) return nullptr;
    const Size size = sprite->getContentSize() * scale;
    // A 200 x 100 sprite at scale 0.5 needs 100 x 50, so a 50 x 50 mask is scaled by 2 and 1.
    mask->setScaleX(size.width / mask->getContentSize().width);
    mask->setScaleY(size.height / mask->getContentSize().height);
    mask->setPosition(size.center());
    mask->setBlend(Blend::Replace);
    sprite->setScale(scale);
    sprite->setPosition(size.center());
    sprite->setBlend(Blend::Masked);

    // The mask comes first, because the sprite's blend depends on what is already drawn.
    auto* masked = make<Sprite>(make<RenderTexture>(size, std::vector<Ref<Node>>{mask, sprite}));
    masked->setFlippedY(true);
    return masked;
}

EditBox* StaticControl::CreateEditBox(const Rect& box, EditBoxOptions options) {
    constexpr float kFontSize = 20;
    // Below the middle, so a field 40 high sits 2 above the box's centre.
    constexpr Vec2 kAnchor{0.5F, 0.45F};
    auto* edit = make<EditBox>(box.size(), options.background);
    edit->setAnchor(kAnchor);
    edit->setPosition(box.center());
    edit->setFont("BDZongYi-A001.ttf");
    edit->setFontSize(kFontSize);
    edit->setFontColor(options.fontColor);
    edit->setPlaceholder(std::move(options.placeholder));
    edit->setMaxLength(options.maxLength);
    edit->setReturnKey(options.returnKey);
    edit->setListener(std::move(options.listener));
    return edit;
}

EditBox* StaticControl::CreateEditBox(Widget& area, EditBoxOptions options) {
    EditBox* edit = CreateEditBox(area.getLocalBox(), std::move(options));
    // Undoes that shift, so that the field covers the widget exactly.
    edit->setAnchor(kAnchorCenter);
    return area.addNode(edit);
}
