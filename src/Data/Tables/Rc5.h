#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// RC5-32/12/16 with the two constants of its key schedule left to the caller.
class CRc5_CONF_321216 {
public:
    using Key = std::array<uint8_t, 16>;
    static constexpr size_t kRounds = 12;
    using Schedule = std::array<uint32_t, 2 * kRounds + 2>;

    /// The schedule starts from `first` and goes up by `step`.
    CRc5_CONF_321216(const Key& key, uint32_t first, uint32_t step);

    /// Both work in place on independent 8-byte blocks and leave a shorter tail alone.
    void Encrypt(void* data, size_t length) const;
    void Decrypt(void* data, size_t length) const;

private:
    Schedule m_schedule;
};

/// The cipher with its published constants.
class CRc5_321216 : public CRc5_CONF_321216 {
public:
    explicit CRc5_321216(const Key& key) : CRc5_CONF_321216(key, 0xB7E15163, 0x9E3779B9) {}
};
