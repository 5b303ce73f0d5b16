#pragma once

#include <filesystem>

namespace testing_support {

std::filesystem::path sourceDirectory();
/// The build's own folder, build/<preset>.
std::filesystem::path buildDirectory();
/// The packed sample content.
std::filesystem::path contentDirectory();

/// A fresh folder that is deleted with everything in it.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace testing_support
