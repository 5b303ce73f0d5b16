#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

namespace fs = std::filesystem;

/// Where something was written; line 0 stands for the whole file.
struct Place {
    fs::path file;
    int line = 0;

    std::string describe() const;
};

/// A mistake in the content. Its message starts with "file:line: ".
class SourceError : public std::runtime_error {
public:
    SourceError(const Place& place, const std::string& message);
};

/// One line of a tab-separated manifest.
struct Row {
    Place place;
    std::string text;
    std::vector<std::string> cells;

    /// Empty for a cell that is absent or holds "-".
    std::string cell(size_t index) const;
    /// As cell(), but an empty one is a SourceError that names `what`.
    std::string required(size_t index, std::string_view what) const;
    float number(size_t index, std::string_view what) const;
};

std::string readFile(const fs::path& file);
void writeFile(const fs::path& file, std::string_view bytes);

enum class Depth { Folder, Tree };
/// Sorted. An empty extension matches every file; a missing folder has none.
std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension, Depth depth = Depth::Folder);

/// The rows of a file, without blank lines and lines that start with '#'.
std::vector<Row> readManifest(const fs::path& file);
/// The rows of every .tsv file in `folder`.
std::vector<Row> readManifests(const fs::path& folder);

/// Gathers neighbouring rows of one file whose first cells are equal.
std::vector<std::vector<Row>> groupByName(std::vector<Row> rows);

int lineAt(std::string_view text, size_t offset);
std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> words(std::string_view text);
std::optional<float> parseNumber(std::string_view text);
/// Throws std::invalid_argument.
float toNumber(const std::string& text);
std::string formatNumber(double value);
std::u32string decodeUtf8(std::string_view text);

}  // namespace pack
