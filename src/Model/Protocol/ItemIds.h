// Item ids and id ranges with a fixed meaning. Ids below kFirstItem are heroes.
#pragma once

#include <cstdint>

namespace ItemId {

inline constexpr uint32_t kFirstItem = 1000000;
inline constexpr uint32_t kSmallExpItem = 3000001;
inline constexpr uint32_t kMediumExpItem = 3000002;
inline constexpr uint32_t kLargeExpItem = 3000003;
// Good for nothing but selling.
inline constexpr uint32_t kValuables[] = {3010001, 3010002, 3010003};
inline constexpr uint32_t kExploreKey = 3030001;
inline constexpr uint32_t kSoulBase = 4000000;

inline constexpr uint32_t kSilver = 5000001;
inline constexpr uint32_t kDiamond = 5000002;
inline constexpr uint32_t kStamina = 5000003;
inline constexpr uint32_t kArenaCurrency = 5000004;
inline constexpr uint32_t kClimbCurrency = 5000005;
inline constexpr uint32_t kRoleExp = 5000006;
inline constexpr uint32_t kFactionContribution = 5000007;

constexpr bool IsHero(uint32_t id) {
    return id != 0 && id < kFirstItem;
}
constexpr bool IsEquipment(uint32_t id) {
    return id >= kFirstItem && id <= 1009999;
}
constexpr bool IsDrawing(uint32_t id) {
    return id >= 1010000 && id <= 1019999;
}
constexpr bool IsChip(uint32_t id) {
    return id >= 2000000 && id <= 2019999;
}
constexpr bool IsExpItem(uint32_t id) {
    return id >= 3000000 && id <= 3009999;
}
constexpr bool IsChest(uint32_t id) {
    return id >= 3040000 && id <= 3049999;
}
constexpr bool IsActivityBox(uint32_t id) {
    return id >= 3050000 && id <= 3059999;
}
constexpr bool IsSoul(uint32_t id) {
    return id >= kSoulBase && id <= 4999999;
}
constexpr bool TakesBagRoom(uint32_t id) {
    return (id >= kFirstItem && id <= 1019999) || (id >= 3020000 && id <= 3029999);
}

// The soul stone that summons a hero and raises its stars.
constexpr uint32_t SoulOf(uint32_t heroId) {
    return kSoulBase + heroId / 1000;
}

constexpr uint32_t HeroOfSoul(uint32_t soulId) {
    return soulId % 1000 * 1000;
}
// The item whose icon a chip shows.
constexpr uint32_t ItemOfChip(uint32_t chipId) {
    return chipId - 1000000;
}

}  // namespace ItemId

inline constexpr uint32_t kMaxSilver = 99'999'999;
