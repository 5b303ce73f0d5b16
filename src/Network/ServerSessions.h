/*
 * Declares the two kinds of session, which differ in the server type they report. NetManager
 * chooses by that type whether a session is one to promote and free, as for the game server, or
 * one to keep.
 */
#pragma once

#include "Network/Socket/NetworkObject.h"

class LoginServerSession final : public NetworkObject {
public:
    ServerType GetServerType() const override { return ServerType::Login; }
    void OnDisconnect() override;
    void OnRecv(std::span<const uint8_t> body) override;
    void OnConnect(bool success, unsigned sessionIndex) override;
    void OnLogString(const char* text) override;
};

class GameServerSession final : public NetworkObject {
public:
    ServerType GetServerType() const override { return ServerType::Game; }
    void OnDisconnect() override;
    void OnRecv(std::span<const uint8_t> body) override;
    void OnConnect(bool success, unsigned sessionIndex) override;
    void OnLogString(const char* text) override;
};
