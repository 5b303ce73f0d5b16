#include "Model/Protocol/Hero.h"
#include "Model/Requests/Sending.h"

#include "Core/Log.h"

void PackSend::SendTeamEditInfo(TEAM_TYPE teamType) {
    // TODO(wiring): the line-up's heroes and the defence line-up's power
    SendToGame(MSG_CG_TEAM_EDIT_C2G{.teamType = static_cast<uint32_t>(teamType)});
}

void PackSend::SendHeroStarUpgrade(uint32_t heroId) {
    SendToGame(MSG_CG_HERO_STAR_UPGRADE_C2G{.heroId = heroId});
}

void PackSend::SendRequestSkillUpgrade(const Hero* hero, uint32_t slot) {
    if (!hero) return;
    // TODO(wiring): the hero's id
    SendToGame(MSG_CG_HERO_SKILLUPGRADE_C2G{.slot = static_cast<uint8_t>(slot)});
}

void PackSend::SendRequestHeroEquipment(uint32_t heroId, uint32_t itemId, uint32_t slot) {
    SendToGame(MSG_CG_HERO_EQUIP_C2G{.heroId = heroId, .itemId = itemId, .slot = slot});
    // TODO(wiring): report the item's loss to analytics
}

void PackSend::SendRequestHeroUnEquipment(uint32_t heroId, uint32_t slot) {
    SendToGame(MSG_CG_HERO_UNEQUIP_C2G{.heroId = heroId, .slot = slot});
}

void PackSend::SendSummon(uint32_t heroId) {
    SendToGame(MSG_CG_SUMMON_BUY_C2G{.heroId = heroId});
}

void PackSend::SendHeroAdvance(uint32_t heroId) {
    SendToGame(MSG_CG_HERO_ADVANCE_ADVHERO_C2G{.heroId = heroId});
}

void PackSend::SendExpUse(uint32_t maxExp, uint32_t heroId, uint32_t itemId, uint32_t count) {
    if (count == 0) return;
    static int requestCount = 0;
    engine::logInfo("SendExpUse:%d", ++requestCount);
    SendToGame(MSG_CG_EXPUSE_C2G{.maxExp = maxExp, .heroId = heroId, .itemId = itemId, .count = count});
    // TODO(wiring): report the items' loss to analytics
}
