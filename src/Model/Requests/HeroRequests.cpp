/*
 * Sends the requests for line-ups, hero upgrades, equipment and experience items. Where a request
 * uses up an item, the change is also reported through ReportItemChange after sending, without
 * waiting for a reply.
 */
#include "Model/Hero/Hero.h"
#include "Model/Protocol/Hero.h"
#include "Model/Requests/Sending.h"
#include "Model/Team/Team.h"

#include "Core/Log.h"

void PackSend::SendTeamEditInfo(TEAM_TYPE teamType) {
    // The power is the defence line-up's, whichever is sent.
    SendKeptToGame(MSG_CG_TEAM_EDIT_C2G{
        .teamType = static_cast<uint32_t>(teamType),
        .heroIds = HeroIdsOf(teamType),
        .defencePower = static_cast<uint16_t>(Team::singleton()->GetFightValue(TEAM_TYPE::Defence))});
}

void PackSend::SendHeroStarUpgrade(uint32_t heroId) {
    SendToGame(MSG_CG_HERO_STAR_UPGRADE_C2G{.heroId = heroId});
}

// A null hero sends nothing; otherwise only the id is taken from it.
void PackSend::SendRequestSkillUpgrade(const Hero* hero, uint32_t slot) {
    if (hero) SendToGame(MSG_CG_HERO_SKILLUPGRADE_C2G{.heroId = hero->GetID(), .slot = static_cast<uint8_t>(slot)});
}

void PackSend::SendRequestHeroEquipment(uint32_t heroId, uint32_t itemId, uint32_t slot) {
    SendToGame(MSG_CG_HERO_EQUIP_C2G{.heroId = heroId, .itemId = itemId, .slot = slot});
    // Equipping counts as using one item. Taking equipment off, below, reports no change.
    ReportItemChange(ItemChange::Used, itemId, 1);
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
    // A count of zero ends here, before the log line, the request and the item report.
    if (count == 0) return;
    // Counts across all heroes for the life of the process and serves only the log line.
    static int requestCount = 0;
    engine::logInfo("SendExpUse:%d", ++requestCount);
    SendToGame(MSG_CG_EXPUSE_C2G{.maxExp = maxExp, .heroId = heroId, .itemId = itemId, .count = count});
    ReportItemChange(ItemChange::Used, itemId, count);
}
