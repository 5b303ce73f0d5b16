/*
 * Runs each request on its own thread and posts the reply to the main thread, where the transfer
 * is erased and its call-back run.
 */
#include "Services/HttpClient.h"

#include "Scene/Stage.h"

namespace engine {

void HttpClient::send(HttpRequest request, Callback onReply) {
    const auto transfer = m_transfers.insert(m_transfers.end(), {std::move(onReply), {}});
    transfer->worker = std::jthread([this, transfer, request = std::move(request)](std::stop_token stop) {
        Stage::post([this, transfer, stop, response = httpFetch(request, stop)] {
            if (stop.stop_requested()) return;  // the client is gone
            // Moved out first, because erasing destroys the transfer and joins its thread.
            const Callback onReply = std::move(transfer->onReply);
            m_transfers.erase(transfer);
            onReply(response);
        });
    });
}

}  // namespace engine
