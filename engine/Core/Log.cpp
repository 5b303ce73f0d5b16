/*
 * Formats each line once into a stack buffer, then, under one lock, prints it if it reaches the
 * threshold and passes it to the listeners regardless. A listener is registered by the address of
 * its own callback, from its constructor to its destructor.
 */
#include "Core/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {
struct LogState {
    // Recursive, so that a callback can log on the same thread without deadlock. The nested line
    // goes to every listener, the calling one included, so a callback must not log
    // unconditionally.
    std::recursive_mutex mutex;
    LogLevel threshold = LogLevel::Info;
    std::vector<const LogListener::Callback*> listeners;
};

/// Never destroyed, so that destructors and threads can log while the process ends.
LogState& state() {
    static auto* instance = new LogState;
    return *instance;
}

void write(LogLevel level, const char* format, va_list arguments) {
    char buffer[2048];
    const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    // vsnprintf() returns the untruncated length, or a negative number on error: 5000 becomes 2047
    // characters, -1 an empty line.
    std::string_view line(buffer, std::clamp<int>(length, 0, sizeof buffer - 1));
    if (line.ends_with('\n')) line.remove_suffix(1);

    const std::lock_guard lock(state().mutex);
    if (level >= state().threshold) {
        // Indexed by LogLevel, so the order must match the enum.
        constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
        std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(line.size()),
                     line.data());
    }
    for (const auto* listener : state().listeners) (*listener)(level, line);
}
}  // namespace

void logInfo(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Info, format, arguments);
    va_end(arguments);
}

void logWarning(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Warning, format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Error, format, arguments);
    va_end(arguments);
}

void setLogThreshold(LogLevel level) {
    const std::lock_guard lock(state().mutex);
    state().threshold = level;
}

LogListener::LogListener(Callback callback) : m_callback(std::move(callback)) {
    const std::lock_guard lock(state().mutex);
    state().listeners.push_back(&m_callback);
}

LogListener::~LogListener() {
    // Waits until another thread has finished delivering a line, so that the callback is not
    // destroyed during a call.
    const std::lock_guard lock(state().mutex);
    std::erase(state().listeners, &m_callback);
}

bool reportFailedCheck(const char* file, const char* function, int line) {
    logError("%s function:%s line:%d", file, function, line);
    return false;
}

}  // namespace engine
