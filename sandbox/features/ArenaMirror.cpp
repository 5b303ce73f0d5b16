// The arena mirror: each day three other roles' defence line-ups to fight once each, with heroes that fight one
// mirror only, and a ranking of everyone who took part by the damage they have dealt in all.

#include "Model/Protocol/ArenaMirror.h"
#include "Model/Protocol/MessageBuilder.h"
#include "sandbox/World.h"

#include "Core/Random.h"

namespace sandbox {
namespace {

// Runs the arena mirror as a chain of requests and battle events that meet in one `MirrorState`
// per role. `sendBaseInfo` chooses the mirrors, `sendDefence` hands out a line-up and notes which
// mirror is being fought, `admit` lets that battle start, `conclude` marks it fought, and
// `countChallenge` adds its damage. Each step relies on what the step before it left in the state.
// The ranking is not stored: it is worked out afresh from the roles' states whenever a place or
// the list is asked for.
constexpr uint32_t kOpenDamage = 20000;  // what a seeded role has dealt at most, per level
constexpr uint32_t kSeededShare = 2;     // one in this many of the population has taken part

// `mirrors`, `fought` and `counted` share one index, so a change of mirrors must clear the other
// two as well. A mirror is marked in `fought` when its battle ends and in `counted` when its
// damage arrives, in that order.
struct MirrorState {
    static constexpr const char* kName = "arena mirror";
    bool joined = false;  // in the ranking
    bool stale = false;   // the day has turned: new mirrors at the next look
    uint32_t damage = 0;  // in all, over every day
    // Role ids; 0 is an empty place, left when too few roles have a defence.
    std::array<uint32_t, kArenaMirrors> mirrors{};
    std::array<uint8_t, kArenaMirrors> fought{};
    std::array<uint8_t, kArenaMirrors> counted{};  // its damage has been added
    std::vector<uint32_t> usedHeroes;
    // An index into `mirrors`, kept because the battle events do not look at a mirror's id.
    uint8_t fighting = 0;  // the mirror whose line-up was asked for last

    void fields(auto& field) {
        field("joined", joined);
        field("stale", stale);
        field("damage", damage);
        field("mirrors", mirrors);
        field("fought", fought);
        field("counted", counted);
        field("usedHeroes", usedHeroes);
        field("fighting", fighting);
    }
};

// Null when the role has no defence line-up or when all of its slots are 0; a single hero is
// enough to count. The pointer leads into the role's own line-ups, so it must not outlive a change
// to them.
const LineUp* defenceOf(Role& role) {
    const auto found = role.lineUps.find(TEAM_TYPE::Defence);
    if (found == role.lineUps.end() || std::ranges::count(found->second, 0u) == kTeamSize) return nullptr;
    return &found->second;
}

// Players before the population, then the nearest in level, then the oldest.
void chooseMirrors(Role& role) {
    std::vector<Role*> candidates;
    for (Role* other : role.world.roles()) {
        if (other != &role && defenceOf(*other)) candidates.push_back(other);
    }
    // The tuple compares left to right, and false sorts before true, so level only matters among
    // roles of the same sort. For a role of level 30, a player of level 50 comes before a
    // population role of level 30, which comes before one of level 28. The id settles what is
    // left, so the same candidates give the same choice.
    std::ranges::sort(candidates, [&role](const Role* a, const Role* b) {
        const auto key = [&role](const Role* other) {
            return std::tuple(other->isPopulation(), std::abs(int{other->level} - int{role.level}), other->id);
        };
        return key(a) < key(b);
    });
    MirrorState& state = role.state<MirrorState>();
    // With two candidates the third place becomes 0, which `indexOf` and `admit` both turn away.
    for (size_t i = 0; i < kArenaMirrors; ++i) state.mirrors[i] = i < candidates.size() ? candidates[i]->id : 0;
    state.fought = {};
    state.counted = {};
    state.stale = false;
}

// Those in the ranking, best first.
std::vector<Role*> ranking(World& world) {
    std::vector<Role*> ranked;
    for (Role* role : world.roles()) {
        if (role->state<MirrorState>().joined) ranked.push_back(role);
    }
    // Equal damage keeps the order in which the world lists the roles.
    std::ranges::stable_sort(ranked, std::greater{}, [](Role* role) { return role->state<MirrorState>().damage; });
    return ranked;
}

// 0 while out of the ranking. `extra` is damage not yet counted.
uint32_t placeOf(Role& role, uint32_t extra = 0) {
    MirrorState& own = role.state<MirrorState>();
    if (!own.joined) return 0;
    // The place is one more than the number of others ahead. With 500 dealt and 300 extra the role
    // stands at 800; against others at 900, at 800 with a lower id, and at 700, two are ahead and
    // the place is 3. The role itself is passed over, since its stored damage lacks the extra.
    const uint32_t damage = own.damage + extra;
    uint32_t place = 1;
    for (Role* other : ranking(role.world)) {
        const uint32_t theirs = other->state<MirrorState>().damage;
        if (other != &role && (theirs > damage || (theirs == damage && other->id < role.id))) ++place;
    }
    return place;
}

// The place of the mirror in the state's arrays, or -1 when it is not one of the role's mirrors.
// Id 0 is turned away first, as it would otherwise match an empty place.
int indexOf(const MirrorState& state, uint32_t mirrorId) {
    if (mirrorId == 0) return -1;
    const auto found = std::ranges::find(state.mirrors, mirrorId);
    return found == state.mirrors.end() ? -1 : static_cast<int>(found - state.mirrors.begin());
}

void sendBaseInfo(Role& role, const MSG_CG_ARENAMIRROR_MIRRORBASEINFO_C2G&) {
    MirrorState& state = role.state<MirrorState>();
    // A new state holds only zeros, so a role's first look chooses mirrors without waiting for a
    // new day.
    if (state.stale || std::ranges::count(state.mirrors, 0u) != 0) chooseMirrors(role);
    MSG_CG_ARENAMIRROR_MIRRORBASEINFO_G2C reply;
    for (size_t i = 0; i < kArenaMirrors; ++i) {
        reply.mirrorIds.set(i, state.mirrors[i]);
        reply.fought.set(i, state.fought[i]);
    }
    reply.damage = state.damage;
    reply.place = placeOf(role);
    for (size_t i = 0; i < std::min(state.usedHeroes.size(), kMirrorUsedHeroes); ++i)
        reply.usedHeroIds.set(i, state.usedHeroes[i]);
    role.send(reply);
}

void sendPlace(Role& role, const MSG_CW_ARENAMIRROR_PLACE_C2W&) {
    role.send(MSG_CW_ARENAMIRROR_PLACE_W2C{.place = placeOf(role)});
}

// Only sets the mark: damage dealt before joining is already in the state and counts for the place
// from now on.
void join(Role& role, const MSG_CW_ARENAMIRROR_INFO_C2W&) {
    role.state<MirrorState>().joined = true;
    role.send(MSG_CW_ARENAMIRROR_CREATE_W2C());
}

void sendMirror(Role& role, const MSG_CG_ARENAMIRROR_GETMIRRORINFO_C2G& request) {
    const MirrorState& state = role.state<MirrorState>();
    // Only the role's own mirrors are looked up, so this request cannot be used to read the
    // line-up of an arbitrary role.
    Role* mirror = indexOf(state, request.mirrorId) >= 0 ? role.world.findRole(request.mirrorId) : nullptr;
    const LineUp* lineUp = mirror ? defenceOf(*mirror) : nullptr;
    if (!lineUp) return;
    MSG_CG_ARENAMIRROR_GETMIRRORINFO_G2C reply{.roleId = mirror->id,
                                               .level = mirror->level,
                                               .headCode = mirror->head,
                                               .name = mirror->name,
                                               .index = request.index};
    for (size_t slot = 0; slot < kTeamSize; ++slot) {
        const HeroState* hero = mirror->findHero((*lineUp)[slot]);
        // The slot keeps the reply's defaults, so the heroes after it stay in their own positions.
        if (!hero) continue;
        reply.heroIds.set(slot, (*lineUp)[slot]);
        reply.heroLevels.set(slot, hero->level);
        reply.heroQualities.set(slot, hero->quality);
        reply.heroStars.set(slot, hero->stars);
    }
    role.send(reply);
}

// Unlike `sendMirror`, this answers a refusal too, with result 1, and it carries the full hero
// records that a battle needs.
void sendDefence(Role& role, const MSG_CG_ARENAMIRROR_GETMIRRORDEFFENCEINFO_C2G& request) {
    MirrorState& state = role.state<MirrorState>();
    const int index = indexOf(state, request.mirrorId);
    Role* mirror = index >= 0 ? role.world.findRole(request.mirrorId) : nullptr;
    const LineUp* lineUp = mirror ? defenceOf(*mirror) : nullptr;
    MSG_CG_ARENAMIRROR_GETMIRRORDEFFENCEINFO_G2C reply{.result = lineUp ? 0U : 1U, .mirrorId = request.mirrorId};
    if (lineUp) {
        // Set only when a line-up goes out, so a refused request leaves the earlier choice
        // standing. `admit` and `conclude` both act on this mirror.
        state.fighting = static_cast<uint8_t>(index);
        for (size_t slot = 0; slot < kTeamSize; ++slot) {
            if (const HeroState* hero = mirror->findHero((*lineUp)[slot])) {
                reply.heroes[slot] = ConvertHeroRecord<_tagSERVER_HERO_INFO>(hero->record((*lineUp)[slot]));
                // Fixed hit points and anger replace whatever the hero's record brought along.
                reply.heroes[slot].nwkHP = HeroState::kNoClimbHp;
                reply.heroes[slot].nwkAnger = 0;
            }
        }
    }
    role.send(reply);
}

// Answers only by setting the flag to true, so a refusal here leaves the asker's value as it was.
// A mirror already fought is refused until the marks are cleared.
void admit(Role& role, const BattleAsked& asked) {
    if (asked.kind != eSceneType::ArenaMirror) return;
    const MirrorState& state = role.state<MirrorState>();
    if (state.fighting < kArenaMirrors && state.mirrors[state.fighting] != 0 && !state.fought[state.fighting])
        *asked.accepted = true;
}

void conclude(Role& role, const BattleOver& ended) {
    if (ended.kind != eSceneType::ArenaMirror) return;
    MirrorState& state = role.state<MirrorState>();
    // Won or lost, the mirror is used up. Its damage is not known here; it comes with the
    // challenge request, which needs this mark.
    if (state.fighting < kArenaMirrors) state.fought[state.fighting] = 1;
    role.send(MSG_CG_ARENAMIRROR_FIGHTRESULT_G2C());
}

// The place that the damage would give; it is counted with the challenge's result.
void sendChangedPlace(Role& role, const MSG_CW_ARENAMIRROR_CHANGEPLACE_C2W& request) {
    role.send(MSG_CW_ARENAMIRROR_CHANGEPLACE_W2C{.place = placeOf(role, request.damage)});
}

// Counted once for each mirror fought, with the heroes of the role's own that fought it.
void countChallenge(Role& role, const MSG_CG_ARENAMIRROR_CHALLENGE_C2G& request) {
    MirrorState& state = role.state<MirrorState>();
    const int index = indexOf(state, request.mirrorId);
    MSG_CG_ARENAMIRROR_CHALLENGE_G2C reply{.mirrorId = request.mirrorId};
    // The index is tested first because -1 must not reach the arrays. A repeated request ends here
    // with result 1 and the unchanged total, so the same damage is not added twice.
    if (index < 0 || !state.fought[index] || state.counted[index]) {
        reply.result = 1;
        reply.damage = state.damage;
        return role.send(reply);
    }
    state.counted[index] = 1;
    state.damage += request.damage;
    for (size_t slot = 0; slot < kTeamSize; ++slot) {
        const uint32_t heroId = request.heroIds[slot];
        // Empty slots, heroes the role does not own and heroes already in the list are passed
        // over. The reply therefore names only the heroes newly used by this challenge, each in
        // the slot it came in.
        if (heroId == 0 || !role.findHero(heroId) || std::ranges::count(state.usedHeroes, heroId) != 0) continue;
        if (state.usedHeroes.size() < kMirrorUsedHeroes) state.usedHeroes.push_back(heroId);
        reply.usedHeroIds.set(slot, heroId);
    }
    reply.damage = state.damage;
    role.send(reply);
}

void sendRanking(Role& role, const MSG_CW_ARENAMIRROR_RANKINGLIST_C2W&) {
    std::vector<MirrorRankingPacket> entries;
    for (Role* ranked : ranking(role.world)) {
        if (entries.size() == kArenaRankingSize) break;
        // The rank is read before the entry is added, so the first entry gets 0 + 1 = 1.
        entries.push_back({.roleId = ranked->id,
                           .damage = ranked->state<MirrorState>().damage,
                           .rank = static_cast<uint32_t>(entries.size() + 1),
                           .headCode = ranked->head,
                           .name = ranked->name,
                           .level = ranked->level});
    }
    role.send(MessageBuilder(MSG_CW_ARENAMIRROR_RANKINGLIST_W2C{.count = static_cast<uint32_t>(entries.size())})
                  .AppendAll(entries)
                  .Bytes());
}

// New mirrors each day, from the next look at them; the heroes may fight again. The damage stays.
void renew(Role& role, const NewDay&) {
    MirrorState& state = role.state<MirrorState>();
    // The old mirror ids stay until `sendBaseInfo` sees this mark and replaces them.
    state.stale = true;
    state.fought = {};
    state.counted = {};
    state.usedHeroes.clear();
}

void seedDamage(World& /*world*/, std::span<Role* const> population, engine::Random& random) {
    for (Role* role : population) {
        if (random.below(kSeededShare) != 0) continue;
        MirrorState& state = role->state<MirrorState>();
        state.joined = true;
        // The added 1 moves the range off zero: a role of level 30 gets from 1 to 600000.
        state.damage = random.below(kOpenDamage * role->level) + 1;
    }
}

// No message is named here; the type of each handler's second parameter tells which request or
// event it takes.
const Feature feature([](Registry& on) {
    on.request(sendBaseInfo);
    on.request(sendPlace);
    on.request(join);
    on.request(sendMirror);
    on.request(sendDefence);
    on.request(sendChangedPlace);
    on.request(countChallenge);
    on.request(sendRanking);
    on.event(admit);
    on.event(conclude);
    on.event(renew);
    on.seed("arena mirror damage", seedDamage);
});

}  // namespace
}  // namespace sandbox
