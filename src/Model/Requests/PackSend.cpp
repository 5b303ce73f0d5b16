#include "Model/Requests/Sending.h"
#include "Network/NetManager.h"

PackSend* PackSend::singleton() {
    static PackSend instance;
    return &instance;
}

uint32_t OwnRoleId() {
    // TODO(wiring): Player::GetRoleID
    return 0;
}

uint16_t PackSend::GetServerSerialNumber() {
    // TODO(wiring): GameController::OnLoadServer
    return 0;
}

bool PackSend::_SendPacket2GameServer(std::span<const uint8_t> body) {
    const bool sent = NetManager::singleton()->SendPacket2GameServer(body);
    // TODO(wiring): when not sent and GuiMgr::getIsEnterGameWorld, show the tip of message 90002 for 2.5 s
    return sent;
}

bool PackSend::_SendPacket2LoginServer(std::span<const uint8_t> body) {
    return NetManager::singleton()->SendPacket2LoginServer(body);
}
