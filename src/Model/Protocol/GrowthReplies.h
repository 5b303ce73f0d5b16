#pragma once

// The answers to raising a skill, buying skill points, feeding experience and a fete.

#include "Model/Protocol/Message.h"

// Comes before the pushes, since the skill's row is redrawn when the skill points change.
struct [[gnu::packed]] MSG_CG_HERO_SKILLUPGRADE_G2C : Message<MsgCategory::Hero, 18> {
    uint32_t heroId = 0;
    uint8_t slot = 0;
    uint8_t level = 0;
};
static_assert(sizeof(MSG_CG_HERO_SKILLUPGRADE_G2C) == 8);

enum class SkillResult : uint32_t { Done = 0, Refused = 1 };

// Ends every skill upgrade, a successful one too.
struct [[gnu::packed]] MSG_CG_HERO_SKILLUPGRADE_ERO : Message<MsgCategory::Hero, 19> {
    SkillResult result = SkillResult::Done;
};
static_assert(sizeof(MSG_CG_HERO_SKILLUPGRADE_ERO) == 6);

struct [[gnu::packed]] MSG_CG_STORE_BUY_SKILL_G2C : Message<MsgCategory::Store, 23> {
    uint8_t bought = 0;
};
static_assert(sizeof(MSG_CG_STORE_BUY_SKILL_G2C) == 3);

enum class ExpUseResult : uint32_t { Done = 0, NoItem = 1, AtLevelCap = 2 };

struct [[gnu::packed]] MSG_CG_EXPUSE_G2C : Message<MsgCategory::ExpUse, 1> {
    Padding<4> unused;
    ExpUseResult result = ExpUseResult::Done;
};
static_assert(sizeof(MSG_CG_EXPUSE_G2C) == 10);

namespace RC {
enum class eITEM_FETE_RESULT : uint32_t {
    Done = 0,
    NoHero = 1,
    SlotEmpty = 2,
    CannotBeFeted = 3,
    AtTop = 4,
    MaterialShort = 5,    // `materialId` says which
    NoMaterial = 6,       // likewise
    SilverShort = 7,      // `amount` is the price
    RoleLevelTooLow = 8,  // `amount` is the level needed
    ServerError = 9,
};
}

struct [[gnu::packed]] MSG_CG_ITEMFETE_FETE_G2C : Message<MsgCategory::ItemFete, 1> {
    uint32_t materialId = 0;
    uint32_t amount = 0;
    RC::eITEM_FETE_RESULT result = RC::eITEM_FETE_RESULT::Done;
};
static_assert(sizeof(MSG_CG_ITEMFETE_FETE_G2C) == 14);
