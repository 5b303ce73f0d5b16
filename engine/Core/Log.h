#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Error is for what should never happen with sound code and content; a server's or a player's mistakes are warnings.
enum class LogLevel { Info, Warning, Error };

// printf formats, always literals. Any thread may log.
[[gnu::format(printf, 1, 2)]] void logInfo(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logWarning(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

/// Lines below this level are not written to standard error. Listeners still get them.
void setLogThreshold(LogLevel level);

/// Receives every log line for as long as it lives, on the thread that wrote the line.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Callback m_callback;
};

/// Writes the assertion log line. Always false.
bool reportFailedCheck(const char* file, const char* function, int line);

}  // namespace engine

/// The assertion that goes on: `if (!ENGINE_CHECK(row)) return;`
#define ENGINE_CHECK(condition)                                                                                        \
    (static_cast<bool>(condition) || ::engine::reportFailedCheck(__FILE__, __func__, __LINE__))
