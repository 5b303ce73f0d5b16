/*
 * Takes a snapshot of a hero's hit points, fight power and quality just before asking the server
 * for an advance, so that the result display can set the old figures against fresh ones.
 * AdvanceHero has to run before ShowAdvanceResultUI, which finds the hero again by the stored id
 * and reads its values at that moment. AdvanceHero does not consult CanAdvance itself.
 */
#include "Model/Hero/HeroAdvanceMgr.h"

#include "Model/Hero/Hero.h"
#include "Model/Lookup.h"
#include "Model/Notices/HeroAdvanceNotices.h"
#include "Model/Player/Player.h"
#include "Model/Requests/PackSend.h"

HeroAdvanceMgr::HeroAdvanceMgr() = default;
HeroAdvanceMgr::~HeroAdvanceMgr() = default;

// An id of 0 stands for an empty slot, so a single 0 among the equipped ids makes the answer
// false.
bool HeroAdvanceMgr::IsAllItemEquiped(const Hero* hero) {
    return ENGINE_CHECK(hero) && !Contains(hero->GetRecord().equipIds, 0u);
}

bool HeroAdvanceMgr::CanAdvance(const Hero& hero) {
    return hero.GetQuality() < MaxAdvQuality() && IsAllItemEquiped(&hero);
}

eHERO_QUALITY HeroAdvanceMgr::GetQuality(const Hero* hero) {
    return ENGINE_CHECK(hero) ? hero->GetQuality() : 0;
}

_tagHERO_ADVANCE_PROPERTY HeroAdvanceMgr::GetAdvanceProperty(const Hero* hero) {
    if (!ENGINE_CHECK(hero)) return {};
    return {hero->GetHP(), hero->GetFightPower(), hero->GetQuality()};
}

void HeroAdvanceMgr::AdvanceHero(const Hero* hero) {
    if (!ENGINE_CHECK(hero)) return;
    m_heroId = hero->GetID();
    m_before = GetAdvanceProperty(hero);
    PackSend::singleton()->SendHeroAdvance(m_heroId);
}

void HeroAdvanceMgr::ShowAdvanceResultUI(const std::vector<uint32_t>& openedSkillSlots,
                                         const ReturnedItems& returnedItems) {
    const Hero* hero = Player::singleton()->GetHeroInfoFormHeroListByID(m_heroId);
    if (!ENGINE_CHECK(hero)) return;
    m_chain = ShowAdvanceResult(m_heroId, m_before, GetAdvanceProperty(hero), openedSkillSlots, returnedItems);
}
