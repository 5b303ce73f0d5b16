#pragma once

#include "Model/Protocol/MessageBuilder.h"

namespace sandbox {

class Role;

enum class Service { Login, Game };

// One client's line to one of the two servers.
class Connection {
public:
    explicit Connection(Service to) : service(to) {}
    virtual ~Connection() = default;

    // Does nothing once the line is closing.
    virtual void send(ByteView body) = 0;
    template <WireMessage T>
    void send(const T& message) {
        send(BytesOf(message));
    }
    // A message and the records that follow it; fills in the message's `count`.
    template <WireMessage T, class Records>
    void sendList(T message, const Records& records) {
        message.count = static_cast<decltype(message.count)>(std::size(records));
        send(MessageBuilder(message).AppendAll(records).Bytes());
    }

    // Ends the line once what was sent has left.
    virtual void close() = 0;
    // Ends the line at once.
    virtual void cut() = 0;

    const Service service;
    uint16_t clientPort = 0;
    // Frame headers included. Queued bytes count whether or not they have left.
    uint64_t bytesReceived = 0;
    uint64_t bytesQueued = 0;
    // On a game line: set by the handshake, and by entering the world.
    uint32_t accountId = 0;
    uint16_t server = 0;
    Role* role = nullptr;
};

}  // namespace sandbox
