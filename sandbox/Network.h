#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "sandbox/Connection.h"
#include "sandbox/Options.h"

namespace sandbox {

// Totals since the start, frame headers included.
struct Traffic {
    uint64_t bytesReceived = 0;
    uint64_t bytesSent = 0;  // handed to the operating system
    uint64_t linesAccepted = 0;
    uint64_t linesClosed = 0;

    bool operator==(const Traffic&) const = default;
};

// The event loop and the two listeners, on loopback only.
class Network {
public:
    struct Callbacks {
        std::function<void(const std::shared_ptr<Connection>&, ByteView body)> onMessage;
        std::function<void(Connection&)> onClosed;
    };

    // Throws when a port is taken.
    Network(uint16_t loginPort, uint16_t gamePort, const Settings& settings, Callbacks callbacks);
    ~Network();

    uint16_t port(Service service) const;
    const Traffic& traffic() const;
    std::vector<std::shared_ptr<Connection>> connections() const;

    // The next line to send a message of that kind sends half of its frame, then closes.
    void cutInside(MsgKey message);

    // Does all that can be done without waiting; returns whether there was anything.
    bool poll();
    // Serves for that long.
    void runFor(int milliseconds);

private:
    class Line;
    struct Loop;

    std::unique_ptr<Loop> m_loop;
};

}  // namespace sandbox
