#pragma once

#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"

// Updates the player's hero of that id, or adds one.
inline void TakeHero(const _tagCLIENT_HERO_PACKET& packet) {
    Player* player = Player::singleton();
    if (Hero* owned = player->GetHeroInfoFormHeroListByID(packet.id)) return owned->SerializeInfo(packet);
    Hero* hero = make<Hero>();
    hero->SerializeInfo(packet);
    player->AddHero(hero);
}
