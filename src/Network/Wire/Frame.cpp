/*
 * Turns message bodies into framed bytes and back. AppendFrame compresses a body when asked to or
 * when it is too long to go plain, then adds header and body to the stream. FrameReader collects
 * arriving bytes, checks each header before waiting for its body, and hands over the inflated or
 * plain result.
 */
#include "Network/Wire/Frame.h"

#include "Network/Wire/CompressionManager.h"

#include <cstring>

std::span<const uint8_t> InflateBody(std::span<const uint8_t> compressed, std::span<uint8_t> room) {
    const auto body = CompressionManager::Decompress(compressed, room);
    // The reader's room is one byte larger than the longest body, so 65536 inflated bytes still
    // fit and are refused here.
    return body.size() <= kMaxBodySize ? body : std::span<const uint8_t>();
}

bool AppendFrame(std::vector<uint8_t>& stream, std::span<const uint8_t> body, FrameCompression compression) {
    constexpr size_t kRoom = kMaxFrameSize - sizeof(FrameHeader);
    if (body.empty() || body.size() > kMaxBodySize) return false;

    // The room is 6144 - 4 = 6140 bytes: a body of 6140 goes plain, one of 6141 is compressed.
    const bool compressed = compression == FrameCompression::Always || body.size() > kRoom;
    std::vector<uint8_t> packed;
    if (compressed) {
        packed.resize(CompressionManager::GetCompressOutLen(body.size()));
        // From here `body` views `packed`, which therefore has to live until the copy below.
        body = CompressionManager::Compress(body, packed);
        if (body.empty() || body.size() > kRoom) return false;
    }

    const auto header = FrameHeader::For(static_cast<uint16_t>(body.size()), compressed);
    const size_t start = stream.size();
    // Growing may move the stream's storage, so a plain `body` must not point into `stream`.
    stream.resize(start + header.FrameSize());
    std::memcpy(stream.data() + start, &header, sizeof header);
    std::memcpy(stream.data() + start + sizeof header, body.data(), body.size());
    return true;
}

bool FrameReader::Feed(std::span<const uint8_t> bytes, const OnBody& onBody) {
    m_pending.insert(m_pending.end(), bytes.begin(), bytes.end());
    std::span<const uint8_t> unread = m_pending;
    while (unread.size() >= sizeof(FrameHeader)) {
        FrameHeader header;
        std::memcpy(&header, unread.data(), sizeof header);
        if (CheckFrameHeader(header) != FrameFault::None) return false;
        // The rest of this frame has not arrived; its header stays pending and is read again on
        // the next Feed.
        if (unread.size() < header.FrameSize()) break;

        auto body = unread.subspan(sizeof header, header.bodyLength);
        if (header.IsCompressed()) {
            m_inflated.resize(CompressionManager::kInflateCapacity);
            body = InflateBody(body, m_inflated);
            if (body.empty()) return false;
        }
        // The view points into this reader's buffers, so the callback must copy what it keeps and
        // must not call Feed on the same reader.
        onBody(body);
        unread = unread.subspan(header.FrameSize());
    }
    // Keeps just the unfinished tail: with 10 bytes pending and a first frame of 7, the last 3
    // remain.
    m_pending.erase(m_pending.begin(), m_pending.end() - static_cast<std::ptrdiff_t>(unread.size()));
    return true;
}
