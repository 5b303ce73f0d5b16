/*
 * Keeps one table from message key to handler and layout, and passes each received body to the
 * handler of its key. Handlers register through Add during static initialisation, and clashes are
 * collected there until ReportConflicts can log them.
 */
#include "Network/PacketHandler.h"

#include "Core/Log.h"

#include <utility>

PacketHandler* PacketHandler::singleton() {
    // Built on first use, so registrations in other files' static initialisers find it ready in
    // whatever order they run.
    static PacketHandler instance;
    return &instance;
}

std::vector<MsgKey> PacketHandler::GetKeys() const {
    std::vector<MsgKey> keys;
    keys.reserve(m_handlers.size());
    for (const auto& entry : m_handlers) keys.push_back(entry.first);
    return keys;
}

const MessageLayout* PacketHandler::GetLayout(MsgKey key) const {
    const auto found = m_handlers.find(key);
    return found == m_handlers.end() ? nullptr : &found->second.layout;
}

void PacketHandler::LogWrongSize(ByteView body) {
    const MsgKey key = KeyOf(body);
    const MessageLayout* layout = singleton()->GetLayout(key);
    if (layout && layout->countSize > 0 && body.size() >= layout->shortest) {
        engine::logWarning("Message %s ignored: its %zu bytes hold fewer records of %zu bytes than it announces",
                           DescribeMsgKey(key).c_str(), body.size(), layout->recordSize);
    } else {
        engine::logWarning("Message %s ignored: it cannot be %zu bytes long", DescribeMsgKey(key).c_str(), body.size());
    }
}

bool PacketHandler::Add(MsgKey key, Handler handler, const MessageLayout& layout) {
    const auto [found, added] = m_handlers.try_emplace(key, Entry{handler, layout});
    if (!added && found->second.handler != handler) m_conflicts.push_back(key);
    // True even for a conflict, because the registration templates join the calls with && and a
    // false would skip the handlers after it.
    return true;
}

void PacketHandler::ReportConflicts() {
    // The exchange empties the list, so a later call does not report the same conflicts again.
    for (const MsgKey key : std::exchange(m_conflicts, {})) {
        engine::logError("Message %s has a second, different handler; only the first one is called",
                         DescribeMsgKey(key).c_str());
    }
}

void PacketHandler::Dispatch(ByteView body) const {
    if (body.empty()) return;
    // The key is read from the head, so the head must be whole before KeyOf runs.
    if (body.size() < sizeof(MSG_BASE)) {
        engine::logWarning("A message of %zu bytes ignored: it has no whole head", body.size());
        return;
    }
    const auto found = m_handlers.find(KeyOf(body));
    if (found != m_handlers.end()) found->second.handler(body);
}
