#pragma once

#include "Model/Hero/HeroSort.h"

// The hero list's three groups. Those that cannot be summoned yet are ordered by how near they are to it.
class HeroListHeroArrange : public HeroArrangeBase {
public:
    enum Group { GROUP_ABLE_TO_CALL, GROUP_OWNED, GROUP_CANNOT_CALL, kGroupCount };

    int GroupCount() override { return kGroupCount; }
    bool IsGroupHero(uint32_t heroId, int group) override;
    bool CompareHero(uint32_t a, uint32_t b) override;
};
