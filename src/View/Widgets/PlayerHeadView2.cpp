#include "View/Widgets/PlayerHeadView2.h"

#include "Model/Hero/Hero.h"
#include "Render/Sprite.h"

namespace {
enum Tag { kPicture = 11 };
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
    // TODO(wiring): mask it with "n_bg_player.png"
    m_image = Place(kPicture, Sprite::create(Hero::GetHeroHeadName(headCode)));
}
