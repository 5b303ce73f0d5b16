// The guild tree: members cast on it a few times a day, with a rest between castings. Each casting earns the caster
// contribution and the tree experience; the tree's experience is the faction's and starts again each game day. The
// first three casters of the day are its stars. As the day's experience reaches 50 and then 200, every member who
// cast that day has a gift waiting, which he takes when he next opens the tree.

#include <algorithm>

#include "Model/Protocol/Faction.h"
#include "Model/Protocol/FactionReplies.h"
#include "sandbox/World.h"
#include "sandbox/features/Faction.h"

namespace sandbox {
namespace {

enum Result : uint32_t { kNoCastingLeft = 26, kResting = 27, kNoReward = 28, kSilverShort = 25, kNotInAFaction = 19 };
constexpr uint16_t kRestSeconds = 120;
constexpr size_t kStars = 3;
constexpr uint32_t kStarBonus = 5;  // contribution for becoming one of the day's stars
constexpr std::array<uint32_t, 2> kGiftAt{50, 200};

struct TreeOfFaction {
    uint32_t day = 0;
    uint32_t experience = 0;
    std::vector<uint32_t> casters;  // of the day, in the order of their first casting
    std::vector<uint32_t> gifted;   // casters whose gift waits, once per mark passed

    void fields(auto& field) {
        field("day", day);
        field("experience", experience);
        field("casters", casters);
        field("gifted", gifted);
    }
};

struct FactionTrees {
    static constexpr const char* kName = "factiontrees";
    std::map<uint32_t, TreeOfFaction> byFaction;

    void fields(auto& field) { field("byFaction", byFaction); }
};

// The gifts that wait for a role: each is three items, taken all at once.
struct TreeGifts {
    static constexpr const char* kName = "factiontreegifts";
    uint32_t waiting = 0;

    void fields(auto& field) { field("waiting", waiting); }
};

constexpr std::array<_tagFACTION_TREE_REWARD_PACKET, 3> kGift{{
    {3000002, 2},  // Berry Tonic
    {3020002, 2},  // Ember Salt
    {3010002, 1},  // Painted Vase
}};

TreeOfFaction& treeOf(World& world, const FactionState& faction) {
    TreeOfFaction& tree = world.state<FactionTrees>().byFaction[faction.id];
    if (tree.day != world.today()) tree = {.day = world.today()};
    return tree;
}

_tagFACTION_TREE_STAR_PACKET starOf(World& world, uint32_t roleId) {
    _tagFACTION_TREE_STAR_PACKET star{.roleId = roleId};
    if (Role* role = world.findRole(roleId)) {
        star.name = role->name;
        star.headCode = role->head;
    }
    return star;
}

template <WireMessage T, class Record>
std::vector<uint8_t> withRecords(const T& message, std::span<const Record> records) {
    std::vector<uint8_t> body;
    const auto head = BytesOf(message);
    body.insert(body.end(), head.begin(), head.end());
    for (const Record& record : records) {
        const auto bytes = BytesOf(record);
        body.insert(body.end(), bytes.begin(), bytes.end());
    }
    return body;
}

void tellTree(Role& role, const MSG_CW_FACTION_GET_TREE_INFO_C2W&) {
    const FactionState* faction = factionOf(role.world, role.id);
    if (!faction) {
        MSG_CW_FACTION_GET_TREE_INFO_W2C reply;
        reply.result = kNotInAFaction;
        return role.send(reply);
    }
    const TreeOfFaction& tree = treeOf(role.world, *faction);
    std::vector<_tagFACTION_TREE_STAR_PACKET> stars;
    for (size_t k = 0; k < std::min(kStars, tree.casters.size()); ++k)
        stars.push_back(starOf(role.world, tree.casters[k]));
    MSG_CW_FACTION_GET_TREE_INFO_W2C reply;
    reply.starCount = static_cast<uint32_t>(stars.size());
    reply.experience = tree.experience;
    role.send(withRecords(reply, std::span<const _tagFACTION_TREE_STAR_PACKET>(stars)));
}

void cast(Role& role, const MSG_CG_FACTION_TREE_CASTING_C2G& request) {
    MSG_CG_FACTION_TREE_CASTING_G2C reply;
    FactionState* faction = factionOf(role.world, role.id);
    const auto* limit = role.tables().factiontree_base().FindDataByIndex(0);
    const auto* row = role.tables().factiontree_type().FindData(request.castingType);
    uint8_t& today = role.value(eDAILYSTATE_TYPE::FactionTreeCastings);
    uint16_t& rest = role.value(eUSERWORDVAL_TYPE::FactionTreeCooldown);
    if (!faction) {
        reply.result = kNotInAFaction;
    } else if (!limit || !row || today >= limit->castingsPerDay) {
        reply.result = kNoCastingLeft;
    } else if (rest > 0) {
        reply.result = kResting;
    } else if (!role.spend(row->moneyType, row->price)) {
        reply.result = kSilverShort;
    }
    if (reply.result != 0) return role.send(reply);

    ++today;
    rest = kRestSeconds;
    role.contribution += row->contributionGain;
    FactionMemberState* member = faction->member(role.id);
    if (member) member->totalContribution += row->contributionGain;
    TreeOfFaction& tree = treeOf(role.world, *faction);
    const uint32_t before = tree.experience;
    tree.experience += row->treeExpGain;

    reply.experience = tree.experience;
    reply.contributionGained = row->contributionGain;
    reply.experienceGained = row->treeExpGain;
    reply.price = row->price;
    std::vector<_tagFACTION_TREE_STAR_PACKET> stars;
    if (std::ranges::find(tree.casters, role.id) == tree.casters.end()) {
        tree.casters.push_back(role.id);
        if (tree.casters.size() <= kStars) {
            reply.starIndex = static_cast<uint32_t>(tree.casters.size());
            reply.starContribution = kStarBonus;
            role.contribution += kStarBonus;
            if (member) member->totalContribution += kStarBonus;
            stars.push_back(starOf(role.world, role.id));
        }
    }
    reply.starCount = static_cast<uint32_t>(stars.size());

    for (const uint32_t mark : kGiftAt) {
        if (before >= mark || tree.experience < mark) continue;
        for (const uint32_t id : tree.casters) {
            Role* caster = role.world.findRole(id);
            if (!caster) continue;
            ++caster->state<TreeGifts>().waiting;
            caster->value(eOTHERSTATE_TYPE::FactionTreeRewardWaiting) = 1;
        }
    }
    role.send(withRecords(reply, std::span<const _tagFACTION_TREE_STAR_PACKET>(stars)));
}

void giveReward(Role& role, const MSG_CG_FACTION_GET_TREE_REWARD_C2G&) {
    uint32_t& waiting = role.state<TreeGifts>().waiting;
    MSG_CG_FACTION_GET_TREE_REWARD_G2C reply;
    if (waiting == 0) {
        reply.result = kNoReward;
        role.value(eOTHERSTATE_TYPE::FactionTreeRewardWaiting) = 0;
        return role.send(reply);
    }
    std::array<_tagFACTION_TREE_REWARD_PACKET, kGift.size()> items = kGift;
    for (auto& item : items) {
        item.count *= waiting;
        role.grant(item.itemId, item.count);
    }
    waiting = 0;
    role.value(eOTHERSTATE_TYPE::FactionTreeRewardWaiting) = 0;
    reply.count = static_cast<uint32_t>(items.size());
    role.send(withRecords(reply, std::span<const _tagFACTION_TREE_REWARD_PACKET>(items)));
}

const Feature feature([](Registry& on) {
    on.request(tellTree);
    on.request(cast);
    on.request(giveReward);
});

}  // namespace
}  // namespace sandbox
