#include "tests/fuzz/Reach.h"

#include <sanitizer/common_interface_defs.h>

#include <array>
#include <map>
#include <optional>
#include <set>

#include "Network/PacketHandler.h"

class GameUILayer;

extern "C" void* __real__Z10FindScreenPKv(const void* key);

namespace fuzzing {
namespace {

struct Lookup {
    bool found = false;
    const void* caller = nullptr;  // the first place that looked, to name a screen that has no name
};

struct Record {
    bool ran = false;
    std::map<const void*, Lookup> screens;
    std::set<const void*> openWhileRunning;  // of the screens that it looks up, or that a row opens
};

struct State {
    std::optional<MsgKey> running;
    bool refused = false;
    // Of the running handler: the screens that it looked up in vain, and those that it made. A screen that it made
    // was looked up by its opening, which makes one only where none is open: that is no test of an open screen.
    std::map<const void*, const void*> missed;
    std::set<const void*> made;
    std::vector<const void*> open;  // as it began
    std::set<const void*> watched;
    std::map<MsgKey, Record> records;
    std::map<const void*, std::string> names;
};

State& state() {
    static State instance;
    return instance;
}

// The screen's class from the function that looked it up, such as "GuiMgr::Find<ArenaView>()".
std::string NameFromCaller(const void* caller) {
    std::array<char, 512> function{};
    __sanitizer_symbolize_pc(const_cast<void*>(caller), "%f", function.data(), function.size());
    const std::string name(function.data());
    const size_t open = name.find('<');
    if (open == std::string::npos) return "a screen looked up in " + name;
    const size_t end = name.find_first_of(",>", open + 1);
    return name.substr(open + 1, end - open - 1);
}

}  // namespace

void Reach::Begin(ByteView body) {
    if (body.size() < sizeof(MSG_BASE)) return;
    State& now = state();
    now.running = KeyOf(body);
    now.refused = false;
    now.missed.clear();
    now.made.clear();
    now.open.clear();
    for (const void* screen : now.watched)
        if (__real__Z10FindScreenPKv(screen)) now.open.push_back(screen);
}

bool Reach::End() {
    State& now = state();
    const bool ran = now.running && !now.refused;
    if (ran) {
        Record& record = now.records[*now.running];
        record.ran = true;
        record.openWhileRunning.insert(now.open.begin(), now.open.end());
        for (const auto& [screen, caller] : now.missed) {
            if (now.made.contains(screen)) continue;
            now.watched.insert(screen);
            Lookup& lookup = record.screens[screen];
            if (!lookup.caller) lookup.caller = caller;
        }
    }
    now.running.reset();
    return ran;
}

std::map<const void*, std::vector<MsgKey>> Reach::Lookups() {
    std::map<const void*, std::vector<MsgKey>> lookups;
    for (const auto& [key, record] : state().records)
        for (const auto& entry : record.screens) lookups[entry.first].push_back(key);
    return lookups;
}

void Reach::Watch(const void* screen) {
    state().watched.insert(screen);
}

void Reach::Name(const void* screen, std::string name) {
    state().names.try_emplace(screen, std::move(name));
}

std::vector<std::string> Reach::Misses(const std::vector<MsgKey>& handlers) {
    std::vector<std::string> misses;
    for (const MsgKey key : handlers) {
        const auto record = state().records.find(key);
        if (record == state().records.end() || !record->second.ran) {
            misses.push_back(DescribeMsgKey(key) + " never ran");
            continue;
        }
        std::string closed;
        for (const auto& [screen, lookup] : record->second.screens) {
            if (lookup.found || record->second.openWhileRunning.contains(screen)) continue;
            const auto name = state().names.find(screen);
            closed += (closed.empty() ? "" : ", ") +
                      (name != state().names.end() ? name->second : NameFromCaller(lookup.caller));
        }
        if (!closed.empty()) misses.push_back(DescribeMsgKey(key) + " never ran with " + closed + " open");
    }
    return misses;
}

}  // namespace fuzzing

// The game's own functions, of which the linker hands these the calls from other files.
extern "C" void __real__Z14RememberScreenPKvP11GameUILayerPv(const void* key, GameUILayer* screen, void* typed);
extern "C" void __real__ZN13PacketHandler12LogWrongSizeESt4spanIKhLm18446744073709551615EE(ByteView body);

extern "C" void* __wrap__Z10FindScreenPKv(const void* key) {
    void* screen = __real__Z10FindScreenPKv(key);
    fuzzing::State& now = fuzzing::state();
    if (now.running && screen) {
        now.records[*now.running].screens[key].found = true;
    } else if (now.running) {
        now.missed.try_emplace(key, __builtin_return_address(0));
    }
    return screen;
}

extern "C" void __wrap__Z14RememberScreenPKvP11GameUILayerPv(const void* key, GameUILayer* screen, void* typed) {
    if (fuzzing::state().running) fuzzing::state().made.insert(key);
    __real__Z14RememberScreenPKvP11GameUILayerPv(key, screen, typed);
}

extern "C" void __wrap__ZN13PacketHandler12LogWrongSizeESt4spanIKhLm18446744073709551615EE(ByteView body) {
    fuzzing::state().refused = true;
    __real__ZN13PacketHandler12LogWrongSizeESt4spanIKhLm18446744073709551615EE(body);
}
