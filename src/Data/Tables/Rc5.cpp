/*
 * Enciphers and deciphers buffers in place, in 8-byte blocks of two 32-bit words. The constructor
 * mixes the 16-byte key into a schedule of 26 words, which both directions then only read. Encrypt
 * takes one block at a time, while Decrypt runs 32 blocks side by side and finishes the remainder
 * singly.
 */
#include "Data/Tables/Rc5.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "words are copied as they lie");

namespace {

using Schedule = CRc5_CONF_321216::Schedule;
constexpr size_t kRounds = CRc5_CONF_321216::kRounds;

struct Block {
    uint32_t a;
    uint32_t b;
};

uint32_t RotateLeft(uint32_t word, uint32_t by) {
    // Masking the opposite shift keeps it below 32: for 3 it is 29, and for 0 it is 0, where a
    // plain 32 - by would be an undefined shift.
    return word << (by & 31) | word >> (-by & 31);
}

uint32_t RotateRight(uint32_t word, uint32_t by) {
    return word >> (by & 31) | word << (-by & 31);
}

// Each step of a block waits for the one before, so several blocks side by side keep the processor busy, and where it
// has vector shifts the compiler turns the lanes into vectors. Returns how many bytes were deciphered.
template <size_t Lanes>
[[gnu::always_inline]] inline size_t DecryptBlocks(const Schedule& s, unsigned char* bytes, size_t length) {
    Block blocks[Lanes];
    size_t done = 0;
    // Since done never passes length, the unsigned difference cannot wrap. With 32 lanes a pass
    // needs 256 bytes.
    for (; length - done >= sizeof blocks; done += sizeof blocks) {
        std::memcpy(blocks, bytes + done, sizeof blocks);
        uint32_t a[Lanes];
        uint32_t b[Lanes];
        for (size_t i = 0; i < Lanes; ++i) {
            a[i] = blocks[i].a;
            b[i] = blocks[i].b;
        }
        for (size_t round = kRounds; round >= 1; --round) {
            for (size_t i = 0; i < Lanes; ++i) {
                // Encrypt changes b last, using the finished a, so b has to be undone first; a is
                // then undone with the restored b.
                b[i] = RotateRight(b[i] - s[2 * round + 1], a[i]) ^ a[i];
                a[i] = RotateRight(a[i] - s[2 * round], b[i]) ^ b[i];
            }
        }
        for (size_t i = 0; i < Lanes; ++i) blocks[i] = {a[i] - s[0], b[i] - s[1]};
        std::memcpy(bytes + done, blocks, sizeof blocks);
    }
    return done;
}

constexpr size_t kLanes = 32;

#ifdef __x86_64__
// The forced inlining compiles the shared template with AVX2 here, so this may be called only
// after the processor check.
[[gnu::target("avx2")]] size_t DecryptWithAvx2(const Schedule& s, unsigned char* bytes, size_t length) {
    return DecryptBlocks<kLanes>(s, bytes, length);
}
#endif

size_t DecryptInLanes(const Schedule& s, unsigned char* bytes, size_t length) {
#ifdef __x86_64__
    if (__builtin_cpu_supports("avx2")) return DecryptWithAvx2(s, bytes, length);
#endif
    return DecryptBlocks<kLanes>(s, bytes, length);
}

}  // namespace

CRc5_CONF_321216::CRc5_CONF_321216(const Key& key, uint32_t first, uint32_t step) {
    for (uint32_t i = 0; i < m_schedule.size(); ++i) m_schedule[i] = first + i * step;

    auto words = std::bit_cast<std::array<uint32_t, 4>>(key);
    uint32_t a = 0;
    uint32_t b = 0;
    // Three passes over 26 entries make 78 steps, with the four key words reused in turn. Each
    // step feeds on the a and b of the one before.
    for (size_t n = 0; n < 3 * m_schedule.size(); ++n) {
        uint32_t& entry = m_schedule[n % m_schedule.size()];
        uint32_t& word = words[n % words.size()];
        a = entry = RotateLeft(entry + a + b, 3);
        b = word = RotateLeft(word + a + b, a + b);
    }
}

void CRc5_CONF_321216::Encrypt(void* data, size_t length) const {
    const Schedule& s = m_schedule;
    auto* bytes = static_cast<unsigned char*>(data);
    Block x;
    for (size_t done = 0; length - done >= sizeof x; done += sizeof x) {
        std::memcpy(&x, bytes + done, sizeof x);
        x = {x.a + s[0], x.b + s[1]};
        for (size_t round = 1; round <= kRounds; ++round) {
            x.a = RotateLeft(x.a ^ x.b, x.b) + s[2 * round];
            x.b = RotateLeft(x.b ^ x.a, x.a) + s[2 * round + 1];
        }
        std::memcpy(bytes + done, &x, sizeof x);
    }
}

void CRc5_CONF_321216::Decrypt(void* data, size_t length) const {
    auto* bytes = static_cast<unsigned char*>(data);
    const size_t done = DecryptInLanes(m_schedule, bytes, length);
    // Of 300 bytes the lanes take 256, this call takes 40, and the last 4 stay as they were.
    DecryptBlocks<1>(m_schedule, bytes + done, length - done);
}
