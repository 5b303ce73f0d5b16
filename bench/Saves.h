#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "Services/Files.h"

/// Sends the game's save files to a folder of this run's own, removed as the run ends, and not to wherever the
/// benchmarks were started.
inline void KeepSavesApart() {
    static const struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("melquin-bench-" + std::to_string(getpid()));
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } folder;
    Files::instance().setWritableDirectory(folder.path.string());
}
