/*
 * Formats calls as text and keeps them in a bounded queue, which record() fills and take() empties
 * under one mutex.
 */
#include "kits/Recorder.h"

namespace kits {
namespace {

// In play nobody takes the calls, so only the latest are kept.
constexpr size_t kCapacity = 1024;

std::string join(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    // Comparing addresses finds the first part even when a later one has equal text: {"a", "a"}
    // gives "a, a", and no parts give an empty text.
    for (const std::string& part : parts) text += (&part == parts.data() ? "" : separator) + part;
    return text;
}

}  // namespace

void Recorder::record(const std::string& name, const std::vector<std::string>& arguments) {
    const std::lock_guard lock(m_mutex);
    // The oldest call makes room, so the queue never grows past 1024.
    if (m_calls.size() == kCapacity) m_calls.pop_front();
    m_calls.push_back(name + "(" + join(arguments, ", ") + ")");
}

std::vector<std::string> Recorder::take() {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> calls(m_calls.begin(), m_calls.end());
    m_calls.clear();
    return calls;
}

std::string Recorder::describe(const TextMap& map) {
    std::vector<std::string> pairs;
    pairs.reserve(map.size());
    for (const auto& [key, value] : map) pairs.push_back(key + "=" + value);
    return "{" + join(pairs, "; ") + "}";
}

}  // namespace kits
