#pragma once

// The vocabulary in which every message is defined:
//
//     struct [[gnu::packed]] MSG_CG_MAIL_REFRESH_G2C : Message<MsgCategory::Mail, 4> {
//         uint32_t count = 0;  // mail records follow
//     };
//     static_assert(sizeof(MSG_CG_MAIL_REFRESH_G2C) == 6);
//
// Fields are unaligned: pass them on by value (`+message.id` for a function that takes a reference),
// and declare arrays of numbers as WireArray.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "messages are laid out as they travel: little-endian");

using ByteView = std::span<const uint8_t>;

enum class MsgCategory : uint8_t {
    // Login server
    Account = 1,
    GuestLogin = 2,
    Explore = 3,
    // Game server
    Heartbeat = 6,
    Connect = 7,
    Char = 8,
    CharInfo = 9,
    Team = 10,
    Hero = 11,
    Scene = 12,
    Mission = 13,
    Social = 14,
    Setting = 15,
    Item = 16,
    Guest = 17,
    Store = 18,
    Status = 19,
    SystemMsg = 20,
    Msg = 21,
    BattleRecord = 23,
    Mail = 24,
    Synch = 25,
    DailyState = 26,
    RollMsg = 27,
    Reward = 28,
    Action = 29,
    WorldBoss = 30,
    Summon = 31,
    Arena = 32,
    Pray = 33,
    HeroAdvance = 34,
    Make = 35,
    IncPurchase = 36,
    ItemFete = 37,
    ExpUse = 38,
    Sign = 39,
    Peach = 40,
    Tower = 41,
    ZorevEvadid = 42,
    Newbie = 43,
    Pay = 44,
    Faction = 45,
    HuSong = 46,
    Activity = 47,
    Gm = 48,
    RedeemCode = 49,
    KickOut = 50,
    Wonderful = 52,
    // World server, relayed by the game server
    WorldArena = 55,
    WorldNoisy = 56,
    WorldRankingList = 57,
    WorldFaction = 58,
};

// Identifies a kind of message: the first two bytes of its body, read as one number.
using MsgKey = uint16_t;

constexpr MsgKey MakeMsgKey(MsgCategory category, uint8_t protocol) {
    return static_cast<MsgKey>(static_cast<uint8_t>(category) | protocol << 8);
}

// The key of a received body, which must hold at least a head.
constexpr MsgKey KeyOf(ByteView body) {
    return MakeMsgKey(static_cast<MsgCategory>(body[0]), body[1]);
}

// "category/protocol", for logs.
inline std::string DescribeMsgKey(MsgKey key) {
    return std::to_string(key & 0xFF) + "/" + std::to_string(key >> 8);
}

// The head of every message in both directions.
struct [[gnu::packed]] MSG_BASE {
    MsgCategory category;
    uint8_t protocol;
};
static_assert(sizeof(MSG_BASE) == 2);

// Base of every message struct: fills the head and gives the type its key.
template <MsgCategory Category, uint8_t Protocol>
struct [[gnu::packed]] Message : MSG_BASE {
    static constexpr MsgKey kKey = MakeMsgKey(Category, Protocol);

    constexpr Message() : MSG_BASE{Category, Protocol} {}
};

// A type that can be copied to and from any place in a body.
template <class T>
concept WireRecord = std::is_trivially_copyable_v<T> && alignof(T) == 1;

template <class T>
concept WireMessage = WireRecord<T> && std::is_base_of_v<MSG_BASE, T> && requires {
    T::kKey;
};

template <WireRecord T>
ByteView BytesOf(const T& value) {
    return {reinterpret_cast<const uint8_t*>(&value), sizeof(T)};
}

// Pins a field's place in its message or record.
#define WIRE_OFFSET(Type, field, offset)                                                                               \
    _Pragma("GCC diagnostic push")                                                                                     \
        _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"") static_assert(offsetof(Type, field) == (offset));     \
    _Pragma("GCC diagnostic pop") static_assert(true)

// A text in an array of N bytes. Writing cuts it to N - 1 bytes and zero-fills the rest;
// reading ends at the first NUL or at the end of the array.
template <size_t N>
class [[gnu::packed]] FixedText {
public:
    constexpr FixedText() = default;
    constexpr FixedText(std::string_view text) { std::copy_n(text.data(), std::min(text.size(), N - 1), m_bytes); }
    constexpr FixedText(const char* text) : FixedText(std::string_view(text)) {}
    FixedText(const std::string& text) : FixedText(std::string_view(text)) {}

    constexpr std::string_view view() const { return {m_bytes, std::find(m_bytes, m_bytes + N, '\0')}; }
    std::string str() const { return std::string(view()); }
    constexpr bool empty() const { return m_bytes[0] == '\0'; }

private:
    char m_bytes[N] = {};
};

// N unaligned numbers, read by value. Out of range, reading gives 0 and writing does nothing.
template <class T, size_t N>
class [[gnu::packed]] WireArray {
public:
    struct Iterator {
        using difference_type = std::ptrdiff_t;
        using value_type = T;
        using reference = T;
        using pointer = void;
        using iterator_category = std::input_iterator_tag;

        T operator*() const { return (*array)[index]; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        Iterator operator++(int) { return {array, index++}; }
        bool operator==(const Iterator&) const = default;

        const WireArray* array = nullptr;
        size_t index = 0;
    };

    static constexpr size_t size() { return N; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, N}; }

    T operator[](size_t index) const {
        T value{};
        if (index < N) std::memcpy(&value, m_bytes + index * sizeof(T), sizeof(T));
        return value;
    }
    void set(size_t index, T value) {
        if (index < N) std::memcpy(m_bytes + index * sizeof(T), &value, sizeof(T));
    }
    // Takes the first N of the values.
    template <class Range>
    void assign(const Range& values) {
        *this = {};
        size_t index = 0;
        for (const auto value : values) set(index++, value);
    }

private:
    uint8_t m_bytes[N * sizeof(T)] = {};
};

// Bytes that carry nothing and are sent as zero.
template <size_t N>
struct [[gnu::packed]] Padding {
    uint8_t bytes[N] = {};
};

// The records that follow a message, as many as one of its fields announces. A message without a declaration has
// none that the checked view counts.
template <class T>
struct AnnouncedRecords {};

// Declares that `field` of message Type announces how many records of type Record follow it; the checked view then
// refuses a body that holds fewer. Put it after the message's static_assert.
#define WIRE_RECORDS(Type, field, Record)                                                                              \
    template <>                                                                                                        \
    struct AnnouncedRecords<Type> {                                                                                    \
        using RecordType = Record;                                                                                     \
        _Pragma("GCC diagnostic push") _Pragma(                                                                        \
            "GCC diagnostic ignored \"-Winvalid-offsetof\"") static constexpr size_t kCountAt = offsetof(Type, field); \
        _Pragma("GCC diagnostic pop") static constexpr size_t kCountSize = sizeof(Type::field);                        \
    }
