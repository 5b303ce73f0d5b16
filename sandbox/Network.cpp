/*
 * Serves the login and game ports from one asio loop, which advances only inside poll() or
 * runFor(), so handlers run on the caller's thread. Each accepted socket becomes a Line: read()
 * splits its bytes into message bodies, answer() passes these to onMessage, send() frames replies
 * into m_queued, and write() moves them through m_writing to the socket. A line ends in cut(),
 * which closes the socket and posts the call to onClosed and the removal from the list.
 */
#include "sandbox/Network.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>

#include "Core/Log.h"
#include "Network/Wire/Frame.h"

#include <deque>
#include <optional>
#include <utility>

namespace sandbox {

using asio::ip::tcp;

namespace {

tcp::acceptor listenOn(asio::io_context& io, uint16_t port) {
    try {
        return {io, {asio::ip::address_v4::loopback(), port}};
    } catch (const std::system_error& error) {
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": " + error.code().message());
    }
}

}  // namespace

struct Network::Loop {
    Loop(uint16_t loginPort, uint16_t gamePort, const Settings& liveSettings, Callbacks handlers)
        : settings(liveSettings), callbacks(std::move(handlers)), login(listenOn(io, loginPort)),
          game(listenOn(io, gamePort)) {}

    tcp::acceptor& listener(Service service) { return service == Service::Login ? login : game; }
    void accept(Service service);

    // A reference, so changed settings apply to open lines at once; the Settings object must
    // outlive the network.
    const Settings& settings;
    Callbacks callbacks;
    // Declared before the acceptors, which are built on it and must be destroyed first.
    asio::io_context io{1};
    tcp::acceptor login;
    tcp::acceptor game;
    std::vector<std::shared_ptr<Connection>> lines;
    Traffic traffic;
    std::optional<MsgKey> cutInside;
};

class Network::Line : public Connection, public std::enable_shared_from_this<Line> {
public:
    Line(Loop& loop, Service to, tcp::socket socket) : Connection(to), m_loop(loop), m_socket(std::move(socket)) {
        std::error_code ignored;
        m_socket.set_option(tcp::no_delay(true), ignored);
        // If the client has already gone, the error is ignored and the port reads 0.
        clientPort = m_socket.remote_endpoint(ignored).port();
    }

    void read() {
        // The captured self keeps the line alive while the read is pending, even after it has left
        // the list.
        m_socket.async_read_some(asio::buffer(m_input), [this, self = shared_from_this()](auto error, size_t length) {
            if (error) return cut();
            m_loop.traffic.bytesReceived += length;
            bytesReceived += length;
            // Copied, since a body may wait in m_unanswered past the next read, which overwrites
            // m_input.
            const auto take = [&](ByteView body) { m_unanswered.emplace_back(body.begin(), body.end()); };
            if (!m_frames.Feed({m_input.data(), length}, take)) {
                engine::logWarning("sandbox: closing a line that sent a malformed frame");
                return cut();
            }
            answer();
            // If answering closed the socket, this read fails and its cut() returns without
            // effect.
            read();
        });
    }

    void send(ByteView body) override {
        if (m_closing) return;
        const bool always = m_loop.settings.compressEveryFrame;
        const size_t queuedBefore = m_queued.size();
        if (!AppendFrame(m_queued, body, always ? FrameCompression::Always : FrameCompression::WhenTooLarge)) {
            engine::logError("sandbox: a message of %zu bytes does not fit a frame", body.size());
        }
        const bool cutsInside = m_loop.cutInside == KeyOf(body);
        if (cutsInside) {
            m_loop.cutInside.reset();
            // Only the new frame is halved: with 100 bytes queued before it and a frame of 40, 120
            // remain.
            m_queued.resize(queuedBefore + (m_queued.size() - queuedBefore) / 2);
        }
        bytesQueued += m_queued.size() - queuedBefore;
        if (m_queued.size() > kMaxQueuedBytes) return cut();
        // A non-empty m_writing means a write is under way, and its handler will pick up m_queued.
        if (m_writing.empty()) write();
        // Has to follow write(): with m_writing still empty, close() would cut the line before the
        // half frame left.
        if (cutsInside) close();
    }

    void close() override {
        m_closing = true;
        // Otherwise write() cuts the line once both buffers are empty.
        if (m_writing.empty()) cut();
    }

    void cut() override {
        m_closing = true;
        // Closing the socket makes pending operations fail and call cut() again; this check keeps
        // onClosed to one call a line.
        if (!m_socket.is_open()) return;
        std::error_code ignored;
        m_socket.close(ignored);
        // Later, so that a handler's role never goes offline under it.
        asio::post(m_loop.io, [this, self = shared_from_this()] {
            m_loop.callbacks.onClosed(*this);
            std::erase(m_loop.lines, self);
            ++m_loop.traffic.linesClosed;
        });
    }

private:
    // Beyond this the client has stopped reading.
    static constexpr size_t kMaxQueuedBytes = 16 << 20;

    // In order; one at a time, when so set, once nothing is left to write.
    void answer() {
        const bool oneAtATime = m_loop.settings.oneRequestAtATime;
        // One at a time, the loop stops once a reply is queued, and write() calls back here when
        // all has left. Requests still waiting when the line closes are dropped.
        while (!m_unanswered.empty() && !m_closing && !(oneAtATime && isWriting())) {
            const std::vector<uint8_t> body = std::move(m_unanswered.front());
            m_unanswered.pop_front();
            m_loop.callbacks.onMessage(shared_from_this(), body);
        }
    }

    bool isWriting() const { return m_written < m_writing.size() || !m_queued.empty(); }

    // Sends one piece and calls itself again from the handler: 10 bytes with a limit of 4 leave as
    // 4, 4 and 2 if the socket takes each piece whole.
    void write() {
        if (m_written == m_writing.size()) {
            // Two buffers, because bytes being written must stay in place while send() may grow
            // and move m_queued.
            m_writing = std::exchange(m_queued, {});
            m_written = 0;
        }
        if (m_writing.empty()) {
            if (m_closing) return cut();
            // The answer may queue more to write, which that call writes.
            return answer();
        }
        const auto piece = asio::buffer(asio::buffer(m_writing) + m_written, m_loop.settings.maxBytesPerWrite);
        m_socket.async_write_some(piece, [this, self = shared_from_this()](auto error, size_t length) {
            if (error) return cut();
            m_loop.traffic.bytesSent += length;
            m_written += length;
            write();
        });
    }

    Loop& m_loop;
    tcp::socket m_socket;
    std::array<uint8_t, kMaxFrameSize> m_input{};
    FrameReader m_frames;
    std::deque<std::vector<uint8_t>> m_unanswered;
    std::vector<uint8_t> m_queued;
    std::vector<uint8_t> m_writing;
    size_t m_written = 0;
    bool m_closing = false;
};

// Takes one connection, then asks for the next. An error ends accepting on this listener for good,
// while the other carries on.
void Network::Loop::accept(Service service) {
    listener(service).async_accept([this, service](std::error_code error, tcp::socket socket) {
        if (error) {
            engine::logError("sandbox: no longer accepting connections: %s", error.message().c_str());
            return;
        }
        ++traffic.linesAccepted;
        const auto line = std::make_shared<Line>(*this, service, std::move(socket));
        lines.push_back(line);
        line->read();
        accept(service);
    });
}

Network::Network(uint16_t loginPort, uint16_t gamePort, const Settings& settings, Callbacks callbacks)
    : m_loop(std::make_unique<Loop>(loginPort, gamePort, settings, std::move(callbacks))) {
    // A pending accept also gives the io_context work; without any it would stop, and later polls
    // would return at once.
    m_loop->accept(Service::Login);
    m_loop->accept(Service::Game);
}

// Defined here because Loop is incomplete in the header, where unique_ptr could not delete it.
Network::~Network() = default;

uint16_t Network::port(Service service) const {
    // Asks the socket, so a port given as 0 comes back as the one the system chose.
    return m_loop->listener(service).local_endpoint().port();
}

const Traffic& Network::traffic() const {
    return m_loop->traffic;
}

std::vector<std::shared_ptr<Connection>> Network::connections() const {
    // A copy, so callers can walk it while lines come and go.
    return m_loop->lines;
}

void Network::cutInside(MsgKey message) {
    m_loop->cutInside = message;
}

// Repeats until a pass runs no handler, since handlers often make more work ready.
bool Network::poll() {
    bool worked = false;
    while (m_loop->io.poll() > 0) worked = true;
    return worked;
}

void Network::runFor(int milliseconds) {
    m_loop->io.run_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace sandbox
