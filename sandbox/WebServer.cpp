/*
 * Serves the HTTP side of the sandbox on the loopback address: a version text, update packages
 * from a directory, and two kinds of payment order. A thread of its own runs the listener, and
 * intercept() sees each request before the routes do, logging it and answering with a planned
 * fault if one is set for that path. The request log and the faults are shared between the
 * server's threads and callers, so both are used under m_mutex.
 */
#include "sandbox/WebServer.h"

#include <httplib.h>

#include <array>
#include <fstream>
#include <stdexcept>

#include "Core/FileIo.h"
#include "Model/Protocol/Version.h"

namespace sandbox {
namespace {

using httplib::Request;
using httplib::Response;
using namespace std::chrono_literals;

constexpr char kLoopback[] = "127.0.0.1";
constexpr char kResourcePath[] = "/vq/vq-resource/";
constexpr char kText[] = "text/plain";
constexpr size_t kWorkers = 2;
constexpr size_t kRequestsKept = 256;
constexpr size_t kChunkSize = 64 * 1024;
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

// Digits only: "600" passes, while "", "-1" and "1.5" do not. serveVivoOrder relies on this, as it
// pastes the values into JSON without escaping.
bool isNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Order 42 with amount 600 gives {"accessKey":"sandbox-600","orderNumber":"V42"}.
void serveVivoOrder(const Request& request, Response& response) {
    const std::string order = request.get_param_value("cpOrderNumber");
    const std::string amount = request.get_param_value("orderAmount");
    if (!isNumber(order) || !isNumber(amount)) {
        response.status = kBadRequest;
        return;
    }
    response.set_content(R"({"accessKey":"sandbox-)" + amount + R"(","orderNumber":"V)" + order + "\"}",
                         "application/json");
}

// Builds a string of quoted fields in a fixed order, whatever their order in the request. With
// &subject=a%20b&body=x&total_fee=6 in the target, the reply is partner="sandbox"&subject="a
// b"&body="x"&total_fee="6". The search includes the "&", so a field that comes directly after the
// "?" is not found and the answer is 400.
void serveAlipayOrder(const Request& request, Response& response) {
    std::string order = "partner=\"sandbox\"";
    for (const char* key : {"subject", "body", "total_fee"}) {
        // The library's own parser ends a value at the next "=", and the body is full of them.
        const std::string field = std::string("&") + key + '=';
        const size_t found = request.target.find(field);
        if (found == std::string::npos) {
            response.status = kBadRequest;
            return;
        }
        const size_t start = found + field.size();
        // For the last value find() returns npos, and substr() cuts the huge length down to the
        // end of the text. The `false` below keeps a "+" as it is instead of making it a space.
        const std::string value = request.target.substr(start, request.target.find('&', start) - start);
        order += field + '"' + httplib::detail::decode_url(value, false) + '"';
    }
    response.set_content(order, kText);
}

void serveFault(const WebServer::Fault& fault, Response& response) {
    using Ending = WebServer::Fault::Ending;
    response.status = fault.status;
    if (!fault.location.empty()) response.set_header("Location", fault.location);
    if (fault.ending == Ending::Whole) {
        response.set_content(fault.body, kText);
        return;
    }
    // Promises twice the bytes it has, so the client is left waiting for the second half: a body
    // of 100 bytes is announced as 200. After the first write, Stalled keeps the connection open
    // without data for as long as the client stays, and the other ending breaks it off. The fault
    // is captured by value, since the provider runs after the caller's copy is gone.
    response.set_content_provider(fault.body.size() * 2, kText,
                                  [fault](size_t offset, size_t, httplib::DataSink& sink) {
                                      if (offset == 0) return sink.write(fault.body.data(), fault.body.size());
                                      std::this_thread::sleep_for(10ms);
                                      return fault.ending == Ending::Stalled && sink.is_writable();
                                  });
}

}  // namespace

WebServer::WebServer(uint16_t port, std::filesystem::path updateDirectory)
    : m_updateDirectory(std::move(updateDirectory)), m_server(std::make_unique<httplib::Server>()) {
    using Handled = httplib::Server::HandlerResponse;
    // With two workers, one stalled reply still leaves a thread for other requests. One request
    // per connection keeps an idle client from holding a worker.
    m_server->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    m_server->set_keep_alive_max_count(1);
    // The default would let two sandboxes share a port.
    m_server->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    m_server->set_pre_routing_handler([this](const Request& request, Response& response) {
        return intercept(request, response) ? Handled::Handled : Handled::Unhandled;
    });
    m_server->Get(kResourcePath, [this](const Request&, Response& response) { serveVersion(response); });
    // Appended rather than joined with +, which GCC 12 wrongly warns overflows a temporary string's short buffer.
    m_server->Get(std::string(kResourcePath).append(R"(([\w.-]{1,100}\.zip))"),
                  [this](const Request& request, Response& response) { servePackage(request.matches[1], response); });
    m_server->Post("/vq/pay/vivo/vivo_orderinfo.php", serveVivoOrder);
    m_server->Get("/vq/pay/alipay/order.php", serveAlipayOrder);

    // Port 0 lets the system choose a free one; either way a failure ends up as -1.
    const int bound = port == 0                                 ? m_server->bind_to_any_port(kLoopback)
                      : m_server->bind_to_port(kLoopback, port) ? port
                                                                : -1;
    if (bound < 0) throw std::runtime_error("cannot listen for HTTP on port " + std::to_string(port));
    m_port = static_cast<uint16_t>(bound);
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Until it runs, the server would miss a stop.
    while (!m_server->is_running()) std::this_thread::yield();
}

// The listener must have returned before the members that its handlers use are destroyed, and
// destroying a thread that was not joined would end the program.
WebServer::~WebServer() {
    m_server->stop();
    m_thread.join();
}

std::string WebServer::packageUrl(const std::string& fileName) const {
    std::string url = "http://";  // appended for the same reason as the package route
    url.append(kLoopback).append(":").append(std::to_string(m_port)).append(kResourcePath).append(fileName);
    return url;
}

// The version is what follows the last underscore of the name: "a_b_1.2.3.zip" is read as "1.2.3".
// Other names are skipped. If the directory cannot be opened the loop does not run, and the result
// is a default package.
ResourcePackage WebServer::newestPackage() const {
    ResourcePackage newest;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(m_updateDirectory, error)) {
        const std::string stem = file.path().stem();
        const size_t underscore = stem.rfind('_');
        if (file.path().extension() != ".zip" || underscore == std::string::npos) continue;
        const uint32_t version = global::VersionString2VersionID(stem.substr(underscore + 1));
        if (version > newest.version) newest = {version, packageUrl(file.path().filename())};
    }
    return newest;
}

// Returns a copy, because the server's threads may append to the log as soon as the lock is
// released.
std::vector<std::string> WebServer::requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

// The path is matched without its query. A second fault for the same path replaces one that has
// not been used yet.
void WebServer::failOnce(const std::string& path, Fault fault) {
    const std::lock_guard lock(m_mutex);
    m_faults[path] = std::move(fault);
}

bool WebServer::intercept(const Request& request, Response& response) {
    const std::lock_guard lock(m_mutex);
    // The oldest entry makes room, so the log holds at most the last 256 requests.
    if (m_requests.size() == kRequestsKept) m_requests.erase(m_requests.begin());
    m_requests.push_back(request.method + ' ' + request.target);
    // Extracting takes the fault out of the map, so the next request for that path is served
    // normally.
    const auto fault = m_faults.extract(request.path);
    if (fault) serveFault(fault.mapped(), response);
    return !fault.empty();
}

// Without the file the text is empty, which a fresh install takes for "nothing new".
void WebServer::serveVersion(Response& response) const {
    const std::string text = engine::readWholeFile(m_updateDirectory / "version.txt").value_or("");
    response.status = kOk;
    // Only the first line is sent; without a line break find() gives npos and the whole text goes.
    response.set_content(text.substr(0, text.find('\n')), kText);
}

void WebServer::servePackage(const std::string& fileName, Response& response) const {
    std::error_code error;
    const size_t size = std::filesystem::file_size(m_updateDirectory / fileName, error);
    // An empty package counts as missing.
    if (error || size == 0) {
        response.status = kNotFound;
        return;
    }
    // The provider runs after this function has returned, so the stream is shared with it to stay
    // open until the reply is done.
    const auto file = std::make_shared<std::ifstream>(m_updateDirectory / fileName, std::ios::binary);
    response.set_content_provider(
        size, "application/zip", [file](size_t offset, size_t length, httplib::DataSink& sink) {
            std::array<char, kChunkSize> chunk;
            // At most 64 KiB go per call, and the library asks again for the rest: 150000 bytes
            // leave as 65536, 65536 and 18928. Seeking each time follows the offset asked for, and
            // a short read returns false, which ends the reply.
            length = std::min(length, chunk.size());
            file->seekg(static_cast<std::streamoff>(offset));
            return file->read(chunk.data(), static_cast<std::streamsize>(length)) && sink.write(chunk.data(), length);
        });
}

}  // namespace sandbox
