/*
 * Passes calls on to the handler while there is one; before Init and after Shutdown they do
 * nothing and return 0 or an empty list.
 */
#include "Network/Socket/NetWorkService.h"

bool NetWorkService::Init(const tagIOHANDLER_DESC& description) {
    m_handler = std::make_unique<IoHandler>(description);
    // Dropping the handler also stops whichever threads did start.
    if (!m_handler->Init()) Shutdown();
    return m_handler != nullptr;
}

unsigned NetWorkService::Connect(NetworkObject* peer, const std::string& address, uint16_t port) {
    return peer && m_handler ? m_handler->Connect(peer, address, port) : 0;
}

void NetWorkService::Update() {
    if (m_handler) m_handler->Update();
}

std::vector<LinkState> NetWorkService::GetLinks() const {
    return m_handler ? m_handler->GetLinks() : std::vector<LinkState>();
}
