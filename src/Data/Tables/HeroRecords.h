#pragma once

#include "Data/Tables/Record.h"

/// "hero"
struct _tagRES_HERO {
    uint32_t id;
    TableText<32> name;
    uint32_t mainProperty;    // 1 force, 2 magic, 3 skill
    uint32_t attackCooldown;  // 1/10000 s
    uint32_t attackDistance;  // also decides the stand: front to 200, middle to 400, else back
    uint32_t hp;
    uint32_t physicalAttack;
    uint32_t magicAttack;
    uint32_t physicalDefense;
    uint32_t magicDefense;
    uint32_t physicalCrit;
    uint32_t magicCrit;
    uint32_t hpRestore;
    uint32_t angerRestore;
    uint32_t baseProperties[3];  // force, magic, skill
    uint32_t growths[3];         // of the base properties, per level, in 1/10000
    uint32_t skillIds[5];        // slot 0 is the normal attack, slot 1 the anger skill
    uint32_t baseFightPower;
    uint32_t fightPowerPerLevel;
    TableText<256> introduction;
    TableText<256> story;
    TableText<32> gradePicture;
};

/// "hero_animation"
struct _tagRES_HEROSKELETON {
    uint32_t heroId;
    uint32_t scale;      // 1/10000
    uint32_t bossScale;  // 1/10000
    uint32_t spare;
    TableText<32> skeleton;
    TableText<32> deathSound;
    TableText<32> reviveSound;
    uint32_t tint;  // decimal RRRGGGBBB
};

/// "summonlist", keyed by hero id
struct _tagRES_SUMMON_HERO {
    static constexpr TableKey kKey{0, 1};

    uint16_t number;
    uint32_t heroId;
    uint8_t initialStars;
    uint32_t price;  // silver
};

/// "skill_base"
struct _tagRES_HERO_SKILL {
    uint32_t id;
    TableText<64> name;
    TableText<256> description;
    TableText<32> spareText;
    uint32_t icon;
    // 1 physical, 2 magic, 3 heal, 10 statuses only; passives: 11 self, 12 own team, 13 enemy team
    uint32_t attackType;
    uint32_t firstRound;
    uint32_t roundInterval;
    uint32_t aimType;
    uint32_t aimWidth;  // by aim type: a number of targets, a width or a dash distance
    uint32_t aimHeight;
    uint32_t damageFactor;  // 1/10000
    uint32_t hitSegments;   // how many numbers one hit is shown as
    uint32_t hitInterval;   // 1/10000 s
    uint32_t selfStatusId;
    uint32_t selfStatusChance;  // 1/10000
    uint32_t targetStatusId;
    uint32_t targetStatusChance;  // 1/10000
    uint32_t damagePerLevel;
    uint32_t healPerLevel;
    uint32_t chanceScalesWithLevel;
    uint32_t hitCount;  // of an anger skill; 0 for a single hit
};

/// "client_skill": how a skill looks and sounds
struct _tagRES_CLIENT_SKILL {
    uint32_t skillId;
    uint32_t closeUpTime;  // 1/10000 s
    uint32_t hitDelay;     // 1/10000 s
    uint32_t spare;
    uint32_t damageDelay;  // 1/10000 s from the effect to the number, when no bullet flies
    int32_t shootX;
    int32_t shootY;
    uint32_t shake;
    TableText<64> action;
    TableText<64> sound;
    TableText<64> bulletEffect;
    TableText<64> spareText;
    TableText<64> areaEffect;
    TableText<64> groundEffect;
    TableText<64> spareEffects[2];
    TableText<64> hitEffect;
    TableText<64> hitSound;
};

/// "status_base"
struct _tagRES_STATUS {
    struct Effect {
        float ability;
        float dataType;  // 1 flat, 2 in 1/10000
        float value;
        float valuePerLevel;
    };

    uint32_t id;
    TableText<128> name;
    TableText<128> landingText;  // floats over the unit when the status takes hold
    TableText<128> effectObject;
    uint32_t group;
    uint32_t attachMode;
    uint32_t duration;      // 1/10000 s
    uint32_t periodicKind;  // 1 or 2: the effects act again every period
    uint32_t period;        // 1/10000 s
    Effect effects[3];

    /// The value of the first effect of that ability and data type, or 0.
    float GetAblityValueByType(int ability, int dataType) const;
};

/// "hero_stars"
struct _tagRES_HERO_ADDSTAR {
    uint32_t stars;
    uint32_t soulsNeeded;   // to reach this star from the one below
    uint32_t growthFactor;  // 1/10000
    uint32_t price;         // silver
};

/// "hero_equips", keyed by hero id + quality
struct _tagRES_HERO_EQUIP_RELATION {
    static constexpr TableKey kKey{1, 1};

    uint32_t heroId;
    uint32_t quality;
    uint32_t spare;
    TableText<32> spareText;
    uint32_t itemIds[6];
};

/// "hero_upgrade"
struct _tagRES_HERO_UPGRADE_EXPNEED {
    uint32_t level;
    uint32_t expNeeded;  // to leave this level
};

/// "hero_position": stand points, in tiles
struct _tagRES_HERO_POSITION {
    uint32_t id;
    int32_t x;
    int32_t y;
};

/// "create_character"
struct _tagRES_CreateHero {
    uint32_t id;
    uint32_t heroId;
    TableText<64> name;
    TableText<256> description;
    uint32_t spare;
};

/// "groupskill": fate bonds
struct _tagRES_XIANYUAN {
    uint32_t id;
    TableText<32> name;
    TableText<256> description;
    TableText<32> bonusText;
    uint32_t heroIds[5];  // 0 for none
    uint32_t ability;
    uint32_t dataType;  // 1 flat, 2 in 1/10000
    uint32_t value;
};

/// "wuxing_hero": a hero's place among the five elements
struct _tagRES_WUXING_HERO {
    uint32_t heroId;
    uint32_t element;
    uint32_t affinities[5];  // percent, for elements 1 to 5
};

/// "wuxing_type"
struct _tagRES_WUXING_TYPE {
    uint32_t element;
    uint32_t overcomes;
    uint32_t overcomeBy;
    TableText<32> name;
    TableText<32> buttonImage;
    TableText<32> pressedButtonImage;
    TableText<32> icon;
};

/// "newbie_battle": the cast of the scripted first battle
struct _tagRES_NEWBIE_HERO {
    uint32_t id;
    uint32_t heroId;
    uint32_t level;
    uint32_t stars;
    uint32_t quality;
};
