// The stored values, and the tick that counts them down.
#include "Model/Lookup.h"
#include "Model/Player/Player.h"
#include "Model/Status/StatusManager.h"

namespace {

// What a daily or other state reads as when its index lies outside the array.
constexpr uint8_t kUnknownState = 255;
constexpr uint16_t kLongestDinnerSeconds = 1200;

// An index past the end gives `unknown` instead of reading outside the array.
template <class Values, class Index>
typename Values::value_type Read(const Values& values, Index index, typename Values::value_type unknown) {
    const auto* value = ElementAt(values, static_cast<size_t>(index));
    return value ? *value : unknown;
}

// A write past the end is dropped.
template <class Values, class Index>
void Write(Values& values, Index index, typename Values::value_type value) {
    if (auto* slot = ElementAt(values, static_cast<size_t>(index))) *slot = value;
}

// Stops at 0, where an unsigned value would otherwise wrap to its maximum. Unlike Read and Write
// it indexes directly, so the index must lie inside the array.
template <class Values, class Index>
void CountDown(Values& values, Index index) {
    auto& seconds = values[static_cast<size_t>(index)];
    if (seconds > 0) --seconds;
}

}  // namespace

uint32_t Player::GetDWORDVAL(eUSERDWORDVAL_TYPE index) const {
    return Read(m_dwordValues, index, 0);
}

void Player::SetDWORDVAL(eUSERDWORDVAL_TYPE index, uint32_t value) {
    Write(m_dwordValues, index, value);
}

// Position 0 is the lowest byte: position 1 of 0x11223344 is 0x33. Positions from 4 up give 0,
// since shifting a 32-bit value that far is undefined.
uint8_t Player::GetDWORDVAL_BYTE(eUSERDWORDVAL_TYPE index, uint32_t position) const {
    return position < sizeof(uint32_t) ? static_cast<uint8_t>(GetDWORDVAL(index) >> (8 * position)) : 0;
}

void Player::SetDWORDVAL_BYTE(eUSERDWORDVAL_TYPE index, uint32_t position, uint8_t value) {
    if (position >= sizeof(uint32_t)) return;
    const uint32_t shift = 8 * position;
    // Clears the one byte and puts the new one in its place: 0xAA at position 1 turns 0x11223344
    // into 0x1122AA44.
    SetDWORDVAL(index, (GetDWORDVAL(index) & ~(0xFFu << shift)) | uint32_t{value} << shift);
}

uint16_t Player::GetWORDVAL(eUSERWORDVAL_TYPE index) const {
    return Read(m_wordValues, index, 0);
}

void Player::SetWORDVAL(eUSERWORDVAL_TYPE index, uint16_t value) {
    Write(m_wordValues, index, value);
}

uint8_t Player::GetDailyState(eDAILYSTATE_TYPE index) const {
    return Read(m_dailyStates, index, kUnknownState);
}

void Player::SetDailyState(eDAILYSTATE_TYPE index, uint8_t value) {
    Write(m_dailyStates, index, value);
}

// An index out of range changes nothing: the read gives the unknown state and the write is
// dropped.
void Player::AddDailyState(eDAILYSTATE_TYPE index, uint8_t amount) {
    SetDailyState(index, static_cast<uint8_t>(GetDailyState(index) + amount));
}

uint8_t Player::GetOtherState(eOTHERSTATE_TYPE index) const {
    return Read(m_otherStates, index, kUnknownState);
}

void Player::SetOtherState(eOTHERSTATE_TYPE index, uint8_t value) {
    Write(m_otherStates, index, value);
}

void Player::AddOtherState(eOTHERSTATE_TYPE index, uint8_t amount) {
    SetOtherState(index, static_cast<uint8_t>(GetOtherState(index) + amount));
}

// The id is split over two 16-bit values. A high part of 1 and a low part of 2 give 65538.
uint32_t Player::GetFriendlyArmyID() const {
    return uint32_t{GetWORDVAL(eUSERWORDVAL_TYPE::FriendlyArmyHigh)} << 16 |
           GetWORDVAL(eUSERWORDVAL_TYPE::FriendlyArmyLow);
}

void Player::Update(float dt) {
    // One step a frame at most; after a long frame the following ones catch up.
    m_unspentSeconds += dt;
    if (m_unspentSeconds >= 1.0f) {
        // One second is taken off, not the whole sum, so the fraction carries over: 1.3 leaves
        // 0.3.
        m_unspentSeconds -= 1.0f;
        StepOneSecond();
    }

    // The countdown runs only below the ordinary cap and otherwise holds where it is. Stamina
    // above that cap is left alone, and a frame gives one point at most.
    if (m_role.stamina < GetRoleMaxExecution()) {
        m_role.staminaCountdown -= dt;
        if (m_role.staminaCountdown <= 0) {
            ChangeRoleExecution(1, eOPERATE::Add);
            m_role.staminaCountdown = kRegenerationSeconds;
        }
    }

    // For display only: the skill points themselves come from the server.
    m_role.skillCountdown -= dt;
    if (m_role.skillCountdown <= 0) m_role.skillCountdown = kRegenerationSeconds;
}

void Player::StepOneSecond() {
    using enum eUSERWORDVAL_TYPE;
    GetStatusManager()->Update(1000);
    CountDown(m_dwordValues, eUSERDWORDVAL_TYPE::ArenaCooldown);
    for (const auto index : {SevenDayCountdown, Shop2Countdown, Shop3Countdown, FactionTreeCooldown, ExploreCountdown,
                             FactionDinnerCountdown})
        CountDown(m_wordValues, index);
    // Checked after the countdown, so 1201 becomes 1200 and stays, while 1202 becomes 1201 and is
    // cleared.
    if (GetWORDVAL(FactionDinnerCountdown) > kLongestDinnerSeconds) SetWORDVAL(FactionDinnerCountdown, 0);
}
