#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// LZO1X. Every operation is independent and may run on any thread.
class CompressionManager {
public:
    static constexpr size_t kInflateCapacity = 65536;

    static bool Init();

    // The room to reserve for compressing `length` bytes.
    static constexpr size_t GetCompressOutLen(size_t length) { return length + length / 16 + 67; }
    static constexpr size_t GetDecompressOutLen(size_t /*length*/) { return kInflateCapacity; }

    // Both return the filled front of `destination`, or an empty span with null data on failure.
    // Compress needs GetCompressOutLen bytes of room.
    static std::span<const uint8_t> Compress(std::span<const uint8_t> source, std::span<uint8_t> destination);
    static std::span<const uint8_t> Decompress(std::span<const uint8_t> source, std::span<uint8_t> destination);
};
