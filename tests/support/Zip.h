#pragma once

#include <minizip/zip.h>
#include <string>
#include <vector>

namespace testing_support {

struct ZipEntry {
    std::string name;
    std::string text = "new";
    int repeats = 1;
};

/// Stored without compression, so that a test can find a text in the archive.
inline void writeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    const zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const ZipEntry& entry : entries) {
        zipOpenNewFileInZip(zip, entry.name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
        for (int count = 0; count < entry.repeats; ++count)
            zipWriteInFileInZip(zip, entry.text.data(), static_cast<unsigned>(entry.text.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
}

}  // namespace testing_support
