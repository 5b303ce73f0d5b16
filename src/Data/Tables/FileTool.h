#pragma once

#include <cstddef>
#include <optional>
#include <string>

/// The cipher of every table and save file. Its key is a build setting (cmake/FileCipher.cmake).
class FileTool {
public:
    static constexpr size_t kBlockSize = 8;

    /// Both work in place on whole blocks; the last `length % kBlockSize` bytes stay as they are.
    static void UnitEncrypt(void* data, size_t length);
    static void UnitDeEncrypt(void* data, size_t length);

    /// The deciphered bytes of a file; nothing when it is missing, empty or unreadable.
    static std::optional<std::string> ReadDeFile(const std::string& path);
};
