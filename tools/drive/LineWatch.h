#pragma once

#include <cstdint>
#include <set>

namespace sandbox {
class Sandbox;
}

namespace drive {

/// Tells from both ends' byte counters whether anything is under way between the client and an in-process sandbox.
class LineWatch {
public:
    /// Serves until every connect has its result, and every byte and every close has reached the other side. What has
    /// arrived is then delivered by the client's next frame. False when that does not happen in real time.
    bool settle(sandbox::Sandbox& server);

private:
    bool isSettled(const sandbox::Sandbox& server);

    /// The server's and the client's port of each line that the client has had and the server still has.
    std::set<std::pair<uint16_t, uint16_t>> m_known;
};

}  // namespace drive
