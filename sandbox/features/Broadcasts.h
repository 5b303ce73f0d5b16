#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sandbox {

// What the game masters broadcast to every role online. A periodic entry goes out as a marquee broadcast every
// `periodSeconds`; one with no period goes out once, as a notice, and leaves the list.
struct Broadcast {
    std::string text;
    uint16_t repeats = 1;
    uint32_t pauseMs = 0;
    uint32_t periodSeconds = 0;
    int64_t nextAt = 0;  // world time; 0 is at once

    void fields(auto& field) {
        field("text", text);
        field("repeats", repeats);
        field("pauseMs", pauseMs);
        field("periodSeconds", periodSeconds);
        field("nextAt", nextAt);
    }
};

struct Broadcasts {
    static constexpr const char* kName = "broadcasts";
    std::vector<Broadcast> entries;
    bool seeded = false;
    int64_t checkedAt = 0;
    void fields(auto& field) {
        field("entries", entries);
        field("seeded", seeded);
    }
};

}  // namespace sandbox
