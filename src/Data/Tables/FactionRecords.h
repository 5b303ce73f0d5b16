#pragma once

#include "Data/Tables/Record.h"

/// "faction_icons"
struct _tagRES_FACTIONHEAD {
    uint8_t id;
    uint32_t badgeCode;
};

/// "faction_base"
struct _tagRES_FACTION_BASE {
    uint32_t level;
    uint32_t constructionNeeded;  // to finish this level
    uint32_t spare[2];
};

/// "faction_construct": the donations of one day
struct _tagRES_FACTION_CONSTRUCT {
    uint32_t number;
    uint32_t requiredPowerLevel;
    uint32_t contributionGain;
    uint32_t constructionGain;
    uint32_t moneyType;
    uint32_t price;
};

/// "factiontree_base". Only its first row counts.
struct _tagRES_FACTION_TREE {
    uint32_t castingsPerDay;
    uint32_t spare[5];
};

/// "factiontree_type"
struct _tagRES_FACTION_TREE_TYPE {
    uint32_t type;
    uint32_t moneyType;
    uint32_t price;
    uint32_t spareContribution;
    uint32_t contributionGain;
    uint32_t spareExp;
    uint32_t treeExpGain;
};

/// "faction_skill", keyed by skill id + level
struct _tagRES_FACTION_SKILL {
    static constexpr TableKey kKey{1, 1};

    uint32_t skillId;
    uint8_t level;
    uint32_t kind;  // 1 physical, 2 agility, 3 magic; the bonus lookup reads it as a bit mask
    uint8_t value;
    uint8_t shownLevel;  // the next-level label shows it plus 1
    uint32_t price;      // of the next level, in contribution
    TableText<64> name;
    TableText<256> effectText;
    TableText<256> nextEffectText;
    TableText<256> image;
};

/// "faction_war". Only its first row counts.
struct _tagRES_FACTION_FIGHT {
    uint32_t id;
    uint32_t spare[12];
    TableReward worshipReward;
    TableReward warRewards[2];
};

/// "search_reward"
struct _tagRES_FACTION_EXPLORE_PRIZE {
    uint8_t id;
    TableReward rewards[5];
};

/// "husong_type": the grades of an escort
struct _tagRES_HUSONG_TULV_DATA {
    uint32_t grade;
    uint32_t runnerId;  // a row of "hero_animation"
    uint32_t spare;
    TableReward rewards[3];
    TableReward robRewards[3];
    TableText<256> image;
};

/// "husong_rule"
struct _tagRES_HUSONG_RULE {
    uint32_t id;
    TableText<256> text;
};
