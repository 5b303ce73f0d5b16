#pragma once

#include "Core/Log.h"

#include <string>
#include <vector>

namespace testing_support {

/// Collects the log while it lives.
struct LogCapture {
    std::vector<std::string> lines;   ///< of every level
    std::vector<std::string> errors;  ///< errors and failed checks only

    engine::LogListener listener{[this](engine::LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    }};
};

}  // namespace testing_support
