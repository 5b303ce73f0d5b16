// Chat between the roles of the world, and the seeded roles' own chatter.

#include <algorithm>

#include "Model/Protocol/Chat.h"
#include "Model/Protocol/SocialRecords.h"
#include "sandbox/World.h"
#include "sandbox/features/Faction.h"

namespace sandbox {
namespace {

constexpr uint8_t kWorldChatLevel = 10;
constexpr int64_t kFirstChatterAfter = 90;
constexpr int64_t kChatterAtLeast = 60;  // seconds between two lines
constexpr uint32_t kChatterSpread = 180;
constexpr uint32_t kChatterSeed = 2113;

// What the seeded roles say on the world channel now and then.
constexpr const char* kChatter[] = {
    "Anyone up for the arena?",
    "Stage 3-4 is tough. Any tips?",
    "Just got a new hero!",
    "Good morning, everyone.",
    "Looking for friends to trade stamina with.",
    "Which hero should I level first?",
    "The sign-in prize today is great.",
    "Who else is saving diamonds?",
};

// And what they say to their guild, when one of its players is there to hear it.
constexpr const char* kGuildChatter[] = {
    "Who is coming to the dinner tonight?",
    "I took a stronghold in the west hall!",
    "Anyone free to guard an exploration?",
    "Thanks for the donations, everyone.",
};

struct Chatter {
    static constexpr const char* kName = "chatter";
    int64_t nextAt = 0;
    int64_t checkedAt = 0;
    // Its own stream, so that the chatter draws nothing from the world's.
    engine::Random random{kChatterSeed};
    void fields(auto& field) { field("nextAt", nextAt); }
};

MSG_CG_MSG_CHAT_RECEIVE_G2C lineOf(const Role& sender, eCHATMSG_TYPE channel, std::string_view text) {
    return {.headCode = sender.head,
            .senderId = sender.id,
            .senderName = sender.name,
            .chatType = static_cast<uint32_t>(channel),
            .chatSubType = static_cast<uint32_t>(eCHATMSG_SUB_TYPE::Player),
            .text = text};
}

void toEveryoneOnline(World& world, const MSG_CG_MSG_CHAT_RECEIVE_G2C& line) {
    for (Role* listener : world.roles()) {
        if (listener->isOnline()) listener->send(line);
    }
}

// The receiver of a private line: by id, else by its exact name. A seeded role that seems online counts.
Role* receiverOf(World& world, const MSG_CG_MSG_CHAT_C2G& request) {
    Role* receiver = request.targetId != 0 ? world.findRole(request.targetId) : nullptr;
    if (!receiver && !request.targetName.empty()) receiver = world.findRoleByName(request.targetName.view());
    return receiver && receiver->seemsOnline() ? receiver : nullptr;
}

void chat(Role& role, const MSG_CG_MSG_CHAT_C2G& request) {
    const auto channel = static_cast<eCHATMSG_TYPE>(+request.chatType);
    if (request.text.empty() || role.value(eOTHERSTATE_TYPE::ChatRefused) == 1) return;
    MSG_CG_MSG_CHAT_RECEIVE_G2C line = lineOf(role, channel, request.text.view());
    line.linkType = request.linkType;
    line.linkArg = request.linkId;
    switch (channel) {
    case eCHATMSG_TYPE::World:
        if (role.level >= kWorldChatLevel) toEveryoneOnline(role.world, line);
        return;
    case eCHATMSG_TYPE::Private:
        if (Role* receiver = receiverOf(role.world, request)) {
            if (receiver != &role) receiver->send(line);
            role.send(line);
            return;
        }
        break;
    case eCHATMSG_TYPE::Faction:
        if (FactionState* faction = factionOf(role.world, role.id)) {
            for (Role* member : membersOf(role.world, *faction)) {
                if (member->isOnline()) member->send(line);
            }
            return;
        }
        break;
    case eCHATMSG_TYPE::All: break;
    }
    role.send(MSG_CG_MSG_CHAT_RECEIVEERROR_G2C{});
}

// Once a world second, on the first seeded role's tick: now and then one that seems online says something.
void chatter(Role& role, const Tick&) {
    if (!role.isPopulation() || !role.world.settings.liveWorld) return;
    World& world = role.world;
    Chatter& state = world.state<Chatter>();
    const int64_t now = world.now();
    if (state.checkedAt == now) return;
    state.checkedAt = now;
    if (state.nextAt == 0) state.nextAt = now + kFirstChatterAfter;
    if (now < state.nextAt) return;
    state.nextAt = now + kChatterAtLeast + state.random.below(kChatterSpread);
    std::vector<Role*> speakers;
    for (Role* other : world.population()) {
        if (other->seemsOnline() && other->level >= kWorldChatLevel) speakers.push_back(other);
    }
    if (speakers.empty()) return;
    // One time in two, a speaker whose guild has a player online says it to the guild instead.
    std::vector<std::pair<Role*, std::vector<Role*>>> guildSpeakers;
    for (Role* speaker : speakers) {
        const FactionState* faction = factionOf(world, speaker->id);
        std::vector<Role*> listeners = faction ? membersOf(world, *faction) : std::vector<Role*>{};
        std::erase_if(listeners, [](const Role* member) { return !member->isOnline(); });
        if (std::ranges::any_of(listeners, [](const Role* member) { return !member->isPopulation(); }))
            guildSpeakers.emplace_back(speaker, std::move(listeners));
    }
    if (!guildSpeakers.empty() && state.random.below(2) == 0) {
        const auto& [speaker, listeners] =
            guildSpeakers[state.random.below(static_cast<uint32_t>(guildSpeakers.size()))];
        const auto line =
            lineOf(*speaker, eCHATMSG_TYPE::Faction, kGuildChatter[state.random.below(std::size(kGuildChatter))]);
        for (Role* listener : listeners) listener->send(line);
        return;
    }
    const Role& speaker = *speakers[state.random.below(static_cast<uint32_t>(speakers.size()))];
    toEveryoneOnline(world, lineOf(speaker, eCHATMSG_TYPE::World, kChatter[state.random.below(std::size(kChatter))]));
}

const Feature feature([](Registry& on) {
    on.request(chat);
    on.event(chatter);
});

}  // namespace
}  // namespace sandbox
