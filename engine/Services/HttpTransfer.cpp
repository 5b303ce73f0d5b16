/*
 * Runs HTTP transfers through libcurl on the calling thread. httpTransfer() makes a handle,
 * configure() sets it up and perform() drives it until it ends or a stop is requested, while the
 * body goes to the sink piece by piece. httpFetch() builds on this with a sink that gathers the
 * body up to a limit.
 */
#include "Services/HttpTransfer.h"

#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

constexpr size_t kMaxReplySize = 1 << 20;
constexpr long kMaxRedirects = 5;
constexpr long kStallSeconds = 30;
constexpr int kPollMilliseconds = 1000;
constexpr char kProtocols[] = "http,https";

// A result other than the size makes curl abandon the transfer with an error.
size_t onData(char* data, size_t, size_t size, void* sink) {
    return (*static_cast<const HttpSink*>(sink))({data, size}) ? size : 0;
}

int onProgress(void* progress, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    (*static_cast<const HttpProgress*>(progress))(total, received);
    // Another value would abort the transfer.
    return 0;
}

// The handle keeps pointers to the sink and the progress call-back, so both must outlive the
// transfer.
void configure(CURL* easy, const HttpRequest& request, const HttpSink& sink, const HttpProgress& progress) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps curl from using signals for time-outs, which do not suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.totalTimeout.count()));
    // Together with the next option: less than one byte a second for 30 seconds counts as stalled.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    // A proxy named in the environment cannot reach this machine's loopback.
    if (request.url.starts_with("http://127.")) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // Setting the fields is what makes curl send a POST.
    if (request.method == HttpRequest::Method::Post) curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
    if (progress) {
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &progress);
    }
}

// Uses the multi interface, whose wait a stop request can interrupt.
bool perform(CURL* easy, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return false;
    // Declared after the multi handle and so destroyed before it. Its destructor waits for a
    // running call-back, so no wake-up reaches a freed handle.
    const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });

    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);

    int remaining = 0;
    // Read before the handle is removed, which would drop the message. A transfer stopped midway
    // has none and counts as incomplete; one answered with 404 is complete.
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &remaining);
    const bool complete = outcome && outcome->msg == CURLMSG_DONE && outcome->data.result == CURLE_OK;
    curl_multi_remove_handle(multi.get(), easy);
    return complete;
}

}  // namespace

int httpTransfer(const HttpRequest& request, const HttpSink& sink, const HttpProgress& progress, std::stop_token stop) {
    // Initialised once by the first caller, while others wait for it.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(ready ? curl_easy_init() : nullptr,
                                                                   curl_easy_cleanup);
    if (!easy) return kHttpFailed;
    configure(easy.get(), request, sink, progress);

    long status = 0;
    if (perform(easy.get(), stop)) curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return status > 0 ? static_cast<int>(status) : kHttpFailed;
}

HttpResponse httpFetch(const HttpRequest& request, std::stop_token stop) {
    HttpResponse response;
    response.tag = request.tag;
    const auto append = [&response](std::string_view piece) {
        response.body += piece;
        // 1048576 bytes pass; one more ends the transfer.
        return response.body.size() <= kMaxReplySize;
    };
    response.status = httpTransfer(request, append, {}, std::move(stop));
    // A failed reply carries no partial body.
    if (response.status == kHttpFailed) response.body.clear();
    return response;
}

std::string percentEncode(std::string_view text) {
    // curl takes a length of 0 as a request to measure the text itself, which needs a final null
    // that a view may not have.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

}  // namespace engine
