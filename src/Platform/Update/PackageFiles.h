#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "Services/HttpTransfer.h"

// Fetching a resource package and unzipping it. Safe on any thread.

inline constexpr char kCurrentVersionKey[] = "current-version-code";
inline constexpr char kDownloadedVersionKey[] = "downloaded-version-code";  // fetched, but not yet unzipped
inline constexpr char kTempPackageName[] = "quarrion-update-temp-package.zip";

std::string WithTrailingSlash(std::string directory);
bool CreateDirectories(const std::string& path);

// Whether a name from outside stays below the directory that it is appended to.
bool IsContainedPath(std::string_view name);

int Percent(int64_t part, int64_t whole);

enum class DownloadResult { Done, CannotCreateFile, Failed };

DownloadResult DownloadPackage(const engine::HttpRequest& request, const std::string& path,
                               const engine::HttpProgress& progress, std::stop_token stop);

// Called with 0 once the archive is open, then after each file.
using UnzipProgress = std::function<void(uint32_t done, uint32_t total)>;

// Gives the error text on failure. Every entry is checked and written aside before the first one takes its place,
// so a bad package changes nothing. A package may not leave the directory, nor replace saves or settings.
std::optional<std::string> UnzipPackage(const std::string& path, const std::string& directory,
                                        const UnzipProgress& progress, std::stop_token stop);
