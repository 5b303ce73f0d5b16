// Screens and battles save as they go. Their files go to a folder of this run's own, never the working directory.

#include "Services/Files.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class PrivateSaves {
public:
    PrivateSaves() {
        std::string pattern = (std::filesystem::temp_directory_path() / "melquin-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        m_folder = pattern;
        engine::Files::instance().setWritableDirectory(m_folder.string());
    }
    ~PrivateSaves() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

private:
    std::filesystem::path m_folder;
};

const PrivateSaves saves;

}  // namespace
