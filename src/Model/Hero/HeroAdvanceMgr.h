/*
 * Declares the singleton that carries one hero's id and earlier figures from the advance request
 * to the display of its result.
 */
#pragma once

#include <utility>
#include <vector>

#include "Common/Engine.h"
#include "Common/Singleton.h"
#include "Model/Protocol/HeroTypes.h"

class Hero;
class UIChainMgr;

struct _tagHERO_ADVANCE_PROPERTY {
    uint32_t hp = 0;
    uint32_t fightPower = 0;
    eHERO_QUALITY quality = 0;
};

// Sends a hero's quality advance and shows what it brought.
class HeroAdvanceMgr : public Singleton<HeroAdvanceMgr> {
public:
    using ReturnedItems = std::vector<std::pair<uint32_t, uint32_t>>;  // item id, count

    HeroAdvanceMgr();
    ~HeroAdvanceMgr();

    static eHERO_QUALITY MaxAdvQuality() { return kMaxAdvanceQuality; }
    static bool IsAllItemEquiped(const Hero* hero);
    static bool CanAdvance(const Hero& hero);
    static eHERO_QUALITY GetQuality(const Hero* hero);
    static _tagHERO_ADVANCE_PROPERTY GetAdvanceProperty(const Hero* hero);

    void AdvanceHero(const Hero* hero);
    void ShowAdvanceResultUI(const std::vector<uint32_t>& openedSkillSlots, const ReturnedItems& returnedItems);

private:
    // The id and m_before are written together by AdvanceHero, and a second request overwrites
    // both, so only the latest one can be compared.
    uint32_t m_heroId = 0;
    _tagHERO_ADVANCE_PROPERTY m_before;
    // Holds the chain of the last result shown until the next one replaces it.
    Ref<UIChainMgr> m_chain;
};
