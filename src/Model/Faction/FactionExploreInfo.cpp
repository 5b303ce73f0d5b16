/*
 * Keeps one exploration's creator data and the state of its houses, and answers what a house shows
 * to a given player. Base data and house records arrive separately, and the setters later change
 * single houses. Writers look a house up with ElementAt and stop at null, while the queries for
 * one house read through HouseAt, which gives default values instead, so callers need not check
 * the number first.
 */
#include "Model/Faction/FactionExploreInfo.h"

#include "Model/Lookup.h"
#include "Model/Player/Player.h"

void FactionExploreInfo::SerializeBaseInfo(uint32_t creatorId, uint8_t level, std::string_view name) {
    m_info.creatorId = creatorId;
    m_info.creatorLevel = level;
    m_info.creatorName = RoleName(name).str();
}

void FactionExploreInfo::SerializeInfo(const _tagSERVER_FACTIONEXPLORE_INFO& record, size_t house) {
    House* target = ElementAt(m_info.houses, house);
    if (!target) return;
    *target = {record.enemyId,    record.cleared,     record.prizeState,
               record.prizeIndex, record.firstValues, record.secondValues};
    // From here on the fields belong to the whole exploration, so each house's record overwrites
    // them and the last one wins. A record for an unknown house has returned above and leaves them
    // alone.
    m_info.challenged = record.challenged != 0;
    m_info.value = record.value;
    std::copy(record.inviteIds.begin(), record.inviteIds.end(), m_info.inviteIds.begin());
    m_info.inviteFlags = record.inviteFlags;
}

void FactionExploreInfo::SetInviteID(uint32_t roleId) {
    PutInFreeSlot(m_info.inviteIds, roleId);
}

void FactionExploreInfo::SetHousePrizeIndex(size_t house, uint32_t index) {
    if (House* target = ElementAt(m_info.houses, house)) target->prizeIndex = index;
}

void FactionExploreInfo::SetHousePrizeReceive(size_t house) {
    if (House* target = ElementAt(m_info.houses, house)) target->prizeState = ExplorePrizeState::Received;
}

void FactionExploreInfo::ChangeChallengeFlag(size_t house, uint32_t cleared, ExplorePrizeState prizeState) {
    House* target = ElementAt(m_info.houses, house);
    if (!target) return;
    target->cleared = cleared;
    target->prizeState = prizeState;
}

bool FactionExploreInfo::SetHouseEffect(size_t house, uint32_t roleId) const {
    const ExploreHouseState state = GetHouseStateByHouseNo(house, roleId);
    return state == ExploreHouseState::UnderOwnChallenge || state == ExploreHouseState::Cleared;
}

ExploreHouseState FactionExploreInfo::GetHouseStateByHouseNo(size_t house, uint32_t roleId) const {
    // Tested first because the flag covers the whole exploration: with house 1 cleared and the
    // flag set, the player's own id gets UnderOwnChallenge for it, and another id gets Cleared.
    if (m_info.challenged && roleId == Player::singleton()->GetRoleID()) return ExploreHouseState::UnderOwnChallenge;
    const House state = HouseAt(house);
    if (state.cleared != 0) return ExploreHouseState::Cleared;
    return state.prizeState == ExplorePrizeState::Initial ? ExploreHouseState::Attempted : ExploreHouseState::Open;
}

ExplorePrizeDisplay FactionExploreInfo::GetHouseStateByHouseNo(size_t house) const {
    switch (HouseAt(house).prizeState) {
    case ExplorePrizeState::Ready: return ExplorePrizeDisplay::Ready;
    case ExplorePrizeState::Received: return ExplorePrizeDisplay::Taken;
    // None and Initial both end here, and so does an unknown house.
    default: return ExplorePrizeDisplay::Locked;
    }
}

bool FactionExploreInfo::JudgeClearanceAllHouse() const {
    return std::all_of(m_info.houses.begin(), m_info.houses.end(),
                       [](const House& house) { return house.cleared != 0; });
}

bool FactionExploreInfo::JudgeReceiveAllPrize() const {
    return std::all_of(m_info.houses.begin(), m_info.houses.end(),
                       [](const House& house) { return house.prizeState == ExplorePrizeState::Received; });
}

FactionExploreInfo::House FactionExploreInfo::HouseAt(size_t house) const {
    // A copy, so changing the result does not change m_info.
    return ValueOrZero(ElementAt(m_info.houses, house));
}
