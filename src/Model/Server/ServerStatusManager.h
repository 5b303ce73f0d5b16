#pragma once

#include <vector>

#include "Common/Singleton.h"
#include "Model/Protocol/RoleRecords.h"
#include "Network/NetObserver.h"

enum class eEXPLOR_STATUS_TYPE { Idle = 0, NoNetwork = 1, ConnectFailed = 2, Connected = 3 };

// The game servers that the login server reports as running, and the background connect that asks for them.
class ServerStatusManager : public Singleton<ServerStatusManager>, public NetObserver {
public:
    void AsynchExplorStatus();
    void OnConnectLoginServer(bool connected) override;
    // Once a frame: winds up a finished query.
    void Update();
    eEXPLOR_STATUS_TYPE GetExplorStatus() const { return m_state; }
    void SetExplorStatus(eEXPLOR_STATUS_TYPE state) { m_state = state; }

    // Adds to what earlier replies reported.
    void SerializeInfo(std::span<const _tagCLIENT_SERVER_STATUS_PACKET> packets);
    bool IsExistServer(uint32_t serverId) const;
    bool IsNewArea(uint32_t /*serverId*/) const { return false; }
    // The status text of the server list.
    std::string FindServerStatus(uint32_t serverId) const;

private:
    std::vector<_tagCLIENT_SERVER_STATUS_PACKET> m_servers;
    eEXPLOR_STATUS_TYPE m_state = eEXPLOR_STATUS_TYPE::Idle;
};
