// What a hero's advance shows, which the screens define.
#pragma once

#include "Model/Hero/HeroAdvanceMgr.h"

// Refreshes the hero list, and shows the two pop-ups in turn for as long as the caller keeps the chain.
Ref<UIChainMgr> ShowAdvanceResult(uint32_t heroId, const _tagHERO_ADVANCE_PROPERTY& before,
                                  const _tagHERO_ADVANCE_PROPERTY& after, const std::vector<uint32_t>& openedSkillSlots,
                                  const HeroAdvanceMgr::ReturnedItems& materials);
