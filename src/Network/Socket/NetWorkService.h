#pragma once

#include "Network/Socket/IoHandler.h"

// The socket library's front. Three threads connect sockets and move bytes between them and their rings; peers hear
// of it only on the main thread, during Update.
class NetWorkService {
public:
    bool Init(const tagIOHANDLER_DESC& description);
    // Stops the threads and closes every connection, telling the peers of those that were open.
    void Shutdown() { m_handler.reset(); }

    // Starts connecting the peer to a dotted IPv4 address, unless it has a connection that is not closing.
    // Returns the session's index, or 0 when none is free.
    unsigned Connect(NetworkObject* peer, const std::string& address, uint16_t port);
    // Delivers messages, then connect results, then disconnects.
    void Update();

    std::vector<LinkState> GetLinks() const;

private:
    std::unique_ptr<IoHandler> m_handler;
};
