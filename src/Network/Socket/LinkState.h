#pragma once

#include <cstdint>

// Where one connection stands, for whoever must know that nothing is in flight.
struct LinkState {
    enum class Phase {
        Connecting,
        AwaitingUpdate,  // connected, refused or ended: the next update tells the peer
        Open,
    };

    Phase phase = Phase::Connecting;
    uint16_t localPort = 0;
    uint16_t serverPort = 0;
    uint64_t bytesQueued = 0;    // handed over for sending, sent or not
    uint64_t bytesReceived = 0;  // read from the socket, delivered or not
};
