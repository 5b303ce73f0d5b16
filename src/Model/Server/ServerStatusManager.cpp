/*
 * Connects to the login server in the background and answers which game servers are running.
 * AsynchExplorStatus starts the query, OnConnectLoginServer records the outcome, and the next
 * Update unregisters the observer and returns to Idle. The list filled by SerializeInfo outlives
 * the query.
 */
#include "Model/Server/ServerStatusManager.h"

#include "Common/Msg.h"
#include "Controller/GameController.h"
#include "Data/ParserManager.h"
#include "Network/NetManager.h"

using enum eEXPLOR_STATUS_TYPE;

void ServerStatusManager::AsynchExplorStatus() {
    if (!GameController::singleton()->networkReachability(false)) {
        m_state = NoNetwork;
        return;
    }
    m_state = Idle;
    // Registered before connecting, so that a result reported during the call is not missed.
    NetManager::singleton()->RegisterNetObserver(this);
    if (!NetManager::singleton()->Connect2LoginServer()) m_state = ConnectFailed;
}

void ServerStatusManager::OnConnectLoginServer(bool connected) {
    m_state = connected ? Connected : ConnectFailed;
}

void ServerStatusManager::Update() {
    if (m_state == ConnectFailed || m_state == Connected) NetManager::singleton()->UnregisterNetObserver(this);
    // An outcome can be read only until this reset, so callers have to poll GetExplorStatus before
    // the next Update.
    m_state = Idle;
}

void ServerStatusManager::SerializeInfo(std::span<const _tagCLIENT_SERVER_STATUS_PACKET> packets) {
    m_servers.insert(m_servers.end(), packets.begin(), packets.end());
}

bool ServerStatusManager::IsExistServer(uint32_t serverId) const {
    return std::any_of(m_servers.begin(), m_servers.end(),
                       [serverId](const auto& server) { return server.serverId == serverId; });
}

std::string ServerStatusManager::FindServerStatus(uint32_t serverId) const {
    if (!IsExistServer(serverId)) return GetMSG(Msg::kServerMaintenance);
    const ParserManager* tables = ParserManager::singleton();
    const auto* row = tables->Get_RES_SERVER_LIST_Data(serverId);
    // A listed server without a table row, or whose message id has no entry, shows as busy.
    return GetMSG(row && tables->Get_RES_MESSAGEINFO_Data(row->statusMessageId) ? row->statusMessageId
                                                                                : Msg::kServerBusy);
}
