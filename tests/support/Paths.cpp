/*
 * Gives the folders compiled in by the build, and temporary folders that live as long as their
 * object.
 */
#include "tests/support/Paths.h"

#include <cstdlib>
#include <stdexcept>

namespace testing_support {

std::filesystem::path sourceDirectory() {
    return SOURCE_DIR;
}

std::filesystem::path buildDirectory() {
    return BUILD_DIR;
}

std::filesystem::path contentDirectory() {
    return CONTENT_DIR;
}

TempDirectory::TempDirectory() {
    // mkdtemp replaces the X's in place, so it needs a buffer it may write to.
    std::string name = std::filesystem::temp_directory_path() / "melquin-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
    m_path = name;
}

TempDirectory::~TempDirectory() {
    // The overload with an error code keeps a failed deletion from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace testing_support
