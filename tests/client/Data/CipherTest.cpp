/*
 * Checks the block cipher against fixed vectors and then the table encipherment built for whole
 * buffers. Both directions are run, so a block or a buffer has to come back unchanged. FileTool
 * works on blocks of 8 bytes and leaves a shorter rest as it is.
 */
#include "Data/Tables/FileTool.h"
#include "Data/Tables/Rc5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

// Reads two digits per byte, so the text needs an even number of digits.
std::vector<uint8_t> FromHex(std::string_view hex) {
    std::vector<uint8_t> bytes;
    for (size_t at = 0; at < hex.size(); at += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)));
    return bytes;
}

TEST(Cipher, ReproducesThePublishedVectors) {
    const struct {
        const char *key, *plain, *cipher;
    } vectors[] = {
        {"00000000000000000000000000000000", "0000000000000000", "21A5DBEE154B8F6D"},
        {"915F4619BE41B2516355A50110A9CE91", "21A5DBEE154B8F6D", "F7C013AC5B2B8952"},
        {"783348E75AEB0F2FD7B169BB8DC16787", "F7C013AC5B2B8952", "2F42B3B70369FC92"},
        {"DC49DB1375A5584F6485B413B5F12BAF", "2F42B3B70369FC92", "65C178B284D197CC"},
        {"5269F149D41BA0152497574D7F153125", "65C178B284D197CC", "EB44E415DA319824"},
    };
    // Each direction uses a newly built cipher, so no state carries over from encrypting to
    // decrypting.
    for (const auto& vector : vectors) {
        CRc5_321216::Key key;
        std::ranges::copy(FromHex(vector.key), key.begin());
        auto block = FromHex(vector.plain);
        CRc5_321216(key).Encrypt(block.data(), block.size());
        EXPECT_EQ(block, FromHex(vector.cipher));
        CRc5_321216(key).Decrypt(block.data(), block.size());
        EXPECT_EQ(block, FromHex(vector.plain));
    }
}

TEST(Cipher, EveryLengthComesBackAndItsTailStaysPlain) {
    for (size_t length = 0; length < 600; ++length) {
        std::string plain(length, '\0');
        // Fills with 0, 1, 2 and so on, wrapping after 256 bytes.
        std::iota(plain.begin(), plain.end(), 0);
        // Length 13 gives 8: one block is enciphered and the last 5 bytes must stay plain.
        const size_t whole = length / 8 * 8;

        std::string bytes = plain;
        FileTool::UnitEncrypt(bytes.data(), length);
        for (size_t at = 0; at < whole; at += 8) ASSERT_NE(bytes.substr(at, 8), plain.substr(at, 8));
        ASSERT_EQ(bytes.substr(whole), plain.substr(whole));
        FileTool::UnitDeEncrypt(bytes.data(), length);
        ASSERT_EQ(bytes, plain);
    }
}

}  // namespace
