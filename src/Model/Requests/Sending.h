#pragma once

// What the request builders in this folder share.

#include "Model/Protocol/Message.h"
#include "Model/Requests/PackSend.h"

uint32_t OwnRoleId();
WireArray<uint32_t, 5> HeroIdsOf(TEAM_TYPE teamType);

// Each is the message that names the reason to analytics.
enum class ItemChange : uint32_t { Bought = 11183, Sold = 11186, Used = 11187 };
// Reports nothing about an item that the tables lack.
void ReportItemChange(ItemChange change, uint32_t itemId, uint32_t count);

template <WireMessage T>
void SendToLogin(const T& request) {
    PackSend::singleton()->_SendPacket2LoginServer(BytesOf(request));
}

// False when the line to the game server is down.
template <WireMessage T>
bool SendToGame(const T& request) {
    return PackSend::singleton()->_SendPacket2GameServer(BytesOf(request));
}

// For a request that must reach the server even when the line breaks under it: kept, then sent. The next entry into
// the world on a rebuilt connection sends it once more, unless its reply came first.
void SendKeptToGame(ByteView request);
template <WireMessage T>
void SendKeptToGame(const T& request) {
    SendKeptToGame(BytesOf(request));
}

// Sends to the game server with the request's `roleId` and `serial` filled in, whichever of them it has.
template <WireMessage T>
void SendAsRole(T request) {
    if constexpr (requires { request.roleId; }) request.roleId = OwnRoleId();
    if constexpr (requires { request.serial; }) request.serial = PackSend::GetServerSerialNumber();
    SendToGame(request);
}
