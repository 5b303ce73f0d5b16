#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where resources are found and saves are kept. Main thread only; workers use Core/FileIo.h on full paths.
class Files {
public:
    static Files& instance();

    /// The content shipped with the app. It is searched last, whatever the search paths are.
    void setContentDirectory(std::string directory);
    const std::string& contentDirectory() const { return m_content; }

    /// Creates the directory, private to its owner, when it is missing. False when that fails.
    bool setWritableDirectory(std::string directory);
    /// Ends in a slash, as every directory here does.
    const std::string& writableDirectory() const { return m_writable; }

    /// Directories searched in order before the content; relative ones lie inside the content.
    void setSearchPaths(std::vector<std::string> directories);
    const std::vector<std::string>& searchPaths() const { return m_searchPaths; }
    /// Puts a directory first, moving it there if it is already listed.
    void prependSearchPath(std::string directory);

    /// The full path of a resource, or "" when no searched directory has it. An absolute name is its own path.
    std::string find(std::string_view name) const;
    bool exists(std::string_view name) const { return !find(name).empty(); }
    /// Logs nothing: the caller knows whether a missing file is an error.
    std::optional<std::string> read(std::string_view name) const;

    /// The names of the regular files directly in a directory, sorted.
    static std::vector<std::string> list(const std::string& directory);

private:
    std::string m_content = "./";
    std::string m_writable = "./";
    std::vector<std::string> m_searchPaths;
};

}  // namespace engine
