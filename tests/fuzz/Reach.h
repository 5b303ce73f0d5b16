#pragma once

#include <map>
#include <string>
#include <vector>

#include "Model/Protocol/Message.h"

namespace fuzzing {

// Which screens each message's handler looks up, and whether it ran while each of them was open: found by its own
// lookup, or open as it began (a handler's way through can depend on what earlier messages left). The lookups and the
// refusals of a body of the wrong size are caught at the link (--wrap), so the game carries nothing for it.
class Reach {
public:
    // Around the dispatch of one body.
    static void Begin(ByteView body);
    // Whether the handler ran: false when there was none, or the body had the wrong size.
    static bool End();
    // Notes from now on whether that screen is open as each handler begins.
    static void Watch(const void* screen);
    // Names a screen by its lookup key, for the report.
    static void Name(const void* screen, std::string name);

    // Each screen that a handler has looked up so far, with the handlers that did.
    static std::map<const void*, std::vector<MsgKey>> Lookups();
    // A line for each of these handlers that never ran, or never ran with a screen that it looks up open.
    static std::vector<std::string> Misses(const std::vector<MsgKey>& handlers);
};

}  // namespace fuzzing
