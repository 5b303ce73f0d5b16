// The game masters' broadcasts: the list in the world's state, sent to every role online when each is due.

#include "sandbox/features/Broadcasts.h"

#include "Model/Protocol/Gm.h"
#include "Model/Protocol/Tips.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

// Keeps a timed list of messages in the world's state and sends each one to the roles online when
// its time comes. `seedList` fills the list at the start of a live world, and `sendDue` walks it
// on the roles' ticks, repeating periodic entries and dropping the others once sent.
constexpr uint32_t kHour = 3600;

// The list that a new world that is played on starts with.
const Broadcast kStandingList[] = {
    {.text = "Welcome to Melquin! Be kind to each other in the world chat.",
     .repeats = 2,
     .pauseMs = 3000,
     .periodSeconds = 2 * kHour},
    {.text = "Invite your friends: stamina gifts and friend copies are better together.",
     .repeats = 1,
     .pauseMs = 0,
     .periodSeconds = 3 * kHour},
};

void toEveryoneOnline(World& world, ByteView message) {
    for (Role* listener : world.roles()) {
        if (listener->isOnline()) listener->send(message);
    }
}

void sendBroadcast(World& world, uint32_t id, const Broadcast& entry) {
    MSG_CG_GM_DEFINE_SYSMSG_G2C message;
    message.id = id;
    message.serial = 1;
    message.repeats = entry.repeats;
    message.pauseMs = entry.pauseMs;
    message.text = entry.text;
    toEveryoneOnline(world, BytesOf(message));
}

void sendNotice(World& world, const std::string& text) {
    // The text's size leaves out its terminator, so the closing zero is added by hand.
    const MessageBuilder message =
        MessageBuilder(MSG_CG_SYSTEMMSG_G2C{})
            .AppendBytes(ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size()))
            .Append('\0');
    toEveryoneOnline(world, message.Bytes());
}

void seedList(World& world) {
    Broadcasts& list = world.state<Broadcasts>();
    // A world that is not live returns before the mark is set. The mark decides, not an empty
    // list, so a list emptied later is not filled again.
    if (!world.settings.liveWorld || std::exchange(list.seeded, true)) return;
    for (Broadcast entry : kStandingList) {
        // The first sending waits a full period: from world time 1000, a two-hour entry is due at
        // 8200.
        entry.nextAt = world.now() + entry.periodSeconds;
        list.entries.push_back(entry);
    }
}

// Once a world second, on whichever role ticks first.
void sendDue(Role& role, const Tick&) {
    World& world = role.world;
    Broadcasts& list = world.state<Broadcasts>();
    const int64_t now = world.now();
    // Every role's tick comes here, but only the first in a given second walks the list.
    if (list.checkedAt == now) return;
    list.checkedAt = now;
    for (size_t index = 0; index < list.entries.size();) {
        Broadcast& entry = list.entries[index];
        if (entry.nextAt > now) {
            ++index;
            continue;
        }
        if (entry.periodSeconds == 0) {
            // Copied because erasing ends the life of `entry`. The next entry slides into this
            // index, so the index stays put.
            const std::string text = entry.text;
            list.entries.erase(list.entries.begin() + static_cast<std::ptrdiff_t>(index));
            sendNotice(world, text);
            continue;
        }
        // Counted from now, so missed periods are not made up: an entry of 7200 due at 7200 but
        // seen at 20000 goes out once and is next due at 27200.
        entry.nextAt = now + entry.periodSeconds;
        sendBroadcast(world, static_cast<uint32_t>(index + 1), entry);
        ++index;
    }
}

const Feature feature([](Registry& on) {
    on.start(seedList);
    on.event(sendDue);
});

}  // namespace
}  // namespace sandbox
