// Battles and sweeps of the campaign's stages, and the battles of the peach garden and the tower
// (StageActivities.cpp). The client fights; the server deals the drops and pays the winner.

#include "Model/Protocol/RoleReplies.h"
#include "Model/Protocol/Scene.h"
#include "Model/Protocol/SceneReplies.h"
#include "Model/Protocol/Sweep.h"
#include "sandbox/World.h"
#include "sandbox/features/Arena.h"
#include "sandbox/features/FriendCopy.h"
#include "sandbox/features/Replays.h"
#include "sandbox/features/StageActivities.h"

#include <utility>

namespace sandbox {
namespace {

// Takes a role through a battle in three steps that share one `Battle` in the role's state.
// `enterScene` checks the request and rolls the loot before the fight, `settle` takes the client's
// result, charges for a win and hands over the drops, and `payWinner` later pays silver and
// experience. Sweeps skip the battle and do all of this in one request, using the same stage
// check, loot roll and win count. Kinds of battle that this code does not judge itself are put to
// other features through events.
constexpr uint32_t kCertain = 10000;
constexpr uint8_t kAllStars = 3;

// The result of one roll, held from the start of the battle until it is paid, so that what the
// client was shown is what the winner gets.
struct Loot {
    std::vector<_tagDropInfo> drops;
    uint32_t silver = 0;
    uint32_t heroExp = 0;  // for the whole line-up
    uint32_t roleExp = 0;

    void fields(auto& field) {
        field("drops", drops);
        field("silver", silver);
        field("heroExp", heroExp);
        field("roleExp", roleExp);
    }
};

struct Battle {
    static constexpr const char* kName = "battle";
    // Fighting waits for a result, and Won means that the drops are given but silver and
    // experience are still owed. None covers both no battle and one fully dealt with.
    enum class Phase { None, Fighting, Won };

    Phase phase = Phase::None;
    // Goes up by one with each battle entered.
    uint16_t sceneId = 0;
    eSceneType kind = eSceneType::Campaign;
    uint32_t stageId = 0;
    std::vector<uint32_t> heroes;
    Loot loot;

    void fields(auto& field) {
        field("phase", phase);
        field("sceneId", sceneId);
        field("kind", kind);
        field("stageId", stageId);
        field("heroes", heroes);
        field("loot", loot);
    }
};

// What beating the stage's three waves brings. The drops go round the enemies, the last one first.
Loot rollLoot(World& world, const _tagRES_BATTLE& stage) {
    Loot loot;
    loot.roleExp = stage.staminaCost;
    for (const uint32_t fightId : stage.fightIds) {
        const _tagRES_FIGHT* wave = world.tables.fights().FindData(fightId);
        std::vector<uint32_t> holders;
        // Tests the slot and then lowers it, so the body sees the last slot down to 0 without the
        // unsigned count passing below zero. A missing wave leaves `holders` empty, and the next
        // check skips it before the row is read.
        for (uint32_t slot = kTeamSize; wave && slot-- > 0;) {
            if (wave->enemyIds[slot] != 0) holders.push_back(slot);
        }
        if (holders.empty()) continue;
        // Paid for each enemy: three enemies at 10 silver with a multiplier of 2 bring 60.
        loot.silver += holders.size() * wave->silverPerKill * world.settings.constants[kConstDropMoneyMultiplier];
        loot.heroExp += holders.size() * wave->expPerKill;
        for (const auto& drop : wave->drops) {
            // A roll runs from 0 to 9999, so a chance of 2500 drops on 0 to 2499 and a chance of
            // 10000 always drops.
            if (drop.itemId == 0 || world.random.below(kCertain) >= drop.chance) continue;
            // The count of drops so far picks the holder. With enemies in slots 0, 1 and 2 the
            // holders are 2, 1, 0, so the first drop goes to slot 2 and the fourth to slot 2
            // again. The count runs on from wave to wave.
            loot.drops.push_back({drop.itemId, 1, fightId, holders[loot.drops.size() % holders.size()]});
        }
    }
    return loot;
}

// The stage's row, when the role may win it that many times more.
const _tagRES_BATTLE* playableStage(const Role& role, uint32_t stageId, uint32_t times) {
    const _tagRES_BATTLE* stage = role.tables().battle().FindData(stageId);
    if (!stage || !stage->enabled || role.level < stage->requiredLevel) return nullptr;
    if (stage->previousId != 0 && !role.stages.contains(stage->previousId)) return nullptr;
    // A stage without stars can be won only once.
    if (!stage->starStage && role.stages.contains(stageId)) return nullptr;
    // The wins asked for are included: with a limit of 5 and 3 fights today, 2 more pass and 3 do
    // not.
    if (stage->dailyLimit != 0 && role.stageRecord(stageId).fightsToday + times > stage->dailyLimit) return nullptr;
    return role.has(ItemId::kStamina, stage->staminaCost * times) ? stage : nullptr;
}

void sendRecord(Role& role, uint32_t stageId) {
    role.send(MessageBuilder(MSG_CG_BATTLERECORD_G2C()).Append(role.stageRecord(stageId)).Bytes());
}

// False, with nothing changed, when the stamina is short.
bool countWins(Role& role, const _tagRES_BATTLE& stage, uint32_t wins, uint8_t stars) {
    // Stamina goes first because it is the one step that can fail; the record, the message and the
    // event follow only when it is paid.
    if (!role.spend(ItemId::kStamina, stage.staminaCost * wins)) return false;
    StageState& record = role.stages[stage.id];
    // A poorer win does not lower the stars already earned.
    record.stars = std::max(record.stars, stars);
    record.fightsToday += wins;
    sendRecord(role, stage.id);
    role.emit(Done{Deed::StageWon, wins, stage.id});
    return true;
}

void grantDrops(Role& role, const Loot& loot) {
    for (const _tagDropInfo& drop : loot.drops) {
        // A drop may be a hero that the grant turns into something else; the client is then told
        // which hero it was.
        if (const uint32_t heroId = role.grant(drop.itemId, drop.count).convertedHeroId) {
            role.send(MSG_CG_HERO_2SOUL_G2C{{}, heroId});
        }
    }
}

// Experience waits until the player leaves the win panel, which adds it to the client's copy by itself. A battle
// still under way stays so: its result may yet come, sent again over a new line.
void payWinner(Role& role) {
    Battle& battle = role.state<Battle>();
    if (battle.phase != Battle::Phase::Won) return;
    // Cleared before anything is granted, so a second call finds nothing owed. Leaving the panel,
    // entering the next scene and returning to the world all call this, in whatever order they
    // come.
    battle.phase = Battle::Phase::None;
    role.grant(ItemId::kSilver, battle.loot.silver);
    role.addExp(battle.loot.roleExp);
    // The line-up's experience is split evenly and rounded down: 100 among three heroes gives 33
    // each. With no heroes the loop does not run, so there is no division by zero.
    for (const uint32_t heroId : battle.heroes) role.addHeroExp(heroId, battle.loot.heroExp / battle.heroes.size());
}

// The friend copy's stage is its only wave, and it drops nothing.
void enterFriendCopy(Role& role, const MSG_CG_SCENE_ENTER_C2G& request) {
    const uint32_t stageId = friendCopyStageToFight(role, request.fightId);
    if (stageId == 0) return role.send(MSG_CG_SCENE_DATA_REQUEST_G2C());
    Battle& battle = role.state<Battle>();
    battle.phase = Battle::Phase::Fighting;
    ++battle.sceneId;
    battle.kind = eSceneType::FriendCopy;
    battle.stageId = stageId;
    // The loot and heroes of the battle before must go, as this battle shares its state.
    battle.loot = Loot();
    battle.heroes.clear();
    role.send(MSG_CG_SCENE_ENTER_G2C{{}, battle.sceneId, stageId, eSceneType::FriendCopy, request.friendFirst});
}

void enterScene(Role& role, const MSG_CG_SCENE_ENTER_C2G& request) {
    // Must come first: the new battle overwrites the loot still owed for the last one.
    payWinner(role);
    const auto kind = static_cast<eSceneType>(request.sceneType);
    if (kind == eSceneType::FriendCopy) return enterFriendCopy(role, request);
    const auto* stage = kind == eSceneType::Campaign ? playableStage(role, request.fightId, 1)
                        : IsStageActivity(kind)      ? PlayableActivityStage(role, kind, request.fightId)
                                                     : nullptr;
    // The arena needs no stage row and is accepted outright. A campaign or activity battle stands
    // or falls by its stage, and every other kind is put to the features, which answer through the
    // pointer. The flag is a local, so they must answer before `emit` returns.
    bool accepted = stage || kind == eSceneType::Arena;
    if (!accepted && kind != eSceneType::Campaign && !IsStageActivity(kind)) {
        role.emit(BattleAsked{.kind = kind,
                              .accepted = &accepted,
                              .fightId = request.fightId,
                              .enemyId = request.enemyId,
                              .warRoom = request.factionFightType,
                              .teamId = request.teamId});
    }
    if (!accepted) return role.send(MSG_CG_SCENE_DATA_REQUEST_G2C());

    Battle& battle = role.state<Battle>();
    battle.phase = Battle::Phase::Fighting;
    ++battle.sceneId;
    battle.kind = kind;
    battle.stageId = stage ? stage->id : request.fightId;
    // Rolled before the fight, because the client shows the drops during it.
    battle.loot = stage ? rollLoot(role.world, *stage) : Loot();
    battle.heroes.clear();
    const TEAM_TYPE lineUp = IsStageActivity(kind) ? ActivityLineUp(role, kind, request.fightId) : TEAM_TYPE::Attack;
    // Empty slots are left out, so the experience is later shared only among heroes who took part.
    std::ranges::remove_copy(role.lineUps[lineUp], std::back_inserter(battle.heroes), 0u);

    role.send(MSG_CG_SCENE_ENTER_G2C{{}, battle.sceneId, battle.stageId, kind});
    if (!stage) return;
    // The drops come second: entering empties the client's list.
    MSG_CG_SCENE_ENTER_DROP_G2C drops;
    // The message has room for a fixed number of drops; the battle keeps the full list, and that
    // is what `grantDrops` pays.
    std::copy_n(battle.loot.drops.begin(), std::min(battle.loot.drops.size(), kMaxBattleDrops), drops.drops);
    role.send(drops);
}

// A defeat costs nothing. Only the first result counts: a client sends it again when the line broke before the
// acknowledgement reached it.
void settle(Role& role, const MSG_CG_SCENE_EXIT_C2G& request) {
    Battle& battle = role.state<Battle>();
    if (battle.phase != Battle::Phase::Fighting) return;
    // Cleared whatever the result, so a repeat of it stops at the check above.
    battle.phase = Battle::Phase::None;
    const bool won = request.outcome.win != 0;
    // Handled before the stage lookup and never marked Won, so `payWinner` owes nothing for it.
    if (battle.kind == eSceneType::FriendCopy) return friendCopyFought(role, battle.stageId, won);
    const _tagRES_BATTLE* stage = role.tables().battle().FindData(battle.stageId);
    const auto pay = [&] {
        if (IsStageActivity(battle.kind)) return WinActivityStage(role, battle.kind, battle.stageId);
        return battle.kind == eSceneType::Campaign &&
               countWins(role, *stage, 1, StarsForDeaths(request.outcome.deadCount));
    };
    // `pay` reads the stage's row, so the null check must stand before it. If the stamina has run
    // short since the battle began, `pay` fails and the win brings no drops, silver or experience.
    if (won && stage && pay()) {
        battle.phase = Battle::Phase::Won;
        grantDrops(role, battle.loot);
    }
    if (battle.kind == eSceneType::Arena) {
        role.emit(ArenaFightEnded{won});
        role.emit(Done{Deed::ArenaFought});
        openReplay(role);
    } else if (battle.kind != eSceneType::Campaign) {
        // The outcome is passed by pointer into the request, so a listener must copy what it wants
        // to keep.
        role.emit(BattleOver{battle.kind, won, &request.outcome});
    }
}

// The acknowledgement goes out even when `settle` ignores the result, which lets a client that
// sent it twice move on.
void exitScene(Role& role, const MSG_CG_SCENE_EXIT_C2G& request) {
    settle(role, request);
    role.send(MSG_CG_SCENE_EXIT_G2C());
}

void leaveResult(Role& role, const MSG_CG_SCENE_EXIT_SYNCH_C2G&) {
    payWinner(role);
}

// For a player who quit with the win panel open.
void payOnReturn(Role& role, const EnteringWorld&) {
    payWinner(role);
}

// Sweeps and resets have no refusal of their own; "no tickets bought" ends the client's wait and does nothing else.
void refuse(Role& role) {
    role.send(MSG_CG_SCENE_GETSWEEP_G2C());
}

// A single sweep needs any VIP level or a high enough role level; several at once go by VIP level
// alone. The tickets must cover them all.
bool maySweep(const Role& role, uint32_t times) {
    if (times == 0 || times > kMostSweepsAtOnce || role.value(eUSERWORDVAL_TYPE::Sweeps) < times) return false;
    return times == 1 ? role.vipLevel() > 0 || role.level >= kSweepLevel : role.vipLevel() >= kMultiSweepVip;
}

void sweep(Role& role, const MSG_CG_SCENE_SWEEP_C2G& request) {
    const uint32_t times = request.count;
    const _tagRES_BATTLE* stage = playableStage(role, request.stageId, times);
    if (!stage || role.stageRecord(stage->id).stars < kAllStars || !maySweep(role, times)) return refuse(role);

    MSG_CG_SCENE_SWEEP_G2C reply;
    // The first entry records level and stamina as they were, so it must be made before the sweeps
    // are charged.
    std::vector<SweepEntry> entries{{SweepEntry::kBefore, role.level, role.stamina}};
    std::vector<Loot> sweeps;
    for (uint32_t i = 0; i < times; ++i) {
        const Loot& loot = sweeps.emplace_back(rollLoot(role.world, *stage));
        for (const _tagDropInfo& drop : loot.drops) entries.push_back({drop.itemId, static_cast<uint16_t>(drop.count)});
        entries.push_back({ItemId::kSilver, 0, loot.silver});
        entries.push_back({ItemId::kRoleExp, 0, loot.roleExp});
        reply.heroExp += loot.heroExp;
    }
    // The list must be open before a level-up arrives, which it then shows as it closes.
    role.sendList(reply, entries);

    // `playableStage` and `maySweep` have already checked stamina and tickets for all the sweeps,
    // so the charge comes only after the list is sent.
    role.value(eUSERWORDVAL_TYPE::Sweeps) -= times;
    countWins(role, *stage, times, kAllStars);
    for (const Loot& loot : sweeps) grantDrops(role, loot);
    // No line-up fights in a sweep, so the hero experience of all the sweeps is added up and
    // turned into items.
    for (const auto& [itemId, count] : GetMoreReward(reply.heroExp)) role.grant(itemId, count);
    for (const Loot& loot : sweeps) {
        role.grant(ItemId::kSilver, loot.silver);
        role.addExp(loot.roleExp);
    }
}

void buyTickets(Role& role, const MSG_CG_SCENE_GETSWEEP_C2G& request) {
    const uint32_t count = request.ticketCount;
    uint16_t& tickets = role.value(eUSERWORDVAL_TYPE::Sweeps);
    // The cap on one purchase is checked before the sum, and the sum is checked against what the
    // 16-bit counter holds: with 65535 tickets, even one more is refused.
    if (count == 0 || count > kMostTicketsAtOnce || tickets + count > UINT16_MAX) return refuse(role);
    if (!role.spend(ItemId::kDiamond, count * kSweepTicketPrice)) return refuse(role);
    tickets += count;
    role.send(MSG_CG_SCENE_GETSWEEP_G2C{{}, true});
}

void resetFights(Role& role, const MSG_CG_SCENE_RESET_FIGHTNUM_C2G& request) {
    // The unary plus makes a plain value of the field, so the lookup does not bind a reference
    // into the message.
    const auto found = role.stages.find(+request.stageId);
    const auto* cost = role.tables().cost_inc().FindData(kStageResetCostType);
    if (found == role.stages.end() || !cost) return refuse(role);
    StageState& record = found->second;
    if (record.fightsToday == 0 || record.resetsToday >= role.vipPowers().stageResets) return refuse(role);
    // Priced by the resets already made today, so the first one costs the price after 0. The
    // spending comes last of the checks, so a refusal costs nothing.
    if (!role.spend(cost->moneyType, cost->PriceAfter(record.resetsToday))) return refuse(role);
    record.fightsToday = 0;
    ++record.resetsToday;
    sendRecord(role, request.stageId);
}

// `payOnReturn` is an event, while the others answer client requests.
const Feature feature([](Registry& on) {
    on.request(enterScene);
    on.request(exitScene);
    on.request(leaveResult);
    on.event(payOnReturn);
    on.request(sweep);
    on.request(buyTickets);
    on.request(resetFights);
});

}  // namespace
}  // namespace sandbox
