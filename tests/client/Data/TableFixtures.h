/*
 * Turns plain text or 32-bit words into the bytes of a table file, so tests can write tables by
 * hand.
 */
#pragma once

#include "Data/Tables/FileTool.h"

#include <cstdint>
#include <string>
#include <vector>

inline std::string Enciphered(std::string bytes) {
    FileTool::UnitEncrypt(bytes.data(), bytes.size());
    return bytes;
}

inline std::string Words(const std::vector<uint32_t>& words) {
    return {reinterpret_cast<const char*>(words.data()), words.size() * sizeof(uint32_t)};
}
