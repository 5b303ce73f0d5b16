#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// A message travels as one frame: this header, then the body, plain or LZO1X-compressed.
struct [[gnu::packed]] FrameHeader {
    static constexpr uint8_t kFirstMark = 'J';
    static constexpr uint8_t kSecondMark = 'G';
    static constexpr uint8_t kCompressedBit = 0x80;

    static constexpr FrameHeader For(uint16_t bodyLength, bool compressed) {
        return {bodyLength, kFirstMark, static_cast<uint8_t>(kSecondMark | (compressed ? kCompressedBit : 0))};
    }

    constexpr size_t FrameSize() const { return sizeof(FrameHeader) + bodyLength; }
    constexpr bool IsCompressed() const { return (secondMark & kCompressedBit) != 0; }

    uint16_t bodyLength;
    uint8_t firstMark;
    uint8_t secondMark;
};
static_assert(sizeof(FrameHeader) == 4);

// Header included, counted as the frame travels.
constexpr size_t kMaxFrameSize = 6144;
// After inflating.
constexpr size_t kMaxBodySize = 65535;

enum class FrameFault { None, EmptyBody, TooLarge, BadMark };

constexpr FrameFault CheckFrameHeader(FrameHeader header, size_t maxFrameSize = kMaxFrameSize) {
    if (header.bodyLength == 0) return FrameFault::EmptyBody;
    if (header.FrameSize() > maxFrameSize) return FrameFault::TooLarge;
    if (header.firstMark != FrameHeader::kFirstMark ||
        (header.secondMark & ~FrameHeader::kCompressedBit) != FrameHeader::kSecondMark) {
        return FrameFault::BadMark;
    }
    return FrameFault::None;
}

// Inflates a compressed body into `room`; empty when it is damaged or longer than a body may be.
std::span<const uint8_t> InflateBody(std::span<const uint8_t> compressed, std::span<uint8_t> room);

enum class FrameCompression { WhenTooLarge, Always };

// Appends the frame of `body` to `stream`; false, with nothing appended, when it cannot be made to fit a frame.
bool AppendFrame(std::vector<uint8_t>& stream, std::span<const uint8_t> body,
                 FrameCompression compression = FrameCompression::WhenTooLarge);

// Cuts a byte stream that arrives in pieces into message bodies.
class FrameReader {
public:
    using OnBody = std::function<void(std::span<const uint8_t> body)>;

    // Calls `onBody` for each frame that `bytes` completes. False at a bad header or a body that does not inflate,
    // after which the stream is useless.
    bool Feed(std::span<const uint8_t> bytes, const OnBody& onBody);

private:
    std::vector<uint8_t> m_pending;
    std::vector<uint8_t> m_inflated;
};
