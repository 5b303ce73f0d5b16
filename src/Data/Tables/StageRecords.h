#pragma once

#include "Data/Tables/Record.h"

/// The columns of "battle" that `GetBattleData` gives by number.
enum BATTLE_DATA : int32_t {
    kBattleDataRequiredLevel = 8,
    kBattleDataStaminaCost,
    kBattleDataStarStage,
    kBattleDataDailyLimit,
    kBattleDataFirstWave,
    kBattleDataSecondWave,
    kBattleDataThirdWave,
    kBattleDataMapX,
    kBattleDataMapY,
};

/// "battle": the campaign's stages. id / 100 % 100 is the chapter; 20001 to 29999 are elite.
struct _tagRES_BATTLE {
    uint32_t id;
    uint32_t previousId;  // must be cleared first; 0 for none
    uint32_t nextId;
    uint8_t enabled;
    TableText<32> name;
    TableText<256> description;
    TableText<32> chapterName;
    TableText<32> image;  // without ".png"
    uint32_t requiredLevel;
    uint32_t staminaCost;  // also the role experience of a win
    uint32_t starStage;    // 0 for a stage that is fought only once
    uint32_t dailyLimit;   // 0 for none
    uint32_t fightIds[3];  // a "fights" row per wave
    int32_t mapX;
    int32_t mapY;

    /// Any number outside the enumeration gives the required level.
    uint32_t GetBattleData(int column) const;
};

/// "fights": one wave
struct _tagRES_FIGHT {
    struct Drop {
        uint32_t itemId;
        uint32_t chance;  // 1/10000; only the server rolls it
    };

    uint32_t id;
    uint32_t map;
    uint32_t mirrored;
    uint32_t enemyIds[5];
    uint32_t bossId;
    uint32_t enemyAnger;
    uint32_t enemyStars;
    uint32_t enemyQuality;
    uint32_t enemyLevel;
    uint32_t damageFactor;  // 1/10000; 0 leaves the damage as it is
    uint32_t hpFactor;      // likewise
    uint32_t expPerKill;
    uint32_t silverPerKill;
    Drop drops[5];
    uint32_t spare;
};

/// "effects"
struct _tagRES_FIGHT_EFFECTNAME {
    uint32_t id;
    TableText<32> name;
};

/// "dialogmessage", keyed by stage id x 1000 + line
struct _tagRES_DialogMessage {
    static constexpr TableKey kKey{1000, 1};

    uint32_t stageId;
    uint32_t line;  // its hundreds are the occasion
    uint32_t rightSide;
    uint32_t fullScreen;
    TableText<32> headImage;
    TableText<32> speaker;
    TableText<512> text;
};

/// "noisy_welkin_stages": the ZorevEvadid climb
struct _tagRES_NOISY_WELKIN_STAGES {
    uint32_t stage;
    uint32_t fightId;
    int32_t stageX;
    int32_t stageY;
    int32_t boxX;
    int32_t boxY;
};

/// "noisy_welkin_rule"
struct _tagRES_NOISY_WELKIN_RULE {
    uint32_t id;
    TableText<2048> text;
};

/// "tiangong_reward": the boxes of the ZorevEvadid climb
struct _tagRES_ZOREVEVADID_REWARDS {
    uint32_t box;
    TableText<256> spareText;
    uint32_t spareHead[2];
    uint32_t popUpValue;  // handed to the reward pop-up, which does not show it
    uint32_t coinBase;
    uint32_t spare;
    uint32_t stoneBase;
    uint32_t spareTail[4];
};

/// "arena_rule"
struct _tagRES_ARENA_RULE {
    uint32_t id;
    TableText<64> title;
    TableText<1024> text;
};

/// "arena_reward"
struct _tagRES_ARENA_RANKING_GIFT {
    uint32_t lastPlace;  // of the band
    TableReward rewards[3];
};

/// "arena_npcdata": what the server leaves out of a computer-controlled team
struct _tagRES_ARENANPCDATA {
    struct Member {
        uint32_t stars;
        uint32_t quality;
        uint32_t skillLevels[5];
    };

    uint32_t contestantId;
    Member heroes[5];
};

/// "friendcopy_rule"
struct _tagRES_FRIENDCOPY_RULE {
    uint32_t id;
    TableText<256> text;
};

/// "friendcopy_stages"
struct _tagRES_FRIENDCOPYGUANKA_DATA {
    uint32_t id;  // 500000 + 1000 x stage number
    uint32_t background;
    uint32_t figureHeroId;
    uint32_t levelSource;  // 1: the enemies take the player's level, otherwise the friend's
    uint32_t reward;
    uint32_t spare[2];
};
