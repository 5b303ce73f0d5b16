#pragma once

#include "Model/Protocol/Message.h"

#include <vector>

// Builds a message whose struct is followed by records: `MessageBuilder(reply).AppendAll(mails).Bytes()`.
class MessageBuilder {
public:
    template <WireMessage T>
    explicit MessageBuilder(const T& message) {
        Append(message);
    }

    // Appends a packed record or a number.
    template <class R>
    requires WireRecord<R> || std::is_arithmetic_v<R> MessageBuilder& Append(const R& record) {
        return AppendBytes({reinterpret_cast<const uint8_t*>(&record), sizeof(R)});
    }

    template <class Range>
    MessageBuilder& AppendAll(const Range& records) {
        for (const auto& record : records) Append(record);
        return *this;
    }

    MessageBuilder& AppendBytes(ByteView bytes) {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }

    ByteView Bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};
