#pragma once

#include <cstdint>
#include <string>

// What payments and role reports tell the outside about the player, gathered in one place.
struct RoleFacts {
    static RoleFacts Current();

    uint32_t accountId = 0;
    std::string accountName;
    uint16_t accountChannel = 0;  // where the account was registered
    int channel = 0;              // where this copy came from
    uint32_t server = 0;
    std::string serverName;

    uint32_t roleId = 0;
    std::string roleName;
    int level = 0;
    int vip = 0;
    int64_t diamonds = 0;
};
