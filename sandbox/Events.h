#pragma once

// What features tell each other, through Role::emit. Listeners of one event run in no promised order.

#include <cstdint>

#include "Model/Protocol/BattleTypes.h"
#include "Model/Protocol/Scene.h"

namespace sandbox {

// Before a seed's or a test's own values are laid over the role.
struct RoleCreated {};

// The client has been sent the common state and is let into the world next.
struct EnteringWorld {};

// Once, however many days the role was away. The daily states are already cleared.
struct NewDay {};

// Every second while the role is online, and for the whole absence when it returns.
struct TimePassed {
    uint32_t seconds;
};

// To every role, online or not, for each second of the world's time (the whole leap at once when the clock jumps),
// after the online roles have caught up. What other players do hangs here: see Role::isPopulation and Role::deliver.
struct Tick {
    uint32_t seconds;
};

// Once for each level gained.
struct LevelReached {
    uint32_t level;
};

struct HeroObtained {
    uint32_t heroId;
};

struct Spent {
    uint32_t itemId;
    uint32_t count;
};

// A battle of a kind that its own feature starts and settles (12/0): that feature sets `accepted` when the role may
// fight it now.
struct BattleAsked {
    eSceneType kind;
    bool* accepted;
    uint32_t fightId = 0;
    uint32_t enemyId = 0;  // the request's target, for the kinds that have one
    uint32_t warRoom = 0;  // a faction war fight's room, or its mark of a random enemy
    uint32_t teamId = 0;   // and the enemy's war team
};

// The end of such a battle (12/6).
struct BattleOver {
    eSceneType kind;
    bool won;
    const SceneOutcome* outcome = nullptr;  // the client's word on it
};

// Things that tasks and activities count. Where a subject is named, Done::subject holds it.
enum class Deed {
    StageWon,       // the stage, of any kind; a sweep counts
    SkillUpgraded,  // the hero, here and in the next four
    HeroLevelled,
    HeroAdvanced,
    HeroStarred,
    Equipped,
    Feted,
    ItemMade,  // the item
    ItemUsed,  // the item
    Drew,      // the kind of prayer
    Bought,    // the shop
    BoughtStamina,
    FetchedCoins,
    Recharged,  // the product
    SignedIn,
    ArenaFought,
    ZorevEvadidWon,
    PeachWon,  // the stage group, here and in the next
    TowerWon,
    Escorted,
    FriendAdded,
    GaveStamina,
    FriendCopyWon,  // the stage
    FactionJoined,
    FactionDonated,
};

struct Done {
    Deed deed;
    uint32_t count = 1;
    uint32_t subject = 0;
};

}  // namespace sandbox
