/*
 * Turns resource names into full paths and keeps the directory that saves go to. The directories
 * given to the setters pass through withSlash(), so paths are built by plain appending. find()
 * does the lookup for read() and exists(), trying the search paths in order and then the content.
 */
#include "Services/Files.h"

#include "Core/FileIo.h"

#include <algorithm>
#include <filesystem>

namespace engine {
namespace fs = std::filesystem;
namespace {
std::string withSlash(std::string directory) {
    // An empty directory stays empty, since a slash would turn it into the root.
    if (!directory.empty() && !directory.ends_with('/')) directory += '/';
    return directory;
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}
}  // namespace

Files& Files::instance() {
    // Never deleted, so it stays usable while other statics are destroyed at exit.
    static auto* files = new Files;
    return *files;
}

void Files::setContentDirectory(std::string directory) {
    m_content = withSlash(std::move(directory));
}

bool Files::setWritableDirectory(std::string directory) {
    std::error_code error;
    const fs::path path = fs::absolute(directory, error);
    // Stored even when the steps below fail.
    m_writable = withSlash(path);
    // An existing directory keeps its permissions.
    if (fs::is_directory(path, error)) return true;
    fs::create_directories(path, error);
    fs::permissions(path, fs::perms::owner_all, error);
    return !error && fs::is_directory(path, error);
}

void Files::setSearchPaths(std::vector<std::string> directories) {
    for (std::string& directory : directories) directory = withSlash(std::move(directory));
    m_searchPaths = std::move(directories);
}

void Files::prependSearchPath(std::string directory) {
    directory = withSlash(std::move(directory));
    // The slash is added first, so that "a" matches a listed "a/".
    std::erase(m_searchPaths, directory);
    m_searchPaths.insert(m_searchPaths.begin(), std::move(directory));
}

std::string Files::find(std::string_view name) const {
    if (name.starts_with('/')) return isFile(std::string(name)) ? std::string(name) : std::string();
    for (const std::string& directory : m_searchPaths) {
        // With content "app/", the path "hd/" and the name "x.png" give "app/hd/x.png"; the path
        // "/data/" gives "/data/x.png".
        std::string path = (directory.starts_with('/') ? directory : m_content + directory) + std::string(name);
        if (isFile(path)) return path;
    }
    std::string path = std::string(m_content).append(name);
    return isFile(path) ? path : std::string();
}

std::optional<std::string> Files::read(std::string_view name) const {
    const std::string path = find(name);
    return path.empty() ? std::nullopt : readWholeFile(path);
}

std::vector<std::string> Files::list(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code error;
    // A missing directory gives an empty list; an error on the way ends the list early.
    for (fs::directory_iterator entry(directory, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        if (isFile(entry->path())) names.push_back(entry->path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
