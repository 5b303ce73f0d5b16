#pragma once

#include "Data/Tables/Record.h"

/// "items"
struct _tagRES_ITEM_TYPE {
    struct Attribute {
        uint32_t type;  // an add-value type; 0 for none
        uint32_t value;
        uint32_t valuePerLevel;
    };

    uint32_t id;
    TableText<31> name;
    TableText<151> description;
    TableText<151> usageText;
    TableText<151> sourceText;  // shown when no stage drops the item
    uint32_t dropGroup;         // what a chest or a box may hold; only the server draws from it
    uint32_t reportType;        // what analytics files the item under
    uint32_t quality;           // 1 to 5; also the fete factor and the key of "makecost"
    uint32_t maxFeteLevel;
    uint32_t sparePrice;
    uint32_t salePrice;
    uint32_t requiredLevel;  // of the hero who wears it
    Attribute attributes[5];
    uint32_t feteExp;         // given as a fete material; 0 when it is none
    uint32_t makeKind;        // 0 no recipe, 1 from `materialIds`, 2 from chips
    uint32_t materialIds[4];  // one of each; an id may stand twice
    uint32_t chipId;
    uint32_t chipCount;
    uint32_t fightPower;
    uint32_t fightPowerPerLevel;
};

/// "drop_group", keyed by group id + entry
struct _tagRES_DROPGROUP {
    static constexpr TableKey kKey{1, 1};

    uint32_t groupId;
    uint32_t entry;
    uint32_t itemId;
    uint32_t count;
    uint32_t weight;
};

/// "makelist". Its key wraps with real ids, so find rows by walking the table.
struct _tagRES_MAKEITEM {
    static constexpr TableKey kKey{10000000, 1};

    uint32_t materialId;
    uint32_t itemId;
    uint32_t materialCount;
};

/// "makecost"
struct _tagRES_MAKECOST {
    uint8_t quality;
    uint32_t price;  // silver
};

/// "cost_inc": prices that rise with each purchase of the day
struct _tagRES_COST_INC {
    uint32_t type;
    uint32_t moneyType;
    uint32_t prices[16];  // the last one holds for every later purchase too

    /// The price of the next purchase when `bought` have been made.
    uint32_t PriceAfter(uint32_t bought) const;
};

/// "shop_autorefresh"
struct _tagRES_MALL_REFRESH {
    uint32_t id;
    uint32_t shopType;
    uint32_t timeOfDay;  // hours x 100 + minutes
};

/// The seven "shop..._goods" tables
struct _tagRES_SHOP_GOODS {
    uint32_t id;
    uint32_t itemId;
    uint32_t spare;
    uint32_t count;
    uint32_t moneyType;
    uint32_t price;
    uint32_t spareRules[2];
};

/// "pray_type"
struct _tagRES_PRAY_TYPE {
    uint32_t type;  // 1 coin, 2 diamond, 3 hero
    uint32_t spare;
    uint32_t price;
    uint32_t priceOfTen;
    uint32_t freePerDay;
    uint32_t freeCooldown;  // seconds; 0 when there is no free draw
};
