#pragma once

#include <functional>
#include <list>
#include <thread>

#include "Services/HttpTransfer.h"

namespace engine {

/// Short requests that run in the background and are answered on the main thread, at the start of a step.
/// Destroying the client abandons those under way: their call-backs are never called.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// The call-back, and whatever it holds, stays on the main thread until the reply.
    void send(HttpRequest request, Callback onReply);
    bool isBusy() const { return !m_transfers.empty(); }

private:
    struct Transfer {
        Callback onReply;
        std::jthread worker;
    };

    std::list<Transfer> m_transfers;
};

}  // namespace engine
