/*
 * Answers for one kind of draw from three sources: the fixed entries below give the currency, the
 * title and the player's counters; the parser's row gives prices, cooldown and daily allowance;
 * the Player holds what has been used. The object itself keeps only its kind and the last results.
 * Buying just sends a request, so counting the draws, setting the next free time and storing the
 * results are separate calls.
 */
#include "Model/Pray/PrayInterface.h"

#include "Core/Clock.h"
#include "Core/Log.h"
#include "Data/ParserManager.h"
#include "Model/Player/Player.h"
#include "Model/Pray/PrayMgr.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Requests/PackSend.h"

namespace {
// Sixty days in seconds, for kinds whose row gives no cooldown.
constexpr uint32_t kDefaultCooldown = 60 * 24 * 3600;

// The player's stored values for one kind: when the next free draw opens, and how many draws were
// made.
struct Counters {
    eUSERDWORDVAL_TYPE freeAt;
    eUSERWORDVAL_TYPE draws;
};

// The views point at string literals, so a copied entry stays valid. Without counters the kind
// keeps neither a free time nor a draw count.
struct PrayEntry {
    ePRAY_TYPE type;
    uint32_t moneyType;
    std::string_view moneyIcon;
    PrayInterface::ResultTitle title;
    std::optional<Counters> counters;
};

// clang-format off
constexpr PrayEntry s_prayEntries[] = {
    {ePRAY_TYPE::Coin, ItemId::kSilver, "n_icon_money50.png", {"n_bt_pack.png", "coinEffect"},
     Counters{eUSERDWORDVAL_TYPE::CoinPrayFreeAt, eUSERWORDVAL_TYPE::CoinPrays}},
    {ePRAY_TYPE::Diamond, ItemId::kDiamond, "n_icon_token50.png", {"n_bt_material.png", "diamondEffect"},
     Counters{eUSERDWORDVAL_TYPE::DiamondPrayFreeAt, eUSERWORDVAL_TYPE::DiamondPrays}},
    {ePRAY_TYPE::Hero, ItemId::kDiamond, "n_icon_token50.png", {"n_bt_daily.png", "heroEffect"}, std::nullopt},
};
// clang-format on

// An unknown kind gives an empty entry.
PrayEntry GetPrayEntry(ePRAY_TYPE type) {
    const auto* entry = std::ranges::find(s_prayEntries, type, &PrayEntry::type);
    return ENGINE_CHECK(entry != std::end(s_prayEntries)) ? *entry : PrayEntry{};
}

// A missing row reads as zeros.
_tagRES_PRAY_TYPE RowOf(ePRAY_TYPE type) {
    const _tagRES_PRAY_TYPE* row = ParserManager::singleton()->Get_RES_PRAY_TYPE_Data(static_cast<uint32_t>(type));
    return ENGINE_CHECK(row) ? *row : _tagRES_PRAY_TYPE{};
}
}  // namespace

// The kind without counters is settled first. For the others, a stored draw count of 0 picks the
// tip for a first draw.
ePrayTipsType PrayInterfaceBase::GetTipsType() const {
    const auto counters = GetPrayEntry(m_type).counters;
    if (!counters) return ePrayTipsType::Hero;
    const bool first = Player::singleton()->GetWORDVAL(counters->draws) == 0;
    if (m_type == ePRAY_TYPE::Coin) return first ? ePrayTipsType::FirstCoin : ePrayTipsType::Coin;
    return first ? ePrayTipsType::FirstDiamond : ePrayTipsType::Diamond;
}

// A cooldown of 0 means never free, and so does a missing row, which reads as zeros.
bool PrayInterfaceBase::canBeFree() const {
    return RowOf(m_type).freeCooldown != 0;
}

bool PrayInterfaceBase::isFreeNow() const {
    // The daily allowance is tested for Coin only. getFreeRemain gives 0 for the other kinds,
    // which would block their free draws altogether.
    if (!canBeFree() || (m_type == ePRAY_TYPE::Coin && getFreeRemain() == 0)) return false;
    return engine::WallClock::seconds() >= getUnlockFreeTime();
}

int PrayInterfaceBase::getFreeRemain(int* total) const {
    const int perDay = m_type == ePRAY_TYPE::Coin ? static_cast<int>(RowOf(m_type).freePerDay) : 0;
    if (total) *total = perDay;
    const int used = Player::singleton()->GetDailyState(eDAILYSTATE_TYPE::FreeCoinPrays);
    // Compared before subtracting, so that the result is never negative: 5 a day with 7 used gives
    // 0.
    return perDay > used ? perDay - used : 0;
}

void PrayInterfaceBase::IncreaseUsedFreeTimes(uint8_t draws) {
    if (m_type != ePRAY_TYPE::Coin) return;
    Player* player = Player::singleton();
    // Summed in 32 bits and then held to the allowance: with 5 a day, 4 used and 3 more drawn, 5
    // is stored.
    const uint32_t used = player->GetDailyState(eDAILYSTATE_TYPE::FreeCoinPrays) + draws;
    player->SetDailyState(eDAILYSTATE_TYPE::FreeCoinPrays,
                          static_cast<uint8_t>(std::min(used, RowOf(m_type).freePerDay)));
}

// A kind without counters is not counted.
void PrayInterfaceBase::IncreaseUsedTimes(uint16_t draws) {
    Player* player = Player::singleton();
    if (const auto counters = GetPrayEntry(m_type).counters)
        player->SetWORDVAL(counters->draws, static_cast<uint16_t>(player->GetWORDVAL(counters->draws) + draws));
}

uint32_t PrayInterfaceBase::getUnlockFreeTime() const {
    const auto counters = GetPrayEntry(m_type).counters;
    return counters ? Player::singleton()->GetDWORDVAL(counters->freeAt) : 0;
}

void PrayInterfaceBase::setUnlockFreeTime(uint32_t secondsFromNow) {
    // Held to the largest 32-bit value before the cast, which would otherwise wrap to an early
    // time and open the free draw too soon.
    const int64_t time = std::min<int64_t>(engine::WallClock::seconds() + secondsFromNow, UINT32_MAX);
    if (const auto counters = GetPrayEntry(m_type).counters)
        Player::singleton()->SetDWORDVAL(counters->freeAt, static_cast<uint32_t>(time));
}

// A cooldown in the row is used as it is. A 0 stays 0 for Hero and becomes the sixty-day default
// for the other kinds; the kind is read from the row here, not from the object.
uint32_t PrayInterfaceBase::getCDTime() const {
    const _tagRES_PRAY_TYPE row = RowOf(m_type);
    return row.freeCooldown != 0 || ePRAY_TYPE{row.type} == ePRAY_TYPE::Hero ? row.freeCooldown : kDefaultCooldown;
}

uint32_t PrayInterfaceBase::getMoneyType(std::string_view* icon) const {
    const PrayEntry entry = GetPrayEntry(m_type);
    if (icon) *icon = entry.moneyIcon;
    return entry.moneyType;
}

uint32_t PrayInterfaceBase::getPrice() const {
    return RowOf(m_type).price;
}

uint32_t PrayInterfaceBase::getPriceOfTen(float* ratio) const {
    const _tagRES_PRAY_TYPE row = RowOf(m_type);
    // With a price of 100 and 900 for ten, the ratio is 0.9. A price of 0 gives 0 instead of a
    // division by zero.
    if (ratio) *ratio = row.price == 0 ? 0 : static_cast<float>(row.priceOfTen) / (static_cast<float>(row.price) * 10);
    return row.priceOfTen;
}

bool PrayInterfaceBase::buy(int draws, uint8_t guideDraw) const {
    return PackSend::singleton()->SendPrayPurchase(static_cast<uint8_t>(m_type), static_cast<uint32_t>(draws),
                                                   guideDraw);
}

PrayInterface::ResultTitle PrayInterfaceBase::getResultTitle() const {
    return GetPrayEntry(m_type).title;
}

// The old results go first, so an empty list leaves none behind and not those of the draw before.
void PrayInterfaceBase::setResultItems(std::span<const _tagPrayRewardItem> items) {
    m_resultItems.clear();
    if (ENGINE_CHECK(!items.empty())) m_resultItems.assign(items.begin(), items.end());
}

// Cleared before the tests, so that vectors used again by the caller do not keep old heroes when
// nothing is filled in.
void HeroPray::getPrayHeros(std::vector<uint32_t>& featured, std::vector<uint32_t>& others) const {
    featured.clear();
    others.clear();
    const PrayMgr* manager = PrayMgr::singleton();
    if (!manager->IsHeroPrayDisabled() && !manager->IsDownloadingHero()) manager->GetHeroPrayHeros(featured, others);
}
