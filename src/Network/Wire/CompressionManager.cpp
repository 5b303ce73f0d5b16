/*
 * Wraps LZO1X for whole buffers: each call makes sure the library is initialised, works in the
 * caller's room and returns a view of the part it filled.
 */
#include "Network/Wire/CompressionManager.h"

#include <cstdio>
#include <lzo/lzo1x.h>
#include <vector>

bool CompressionManager::Init() {
    // A static local runs lzo_init once, even when several threads arrive together, and keeps its
    // result for later calls.
    static const bool ready = lzo_init() == LZO_E_OK;
    if (!ready) std::puts("internal error - lzo_init() failed !!!");
    return ready;
}

std::span<const uint8_t> CompressionManager::Compress(std::span<const uint8_t> source, std::span<uint8_t> destination) {
    // The compressor does not look at the room it is given.
    if (!Init() || destination.size() < GetCompressOutLen(source.size())) return {};
    // Allocated per call, so that concurrent calls share nothing; 64-bit elements give the
    // alignment the compressor needs.
    std::vector<uint64_t> workArea(LZO1X_1_MEM_COMPRESS / sizeof(uint64_t));
    lzo_uint length = 0;
    if (lzo1x_1_compress(source.data(), source.size(), destination.data(), &length, workArea.data()) != LZO_E_OK) {
        return {};
    }
    return destination.first(length);
}

std::span<const uint8_t> CompressionManager::Decompress(std::span<const uint8_t> source,
                                                        std::span<uint8_t> destination) {
    constexpr size_t kEndMarkerSize = 3;
    if (!Init() || source.size() < kEndMarkerSize) return {};
    // Goes in as the room available and comes back as the number of bytes written.
    lzo_uint length = destination.size();
    if (lzo1x_decompress_safe(source.data(), source.size(), destination.data(), &length, nullptr) != LZO_E_OK) {
        return {};
    }
    return destination.first(length);
}
