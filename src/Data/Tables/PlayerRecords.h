#pragma once

#include "Data/Tables/Record.h"

/// "player"
struct _tagRES_PLAYER {
    uint32_t level;
    uint32_t expNeeded;  // to leave this level
    uint32_t maxStamina;
    uint32_t levelUpStamina;  // the server's gift on reaching this level
    uint32_t heroLevelLimit;
    uint32_t friendLimit;
    TableText<64> unlockText;  // "NULL" when nothing unlocks
};

/// "player_heads"
struct _tagRES_ROLEHEAD {
    uint8_t id;
    uint32_t headCode;  // a hero id
    uint8_t kind;       // 1 always offered, 0 once that hero has quality 7
};

/// "player_name": a random name joins the first part of one row and the second of another
struct _tagRES_PLAYER_NAME {
    uint32_t id;
    TableText<256> firstPart;
    TableText<256> secondPart;
};

/// "vip". The counts are per day.
struct _tagRES_VIP_LEVEL_POWER {
    uint32_t level;
    uint32_t rechargeNeeded;
    uint8_t spareFlag;
    uint32_t spareCount;
    uint32_t staminaPurchases;
    uint32_t coinFetches;
    uint32_t stageResets;
    uint8_t spareFlags[3];
    uint8_t zorevEvadidResets;
    uint8_t spareLimit;
    uint32_t spare;
    uint32_t friendCopyPurchases;
    uint32_t coinFetchBonus;  // 1/10000
};

/// "vip_des"
struct _tagRES_VIP_DESCRIPTION {
    uint32_t level;
    TableText<1024> text;
};

/// "recharge". Ids run from 1 to the row count.
struct _tagRES_VIP_STORE {
    uint8_t id;
    uint8_t spareKind;
    uint32_t diamonds;
    uint32_t bonusDiamonds;  // the attachment by which a recharge mail finds its product
    uint32_t icon;
    uint32_t price;  // whole yuan
    uint8_t recommended;
    TableText<256> name;
    TableText<256> bonusText;  // "NULL" for none
    uint8_t spareFlag;
    uint8_t hasFirstBonus;
    uint32_t firstBonusDiamonds;    // likewise for a first-recharge mail
    TableText<256> firstBonusText;  // "NULL" for none
    uint32_t spare;
};

/// "vip_giftbag"
struct _tagRES_VIP_GIFT_BAG {
    struct Gift {
        uint32_t itemId;
        uint32_t count;
        uint8_t firstPurchaseOnly;
    };

    uint8_t level;
    Gift gifts[5];
    uint32_t firstListPrice;
    uint32_t firstPrice;
    uint32_t listPrice;
    uint32_t price;
};

/// "sign_reward", keyed by month x 1000 + day
struct _tagRES_SIGN_REWARD {
    static constexpr TableKey kKey{1000, 1};

    uint8_t month;
    uint8_t day;
    uint32_t itemId;
    uint32_t count;
    uint32_t doubleVipLevel;  // doubles the reward; 0 for never
};

/// "ta_base": the stages of the peach and tower activities
struct _tagRES_ACTIVITY_BASE {
    uint32_t id;  // group x 10000 + stage number
    TableText<256> name;
    TableText<256> spareText;
    TableText<256> description;
    TableText<256> openTimeText;
    TableText<64> spareImage;
    uint32_t requiredLevel;
    uint8_t staminaCost;
    uint8_t dailyLimit;
    uint8_t spare[4];
    uint32_t fightIds[3];  // battle id x 10 + wave
};

/// Five columns: a local date and time.
struct TableTime {
    uint32_t year;
    uint32_t month;
    uint32_t day;
    uint32_t hour;
    uint32_t minute;
};

/// "activity"
struct _tagRES_ACTIVITY {
    uint16_t id;
    TableText<512> content;  // a picture's file name, or the description of the target
    TableText<512> tabName;
    TableText<512> title;
    uint32_t tab;       // within its class, from 1
    uint32_t classify;  // 1 new server, 2 every day, 3 festival
    TableTime start;
    TableTime end;
    uint32_t type;        // 1 recharge target, 5 discount purchase, 6 recharge cards
    uint32_t targetType;  // 0 for no target
    uint32_t targetValue;
    // A discount purchase has its goods in the first pair, full price and percentage in the second.
    TableReward rewards[5];
    uint32_t claimedBadge;  // 1 received, 2 provided
};

/// "mission"
struct _tagRES_MISSION {
    uint16_t id;
    TableText<65> title;
    TableText<128> description;
    uint32_t icon;
    uint32_t type;
    uint32_t spareConditions[3];
    uint32_t targetKind;
    uint32_t target;  // a count, or for kinds 3 and 4 a stage id
    uint32_t showsProgress;
    TableReward rewards[2];
    uint32_t spare[6];
    uint32_t classify;
};

/// "mailinfo"
struct _tagRES_MAIL_INFO {
    uint32_t id;
    uint32_t type;
    TableText<64> sender;
    TableText<64> title;
    TableText<256> text;
};

/// A row of the login server's server list.
struct _tagRES_SERVER_LIST {
    uint32_t id;
    uint32_t zone;
    TableText<64> name;
    uint32_t noticeValues[2];
    uint32_t statusMessageId;
};

/// A day of the server-opening prize plan, sent by the game server.
struct _tagRES_KAIFU_7DAYPRIZE2_CLIENT {
    uint32_t id;  // id % 100 is the day
    TableTime start;
    TableTime end;
    TableReward rewards[3];
};
