#include "Network/PacketHandler.h"

#include "Core/Log.h"

#include <utility>

PacketHandler* PacketHandler::singleton() {
    static PacketHandler instance;
    return &instance;
}

std::vector<MsgKey> PacketHandler::GetKeys() const {
    std::vector<MsgKey> keys;
    keys.reserve(m_handlers.size());
    for (const auto& entry : m_handlers) keys.push_back(entry.first);
    return keys;
}

void PacketHandler::LogWrongSize(ByteView body) {
    engine::logWarning("Message %s ignored: it cannot be %zu bytes long", DescribeMsgKey(KeyOf(body)).c_str(),
                       body.size());
}

bool PacketHandler::Add(MsgKey key, Handler handler) {
    const auto [found, added] = m_handlers.try_emplace(key, handler);
    if (!added && found->second != handler) m_conflicts.push_back(key);
    return true;
}

void PacketHandler::ReportConflicts() {
    for (const MsgKey key : std::exchange(m_conflicts, {})) {
        engine::logError("Message %s has a second, different handler; only the first one is called",
                         DescribeMsgKey(key).c_str());
    }
}

void PacketHandler::Dispatch(ByteView body) const {
    if (body.empty()) return;
    if (body.size() < sizeof(MSG_BASE)) {
        engine::logWarning("A message of %zu bytes ignored: it has no whole head", body.size());
        return;
    }
    const auto found = m_handlers.find(KeyOf(body));
    if (found != m_handlers.end()) found->second(body);
}
