/*
 * Forwards a peer's calls to its current session and gives a neutral answer when it has none.
 */
#include "Network/Socket/NetworkObject.h"

#include "Network/Socket/Session.h"

NetworkObject::~NetworkObject() {
    // Unbinding takes the session out of the list, which is what ends the loop. Removing only
    // marks it; the handler closes the socket later.
    while (Session* session = GetSession()) {
        session->Remove();
        session->UnbindNetworkObject();
    }
}

bool NetworkObject::Send(std::span<const uint8_t> body, bool compressed) {
    Session* session = GetSession();
    return session && !session->IsClosing() && session->Send(body, compressed);
}

bool NetworkObject::Disconnect(bool graceful) {
    Session* session = GetSession();
    if (session) session->Disconnect(graceful);
    return session != nullptr;
}

std::string NetworkObject::GetIP() const {
    const Session* session = GetSession();
    return session ? session->GetIP() : "0.0.0.0";
}

bool NetworkObject::IsActive() const {
    const Session* session = GetSession();
    return session && session->IsActive();
}
