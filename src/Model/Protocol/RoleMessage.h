#pragma once

#include "Model/Protocol/Message.h"

// In every request, `roleId` is the sender's own role and `serial` the number of its game server.

// A request that begins by saying who sends it.
template <MsgCategory Category, uint8_t Protocol>
struct [[gnu::packed]] RoleMessage : Message<Category, Protocol> {
    uint32_t roleId = 0;
    uint16_t serial = 0;
};

// The same for the world server's faction requests.
template <uint8_t Protocol>
struct [[gnu::packed]] WorldFactionMessage : Message<MsgCategory::WorldFaction, Protocol> {
    Padding<4> unused;
    uint32_t roleId = 0;
    uint16_t serial = 0;
};
