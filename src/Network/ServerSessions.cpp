/*
 * Connects the sockets' call-backs to the rest of the client: received bodies go to PacketHandler,
 * connect results to NetManager, and the remaining events to the log.
 */
#include "Network/ServerSessions.h"

#include "Core/Log.h"
#include "Network/NetManager.h"
#include "Network/PacketHandler.h"

using engine::logInfo;
using engine::logWarning;

void LoginServerSession::OnDisconnect() {
    logInfo("LoginServer OnDisconnect");
}

void LoginServerSession::OnRecv(std::span<const uint8_t> body) {
    PacketHandler::singleton()->ParsePacket_CL(body);
}

void LoginServerSession::OnConnect(bool success, unsigned /*sessionIndex*/) {
    NetManager::singleton()->OnConnect(success, this);
}

void LoginServerSession::OnLogString(const char* text) {
    logWarning("LoginServer %s", text);
}

void GameServerSession::OnDisconnect() {
    logInfo("GameServerSession OnDisconnect");
}

void GameServerSession::OnRecv(std::span<const uint8_t> body) {
    PacketHandler::singleton()->ParsePacket_CG(body);
}

// When the connect failed, NetManager destroys this session before the call returns, so no code
// that touches the object may follow it.
void GameServerSession::OnConnect(bool success, unsigned /*sessionIndex*/) {
    NetManager::singleton()->OnConnect(success, this);
}

void GameServerSession::OnLogString(const char* text) {
    logWarning("GameServer %s", text);
}
