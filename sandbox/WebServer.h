#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sandbox/Options.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace sandbox {

// The update packages, the version text and the two order pages, on loopback. It has threads of its own, because
// the client blocks while it asks for the version. Any thread may call.
class WebServer {
public:
    // A reply that takes the place of a page's own.
    struct Fault {
        enum class Ending { Whole, Cut, Stalled };  // the last two promise more than the body

        int status = 200;
        std::string body{};
        Ending ending = Ending::Whole;
        std::string location{};
    };

    // Listens at once; port 0 takes any. Throws when the port is taken. The directory holds the ".zip" packages and
    // "version.txt", the version of "update.zip". It need not exist.
    WebServer(uint16_t port, std::filesystem::path updateDirectory);
    ~WebServer();

    uint16_t port() const { return m_port; }
    std::string packageUrl(const std::string& fileName) const;
    // Among those named "<name>_<a.b.c.d>.zip"; version 0 when there is none.
    ResourcePackage newestPackage() const;

    // For tests.

    // The latest requests, each as "GET /path?query".
    std::vector<std::string> requests() const;
    // Spoils the next request for a path.
    void failOnce(const std::string& path, Fault fault);

private:
    bool intercept(const httplib::Request& request, httplib::Response& response);
    void serveVersion(httplib::Response& response) const;
    void servePackage(const std::string& fileName, httplib::Response& response) const;

    const std::filesystem::path m_updateDirectory;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::map<std::string, Fault> m_faults;
    std::unique_ptr<httplib::Server> m_server;
    uint16_t m_port = 0;
    std::thread m_thread;
};

}  // namespace sandbox
