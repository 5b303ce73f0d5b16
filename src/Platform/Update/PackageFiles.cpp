#include "Platform/Update/PackageFiles.h"

#include <minizip/unzip.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "Core/Log.h"
#include "Platform/PlatformSettings.h"
#include "Services/Settings.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using Error = std::optional<std::string>;

constexpr mode_t kDirectoryMode = 0755;
constexpr size_t kNameCapacity = 512;
constexpr size_t kCopySize = 8192;

// Closes on every path; Commit tells whether all that was written has reached the disk.
class OutputFile {
public:
    explicit OutputFile(const std::string& path) : m_file(std::fopen(path.c_str(), "wb"), std::fclose) {}

    explicit operator bool() const { return m_file != nullptr; }
    bool Write(std::string_view bytes) {
        return std::fwrite(bytes.data(), 1, bytes.size(), m_file.get()) == bytes.size();
    }
    bool Commit() { return std::fflush(m_file.get()) == 0 && fsync(fileno(m_file.get())) == 0; }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file;
};

std::string LowerCase(std::string text) {
    for (char& letter : text)
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    return text;
}

// Storage on a phone may ignore case. A directory of such a name would block the file, so every part counts.
bool NamesProtectedFile(const std::string& name) {
    const fs::path path(LowerCase(name));
    return std::any_of(path.begin(), path.end(), [](const fs::path& step) {
        const std::string part = step.string();
        return part.ends_with(".dat") || part.find(".dat.") != std::string::npos ||
               part.starts_with(LowerCase(Settings::kFileName)) || part == LowerCase(PlatformSettings::kKeyFile) ||
               part.starts_with(kTempPackageName);
    });
}

// One run over an archive. Files wait, numbered, in a directory beside the package, where no search finds them.
class Unzipper {
public:
    Unzipper(const std::string& path, const std::string& directory, std::stop_token stop)
        : m_path(path), m_directory(WithTrailingSlash(directory)), m_staging(path + ".staging/"),
          m_stop(std::move(stop)), m_zip(unzOpen64(path.c_str()), unzClose) {}

    ~Unzipper() {
        std::error_code ignored;
        fs::remove_all(m_staging, ignored);
    }

    Error Run(const UnzipProgress& progress) {
        if (!m_zip) return "can not open downloaded zip file " + m_path;
        unz_global_info64 archive{};
        if (unzGetGlobalInfo64(m_zip.get(), &archive) != UNZ_OK || archive.number_entry > UINT32_MAX)
            return "can not read file global info of " + m_path;
        if (!CreateDirectories(m_staging)) return "can not create directory " + m_staging;

        logInfo("start uncompressing");
        const auto total = static_cast<uint32_t>(archive.number_entry);
        if (progress) progress(0, total);
        for (uint32_t index = 0; index < total; ++index) {
            if (index > 0 && unzGoToNextFile(m_zip.get()) != UNZ_OK) return "can not read next file";
            if (Error error = ReadName()) return error;
            if (m_names.back().ends_with('/')) continue;
            if (Error error = Stage(m_names.back(), StagedPath(index))) return error;
            if (progress) progress(index + 1, total);
            logInfo("%u/%u", index + 1, total);
        }
        return Install();
    }

private:
    std::string StagedPath(size_t index) const { return m_staging + std::to_string(index); }

    Error ReadName() {
        std::array<char, kNameCapacity> buffer{};
        unz_file_info64 entry{};
        if (unzGetCurrentFileInfo64(m_zip.get(), &entry, buffer.data(), buffer.size(), nullptr, 0, nullptr, 0) !=
                UNZ_OK ||
            entry.size_filename >= buffer.size())
            return "can not read file info";
        const std::string& name = m_names.emplace_back(buffer.data(), entry.size_filename);
        if (!IsContainedPath(name) || NamesProtectedFile(name)) return "refusing the entry " + name;
        return {};
    }

    Error Stage(const std::string& name, const std::string& stagedPath) {
        if (unzOpenCurrentFile(m_zip.get()) != UNZ_OK) return "can not open file " + name;
        OutputFile file(stagedPath);
        if (!file) return "can not open destination file " + m_directory + name;

        std::array<char, kCopySize> buffer;
        int size = 0;
        while ((size = unzReadCurrentFile(m_zip.get(), buffer.data(), buffer.size())) > 0) {
            if (m_stop.stop_requested()) return "stopped";
            if (!file.Write({buffer.data(), static_cast<size_t>(size)})) return "can not write file " + name;
        }
        // Closing compares the checksum, but only of an entry that has given all the bytes it promised.
        if (size < 0 || !unzeof(m_zip.get()) || unzCloseCurrentFile(m_zip.get()) != UNZ_OK)
            return "can not read zip file " + name;
        if (!file.Commit()) return "can not write file " + name;
        return {};
    }

    Error Install() {
        for (const std::string& name : m_names) {
            const std::string parent = fs::path(m_directory + name).parent_path();
            if (!CreateDirectories(parent)) return "can not create directory " + parent;
        }
        std::error_code error;
        for (const std::string& name : m_names)
            if (!name.ends_with('/') && fs::is_directory(m_directory + name, error))
                return "can not open destination file " + m_directory + name;

        for (size_t index = 0; index < m_names.size(); ++index) {
            if (m_names[index].ends_with('/')) continue;
            fs::rename(StagedPath(index), m_directory + m_names[index], error);
            if (error) return "can not open destination file " + m_directory + m_names[index];
        }
        return {};
    }

    const std::string m_path;
    const std::string m_directory;
    const std::string m_staging;
    const std::stop_token m_stop;
    const std::unique_ptr<void, int (*)(unzFile)> m_zip;
    std::vector<std::string> m_names;
};

}  // namespace

std::string WithTrailingSlash(std::string directory) {
    if (!directory.ends_with('/')) directory += '/';
    return directory;
}

bool CreateDirectories(const std::string& path) {
    fs::path reached;
    for (const fs::path& step : fs::path(path)) mkdir((reached /= step).c_str(), kDirectoryMode);
    std::error_code error;
    return fs::is_directory(path, error);
}

bool IsContainedPath(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != name.npos || name.find('\0') != name.npos)
        return false;
    const fs::path path(name);
    return std::find(path.begin(), path.end(), "..") == path.end();
}

int Percent(int64_t part, int64_t whole) {
    return static_cast<int>(std::min(static_cast<double>(part) / static_cast<double>(whole), 1.0) * 100);
}

DownloadResult DownloadPackage(const HttpRequest& request, const std::string& path, const HttpProgress& progress,
                               std::stop_token stop) {
    OutputFile file(path);
    if (!file) {
        logWarning("can not create file %s", path.c_str());
        return DownloadResult::CannotCreateFile;
    }
    const auto write = [&file](std::string_view piece) { return file.Write(piece); };
    if (isHttpSuccess(httpTransfer(request, write, progress, std::move(stop))) && file.Commit())
        return DownloadResult::Done;
    logWarning("error when download package");
    return DownloadResult::Failed;
}

Error UnzipPackage(const std::string& path, const std::string& directory, const UnzipProgress& progress,
                   std::stop_token stop) {
    Error error = Unzipper(path, directory, std::move(stop)).Run(progress);
    if (error)
        logWarning("%s", error->c_str());
    else
        logInfo("end uncompressing");
    return error;
}
