#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

namespace engine {

/// The status of a transfer that did not run to its end. It is not 0, which callers may take for success.
inline constexpr int kHttpFailed = -1;

constexpr bool isHttpSuccess(int status) {
    return status >= 200 && status < 300;
}

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url;  // http or https only, also after a redirect
    Method method = Method::Get;
    std::string tag{};
    std::chrono::seconds connectTimeout{10};
    std::chrono::seconds totalTimeout{30};  // with 0, only a stalled transfer is given up
};

struct HttpResponse {
    int status = kHttpFailed;
    std::string body;
    std::string tag;
};

/// Takes the next piece of the body; false abandons the transfer.
using HttpSink = std::function<bool(std::string_view piece)>;
/// The total is 0 while it is unknown.
using HttpProgress = std::function<void(int64_t total, int64_t received)>;

/// Streams the body to the sink and gives the status. Blocks; safe on any thread; a stop request ends it promptly.
int httpTransfer(const HttpRequest& request, const HttpSink& sink, const HttpProgress& progress, std::stop_token stop);

/// The same for a short reply, held in memory. One of more than a megabyte fails.
HttpResponse httpFetch(const HttpRequest& request, std::stop_token stop = {});

std::string percentEncode(std::string_view text);

}  // namespace engine
