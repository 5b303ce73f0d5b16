/*
 * Links a hero's record to its row in the data tables and answers from the two together. Each way
 * of filling a hero looks the row up by id, and the member queries rely on that link, while the
 * static ones look the row up on each call and so work for heroes the player lacks. An id without
 * a row is allowed throughout and gives a neutral answer. Questions about souls and ownership go
 * to the player's bag and hero list.
 */
#include "Model/Hero/Hero.h"

#include "Common/Format.h"
#include "Data/ParserManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Item/ItemManager.h"
#include "Model/Lookup.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Arithmetic.h"
#include "Model/Protocol/GrowthRules.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/SheetFrame.h"
#include "Model/Team/Team.h"

namespace {

// Both limits are inclusive: a reach of 200 is the front row, 201 to 400 the middle, and 401 the
// back.
constexpr uint32_t kFrontRowReach = 200;
constexpr uint32_t kMiddleRowReach = 400;
// Stands in for a star's price when the table gives none, so the star looks out of reach instead
// of free.
constexpr uint32_t kUnreachableSoulCount = 99'999'999;

// Only for what the player is told. Whether a slot is really open is decided by
// kSkillOpeningQuality in GetSkillOpenState, so a change to one table does not change the other.
constexpr eHERO_QUALITY kShownOpeningQuality[kSkillSlots] = {1, 1, 2, 4, 8};

const _tagRES_HERO* HeroRow(uint32_t heroId) {
    return ParserManager::singleton()->Get_RES_HERO_Data(heroId);
}

const _tagRES_HERO_ADDSTAR* StarRow(uint32_t star) {
    return ParserManager::singleton()->Get_RES_HERO_ADDSTAR_Data(star);
}

uint16_t SoulsHeld(uint32_t heroId) {
    return Player::singleton()->GetItemManager()->GetItemNum(ItemId::SoulOf(heroId));
}

// The table counts from 1; anything it does not define is magic.
eHERO_BASE_PROPERTY MainPropertyOf(const _tagRES_HERO& row) {
    // A 0 in the table wraps round to the largest unsigned value, fails the bound below and ends
    // as Magic. A 1 becomes index 0.
    const uint32_t index = row.mainProperty - 1;
    return index < kBasePropertyCount ? static_cast<eHERO_BASE_PROPERTY>(index) : eHERO_BASE_PROPERTY::Magic;
}

uint32_t SkillIdOf(const _tagRES_HERO* row, size_t slot) {
    return row && slot < kSkillSlots ? row->skillIds[slot] : 0;
}

}  // namespace

bool Hero::Init() {
    m_info = {};
    m_row = nullptr;
    return true;
}

void Hero::SerializeInfo(const _tagCLIENT_HERO_PACKET& packet) {
    SerializeInfo(ConvertHeroRecord<_tagSERVER_HERO_INFO>(packet));
}

void Hero::SerializeInfo(const _tagSERVER_HERO_INFO& record) {
    m_info = record;
    m_row = HeroRow(m_info.id);
    // A record without a quality counts as quality 1, the lowest used here.
    if (m_info.quality == 0) m_info.quality = 1;
}

void Hero::SerializeInfo(const Hero* other) {
    if (!other) return;
    // Works on a local copy, which leaves the other hero untouched and makes copying a hero onto
    // itself harmless.
    _tagSERVER_HERO_INFO record = other->m_info;
    record.nwkHP = static_cast<int32_t>(other->GetHP());
    for (size_t i = 0; i < kBasePropertyCount; ++i)
        record.maturity.set(i, static_cast<uint32_t>(Truncate(other->GetMature(static_cast<eHERO_BASE_PROPERTY>(i)))));
    // Called without buffers or a unit, so no battle effect gets into the stored values.
    for (size_t i = 0; i < kAddValueCount; ++i)
        record.addValues.set(i, static_cast<uint32_t>(other->GetHeroAddVal(static_cast<eHERO_ADDVAL_TYPE>(i))));
    // Goes through the record's overload so that the row is linked and the quality raised from 0
    // there.
    SerializeInfo(record);
}

const _tagRES_HERO* Hero::Create(uint32_t heroId, uint8_t level) {
    // The link is replaced even when the lookup fails, so a hero that had a row loses it while its
    // record stays. On success, fields other than id, level and experience keep what they held.
    m_row = HeroRow(heroId);
    if (m_row) {
        m_info.id = heroId;
        m_info.level = level;
        m_info.exp = 0;
    }
    return m_row;
}

void Hero::SetID(uint32_t heroId) {
    m_info.id = heroId;
    m_row = HeroRow(heroId);
}

uint32_t Hero::GetMaxExp(uint32_t level) {
    const auto* row = ParserManager::singleton()->Get_RES_HERO_UPGRADE_EXPNEED_Data(level);
    return row ? row->expNeeded : UINT32_MAX;
}

bool Hero::IsInTeam(TEAM_TYPE team) const {
    return Team::singleton()->IsTeamMember(team, GetID());
}

uint32_t Hero::GetRestoreHP(uint32_t heroId, uint32_t hp) {
    const auto* row = HeroRow(heroId);
    return row ? hp + row->hpRestore : hp;
}

uint32_t Hero::GetRestoreMP(uint32_t heroId, uint32_t anger) {
    const auto* row = HeroRow(heroId);
    return row ? anger + row->angerRestore : anger;
}

std::string Hero::GetHeroName(uint32_t heroId) {
    const auto* row = HeroRow(heroId);
    return row ? std::string(row->name) : std::string();
}

std::string Hero::GetHeroHeadName(uint32_t heroId) {
    return SheetFrameOr(StringWithFormat("head_%d.png", heroId), "Head.plist", "head_103000.png");
}

std::string Hero::GetQualityFrameName(eHERO_QUALITY quality) {
    struct Band {
        eHERO_QUALITY first;
        eHERO_QUALITY last;
        const char* color;
    };
    // The number in the file name counts from the start of the band: quality 5 lies in 4 to 6 and
    // gives blue_2. Qualities outside the bands, such as 1 or 16, get the gray frame.
    constexpr Band kBands[] = {{2, 3, "green"}, {4, 6, "blue"}, {7, 10, "purple"}, {11, 15, "yellow"}};
    for (const Band& band : kBands) {
        if (quality >= band.first && quality <= band.last)
            return StringWithFormat("n_bg_herohead_%s_%d.png", band.color, quality - band.first + 1);
    }
    return "n_bg_herohead_gray.png";
}

std::string Hero::GetHeroMainPropertyTypeIcon(uint32_t heroId) {
    const auto* row = HeroRow(heroId);
    // An unknown id shows the magic icon here, whereas GetMainPropertyType answers Force for a
    // hero without a row.
    switch (row ? MainPropertyOf(*row) : eHERO_BASE_PROPERTY::Magic) {
    case eHERO_BASE_PROPERTY::Force: return "n_icon_herotype_wuli.png";
    case eHERO_BASE_PROPERTY::Skill: return "n_icon_herotype_jiqiao.png";
    default: return "n_icon_herotype_fali.png";
    }
}

std::string Hero::GetHeroVoiceName(uint32_t heroId, HeroVoice voice) {
    // Voice files are named by the id's thousands: 103000 gives voice_103_run.mp3.
    const uint32_t number = heroId / 1000;
    switch (voice) {
    case HeroVoice::Run: return StringWithFormat("voice_%d_run.mp3", number);
    case HeroVoice::Ready: return StringWithFormat("voice_%d_ready.mp3", number);
    case HeroVoice::Skill: return StringWithFormat("voice_%d_skill.mp3", number);
    }
    return {};
}

eHERO_BASE_PROPERTY Hero::GetMainPropertyType() const {
    return m_row ? MainPropertyOf(*m_row) : eHERO_BASE_PROPERTY::Force;
}

eHeroPostion Hero::GetStandPostionType(uint32_t heroId) {
    const auto* row = HeroRow(heroId);
    if (!row) return eHeroPostion::Any;
    if (row->attackDistance <= kFrontRowReach) return eHeroPostion::Front;
    return row->attackDistance <= kMiddleRowReach ? eHeroPostion::Middle : eHeroPostion::Back;
}

float Hero::GetAttackDistance() const {
    return m_row ? static_cast<float>(m_row->attackDistance) : 0.0f;
}

uint32_t Hero::GetSkillTypeCode(uint32_t heroId, size_t slot) {
    return SkillIdOf(HeroRow(heroId), slot);
}

uint32_t Hero::GetSkillTypeCode(size_t slot) const {
    return SkillIdOf(m_row, slot);
}

int Hero::GetSkillIndex(uint32_t skillId) const {
    // The row is tested in the loop's condition, so a hero without one falls through to -1.
    for (size_t slot = 0; m_row && slot < kSkillSlots; ++slot) {
        if (m_row->skillIds[slot] == skillId) return static_cast<int>(slot);
    }
    return -1;
}

uint8_t Hero::GetSkillLevelByID(uint32_t skillId) const {
    const int index = GetSkillIndex(skillId);
    if (index < 0) return 1;
    const auto slot = static_cast<size_t>(index);
    const uint8_t stored = GetSkillLevel(slot);
    const Scene& battle = *Scene::singleton();
    // A stored level always wins. In a newbie scene with a screen even a stored 0 is returned as
    // it is, and nothing is derived.
    if (stored != 0 || (battle.GetScreen() && IsNewbieScene(battle.getSceneType()))) return stored;

    const uint8_t level = GetLevel();
    if (slot == 0 || level == 0) return 1;
    const uint32_t lag = kSkillLevelLag[slot];
    // The strict comparison keeps the difference at 1 or more, so it cannot wrap below zero. With
    // a lag of 20, a hero of level 30 has the skill at level 10.
    return level > lag ? static_cast<uint8_t>(level - lag) : level;
}

bool Hero::GetSkillOpenState(size_t slot) const {
    // The slot is tested first, so the table is not read past its end.
    return slot >= kSkillSlots || GetQuality() >= kSkillOpeningQuality[slot];
}

eHERO_QUALITY Hero::GetSkillOpenCondition(size_t slot) {
    return slot < kSkillSlots ? kShownOpeningQuality[slot] : 1;
}

uint16_t Hero::GetSoulNum() const {
    return SoulsHeld(GetID());
}

uint32_t Hero::GetSoulNumToAddStar(uint32_t star) {
    if (star < 1 || star > kMaxStarLevel) return 0;
    const auto* row = StarRow(star);
    return row && row->soulsNeeded != 0 ? row->soulsNeeded : kUnreachableSoulCount;
}

bool Hero::CanAddStar() const {
    if (GetStarLevel() >= kMaxStarLevel) return false;
    // GetStarLevel reads a stored 0 as 1, so a hero without stars is checked against the row for
    // 2.
    const auto* next = StarRow(GetStarLevel() + 1u);
    const uint16_t souls = GetSoulNum();
    // At least one soul is required even if the row asks for none.
    return next && souls > 0 && souls >= next->soulsNeeded;
}

const _tagRES_SUMMON_HERO* Hero::GetSummonRes(uint32_t heroId) {
    return heroId != 0 ? ParserManager::singleton()->Get_RES_SUMMON_HERO_Data(heroId) : nullptr;
}

uint8_t Hero::GetInitStarLevel(uint32_t heroId) {
    const auto* row = GetSummonRes(heroId);
    return row ? row->initialStars : 0;
}

eHERO_BELONGS_CATEGORY Hero::GetBelongsCategory(uint32_t heroId) {
    if (Player::singleton()->GetHeroInfoFormHeroListByID(heroId)) return eHERO_BELONGS_CATEGORY::Owned;
    uint32_t needed = 0;
    // Sums the price of every star up to the initial one: for 3 initial stars, rows 3, 2 and 1. A
    // missing row adds nothing, and a hero without a summon row skips the loop and needs 0.
    for (uint32_t star = GetInitStarLevel(heroId); star > 0; --star) {
        const auto* row = StarRow(star);
        if (ENGINE_CHECK(row)) needed += row->soulsNeeded;
    }
    // Only an exact match counts: with 30 needed, holding 31 gives Other.
    return SoulsHeld(heroId) == needed ? eHERO_BELONGS_CATEGORY::ExactSouls : eHERO_BELONGS_CATEGORY::Other;
}

float Hero::StarFactor() const {
    const auto* row = StarRow(GetStarLevel());
    // The table's factor is a fixed-point number, so a value equal to kFixedPointOne means 1.0,
    // the same as having no row. The cast comes before the division to keep the fraction.
    return row ? static_cast<float>(row->growthFactor) / kFixedPointOne : 1.0f;
}
