// The role's level, stamina, money and VIP level.
#include "Controller/GameController.h"
#include "Controller/SoundMgr.h"
#include "Data/ParserManager.h"
#include "Model/Faction/FactionSkillManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/RoleRecords.h"

namespace {

// The stamina cap while the role's level has no table row.
constexpr uint16_t kStaminaCapWithoutRow = 100;
// How far additions may lift stamina above the ordinary cap: with a cap of 100 they stop at 1100.
constexpr uint16_t kStaminaOverflowRoom = 1000;

// An addition stops at `cap` and a subtraction at 0.
template <class T>
T Operated(T amount, T value, eOPERATE operation, T cap = std::numeric_limits<T>::max()) {
    switch (operation) {
    case eOPERATE::Set: return value;
    // Added in 64 bits so that the sum cannot wrap before it is capped: a level of 250 plus 10
    // gives 255, not 4. An amount already above the cap comes down to it.
    case eOPERATE::Add: return static_cast<T>(std::min<uint64_t>(uint64_t{amount} + value, cap));
    // Takes off no more than there is: 5 less 8 gives 0.
    case eOPERATE::Subtract: return static_cast<T>(amount - std::min(amount, value));
    }
    // An operation outside the three leaves the amount unchanged.
    return amount;
}

}  // namespace

// Uses TakeLevel and not SetRoleLevel, so that the table row follows the new level without the
// role being saved in the middle of the copy.
void Player::SerializeInfo(const _tagCLIENT_PLAYER_INFO_PACKET& packet) {
    TakeLevel(packet.level);
    m_role.headCode = packet.headCode;
    m_role.exp = packet.exp;
    m_role.stamina = packet.stamina;
    m_role.silver = packet.silver;
    m_role.tokens = packet.tokens;
    m_role.heroLimit = packet.heroLimit;
    m_role.vipLevel = packet.vipLevel;
    m_role.extraFriendLimit = packet.extraFriendLimit;
    m_role.tokenRecord = packet.tokenRecord;
}

// The first packet wins: once an id is set, later ones are ignored.
void Player::SerializeCharacterPart(const _tagCLIENT_CHARACTER_PART_PACKET& packet) {
    if (m_role.characterId != 0) return;
    m_role.characterId = packet.roleId;
    m_role.characterName = RoleName(packet.name.view()).str();
}

// Level and row must change together, since the stamina cap and the default hero limit come from
// the row. The row may be null, and its readers test for that.
void Player::TakeLevel(uint8_t level) {
    m_role.level = level;
    m_role.levelRow = ParserManager::singleton()->Get_RES_PLAYER_Data(level);
}

// An unchanged level is neither looked up nor saved.
void Player::SetRoleLevel(uint8_t level) {
    if (level == m_role.level) return;
    TakeLevel(level);
    SaveRoleData();
}

void Player::RoleUpgrade(uint8_t levels) {
    SetRoleLevel(Operated(m_role.level, levels, eOPERATE::Add));
}

// Set is ignored here, so experience only moves by a difference.
void Player::ChangeRoleExp(uint32_t value, eOPERATE operation) {
    if (operation != eOPERATE::Set) m_role.exp = Operated(m_role.exp, value, operation);
}

uint16_t Player::GetRoleMaxExecution() const {
    return m_role.levelRow ? static_cast<uint16_t>(m_role.levelRow->maxStamina) : kStaminaCapWithoutRow;
}

uint16_t Player::GetRoleMaxExecutionAfterExtern() const {
    return Operated(GetRoleMaxExecution(), kStaminaOverflowRoom, eOPERATE::Add);
}

// The raised cap holds for additions only; Set stores its value as given.
void Player::ChangeRoleExecution(uint16_t value, eOPERATE operation) {
    m_role.stamina = Operated(m_role.stamina, value, operation, GetRoleMaxExecutionAfterExtern());
}

uint16_t Player::MaxExecutionPurchaseOneDay() const {
    const auto* row = ParserManager::singleton()->Get_RES_VIP_LEVEL_POWER_Data(m_role.vipLevel);
    return row ? static_cast<uint16_t>(row->staminaPurchases) : 0;
}

// Additions stop at kMaxSilver and play the coin sound. The role is saved after every operation.
void Player::ChangeSilverCoin(uint32_t value, eOPERATE operation) {
    m_role.silver = Operated(m_role.silver, value, operation, kMaxSilver);
    if (operation == eOPERATE::Add) SoundMgr::singleton()->playEffect("snd-00-004.wav");
    SaveRoleData();
}

void Player::ChangeRoleToken(uint32_t value, eOPERATE operation) {
    m_role.tokens = Operated(m_role.tokens, value, operation);
    SaveRoleData();
}

void Player::SaveRoleData() const {
    GameController::singleton()->OnSaveRoleData(m_role.level, m_role.silver, m_role.tokens);
}

// Climbs from level 0 and stops at the first row that is missing or costs more than was recharged.
// With needs of 0, 100 and 500, a total of 300 gives level 1. This relies on the needs rising with
// the level.
void Player::SetRoleVipType() {
    const uint32_t recharged = GetDWORDVAL(eUSERDWORDVAL_TYPE::RechargeTotal);
    // Held to 255 because the level is stored in one byte.
    const uint32_t highest = std::min<uint32_t>(GetConstValue(kConstMaxVip), UINT8_MAX);
    m_role.vipLevel = 0;
    for (uint32_t level = 0; level <= highest; ++level) {
        const auto* row = ParserManager::singleton()->vip().FindDataByIndex(level);
        if (!row || recharged < row->rechargeNeeded) break;
        m_role.vipLevel = static_cast<uint8_t>(level);
    }
}

// A stored limit goes before the level's own. With neither, the result is 0.
uint8_t Player::GetRoleHeroLimit() const {
    if (m_role.heroLimit != 0 || !m_role.levelRow) return m_role.heroLimit;
    return static_cast<uint8_t>(m_role.levelRow->heroLevelLimit);
}

// Starts from the limit in force, not the stored one: with nothing stored and a row limit of 40,
// adding 5 stores 45. From then on the stored limit is used and no longer follows the level.
void Player::ChangeRoleHeroLimit(uint8_t value, eOPERATE operation) {
    if (operation != eOPERATE::Set) m_role.heroLimit = Operated(GetRoleHeroLimit(), value, operation);
}

uint32_t Player::GetFactionSkillAddVal(eHERO_ADDVAL_TYPE type) const {
    const FactionSkillManager* skills = FactionSkillManager::singleton();
    switch (type) {
    case eHERO_ADDVAL_TYPE::Force: return skills->GetWuliValue();
    case eHERO_ADDVAL_TYPE::Magic: return skills->GetFaliValue();
    case eHERO_ADDVAL_TYPE::Skill: return skills->GetJiqiaoValue();
    default: return 0;
    }
}
