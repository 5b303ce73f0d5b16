/*
 * Shows a hero's head, cut out by a mask picture and scaled to 0.8, as a player's portrait.
 */
#include "View/Widgets/PlayerHeadView2.h"

#include "Model/Hero/Hero.h"
#include "Render/Sprite.h"
#include "View/Widgets/StaticControl.h"

namespace {
enum Tag { kPicture = 11 };

constexpr float kPictureScale = 0.8F;
}

PlayerHeadView2* PlayerHeadView2::AddPlayerHeadView2(uint32_t headCode, float scale) {
    PlayerHeadView2* view = CreateGameUILayer();
    if (!view) return nullptr;
    view->setAnchor({0, 0});
    view->setScale(scale);
    view->InitView(headCode);
    return view;
}

void PlayerHeadView2::InitView(uint32_t headCode) {
    Sprite* head = Sprite::create(Hero::GetHeroHeadName(headCode));
    // Filling the view again points m_image at the new picture, so fetch getHeadImage afresh after
    // each InitView.
    m_image = Place(kPicture, StaticControl::createMaskedSprite(head, "n_bg_player.png", kPictureScale));
}
