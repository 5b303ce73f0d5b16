#pragma once

#include <string_view>

#include "tests/support/Paths.h"

namespace fuzzing {

/// Files come from a folder of the fuzzer's own and then from the packed content; only errors are logged.
class FileFixture {
public:
    FileFixture();
    ~FileFixture();

    /// Puts the bytes into the fuzzer's folder under that name.
    void write(std::string_view name, std::string_view bytes) const;
    const std::filesystem::path& folder() const { return m_folder.path(); }

private:
    testing_support::TempDirectory m_folder;
};

/// The bytes of an input.
inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzzing
