#pragma once

#include <cstdint>

// What keeps apart the save files of the roles that play on one device.
struct SaveOwner {
    static SaveOwner Current();

    uint32_t accountId;
    uint32_t server;
    uint32_t roleId;
};
