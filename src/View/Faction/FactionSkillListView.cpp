/*
 * Lists the faction skills with the active one on top, shows that one in a panel as well, and
 * sends requests to raise or switch a skill. m_skills holds the records by their index, and
 * m_order holds those indices in the order of display. A row is given both the skill and its
 * index, because the requests carry the index and not the row number. UpdateData changes only the
 * data, so Refresh has to follow before the list and the panel show it.
 */
#include "View/Faction/FactionSkillListView.h"

#include "Common/Msg.h"
#include "Controller/SoundMgr.h"
#include "Data/ParserManager.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Faction/FactionSkillManager.h"
#include "Model/Protocol/FactionReplies.h"
#include "Model/Requests/PackSend.h"
#include "Model/Store/MallGoods.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag {
    kListHost = 884,
    kActivePicture = 4760,
    kActiveName = 4637,
    kLevelCaption = 4638,
    kActiveLevel = 4639,
    kActiveEffect = 4640,
    kContribution = 2627661,
};
enum CellTag {
    kHeadArea = 577,
    kPicture = 1988,
    kLearned = 1989,
    kLocked = 591,
    kName = 578,
    kLevel = 599,
    kEffect = 582,
    kNextLevel = 611,
    kNextEffect = 603,
    kPrice = 613,
    kUnlock = 590,
    kUpgrade = 612,
    kBack = 574,
};
enum Text : uint32_t {
    kAtTop = 10852,
    kPastGuildLevel = 10948,
    kMeritShort = 10853,
    kNoActive = 10950,
    kNotLearned = 10951
};
constexpr uint32_t kTopLevel = 30;

// The table is keyed by base id plus level: skill 2000 at level 7 is row 2007. Null when there is
// no such row, which each caller checks.
const _tagRES_FACTION_SKILL* RowOf(const _tagFactionMemberSkillInfoClient& skill) {
    return ParserManager::singleton()->Get_RES_FACTION_SKILL_Data(skill.baseId + skill.level);
}
}  // namespace

void FactionSkillCellView::InitView(const _tagFactionMemberSkillInfoClient& skill, uint32_t index) {
    m_skill = skill;
    m_index = index;
    const auto* row = RowOf(skill);
    // Skill and index are stored before this check, but without a row the cell's look is left as
    // it was.
    if (!row) return;
    SetNumber(kLevel, skill.level);
    SetText(kName, row->name);
    SetPicture(kPicture, row->image);
    SetPicture(kBack, skill.active ? "9sprite_chat_send2.png" : "9sprite_chat_send.png");
    SetText(kEffect, row->effectText);
    SetText(kNextEffect, row->nextEffectText);
    SetNumber(kNextLevel, row->shownLevel + 1);
    SetNumber(kPrice, row->price);
    const bool learned = skill.level > 0;
    SetWidgetVisible(kLearned, learned);
    SetWidgetVisible(kLocked, !learned);
    // Both limits must leave room: at faction level 5 a skill of level 5 cannot rise. This sets
    // only the button's brightness; OnEventUpgrade tests the limits again and tells the player
    // which one was met.
    const bool canRise = skill.level < kTopLevel && skill.level < FactionSkillManager::singleton()->GetFactionLevel();
    Get(kUpgrade).setBright(canRise);
}

void FactionSkillCellView::OnTap(int tag) {
    if (tag == kUpgrade) OnEventUpgrade();
    if (tag == kPicture) OnEventActive();
}

// The price leaves the purse at once; a refusal gives it back.
void FactionSkillCellView::OnEventUpgrade() {
    if (m_skill.level >= kTopLevel) return ShowTip(kAtTop);
    if (m_skill.level >= FactionSkillManager::singleton()->GetFactionLevel()) return ShowTip(kPastGuildLevel);
    // The row of the present level holds the price of the next step: skill 1000 at level 4 pays
    // the price in row 1004.
    const auto* row = RowOf(m_skill);
    if (!row) return;
    if (FactionManager::singleton()->GetStoreContribution(true) < row->price) return ShowTip(kMeritShort);
    SoundMgr::singleton()->playEffect("ui_skill_upgrade.mp3");
    // Only the contribution runs ahead of the reply; the level in m_skill stays until InitView
    // brings a new record.
    SpendFactionContribution(row->price);
    TimeLostView::OpenTimeLostView({MSG_CW_FACTION_UPGRADE_FACTION_SKILL_W2C::kKey});
    PackSend::singleton()->SendUpgradeFactionSkill(m_index, m_skill.baseId, m_skill.level);
}

void FactionSkillCellView::OnEventActive() const {
    if (m_skill.level == 0) return ShowTip(kNotLearned);
    SoundMgr::singleton()->playEffect("ui_make_success.mp3");
    TimeLostView::OpenTimeLostView({MSG_CW_FACTION_CHANGE_SKILL_ACTIVE_STATE_W2C::kKey});
    // Asks for the opposite of the present state, so tapping the active skill switches it off. The
    // state here is not changed until a record comes back.
    PackSend::singleton()->SendChangeSkillActiveState(m_index, m_skill.baseId, !m_skill.active);
}

bool FactionSkillListView::init() {
    // Must run before Refresh, which takes the number of rows from m_order.
    InitDate();
    m_rows = RowList<FactionSkillCellView>::In(Get(kListHost), [this](FactionSkillCellView& row, int n) {
        // Both the row number and the index it leads to are checked, so a row beyond the data is
        // left unfilled.
        if (static_cast<size_t>(n) >= m_order.size()) return;
        const uint32_t index = m_order[static_cast<size_t>(n)];
        if (index < m_skills.size()) row.InitView(m_skills[index], index);
    });
    AddScrollViewTopBottomBorder(
        *m_rows, {.top = "n_bg_zhezhao_factionmember_up.png", .bottom = "n_bg_zhezhao_factionmember_down.png"});
    Refresh();
    return true;
}

// Gives each skill a starting record of level 0, with base ids 1000, 2000 and so on, so the list
// is complete before any record arrives. It appends to m_order without clearing it, so a second
// run would double the rows.
void FactionSkillListView::InitDate() {
    for (size_t i = 0; i < m_skills.size(); ++i) {
        m_skills[i] = {.baseId = static_cast<uint32_t>(i + 1) * 1000};
        m_order.push_back(static_cast<uint32_t>(i));
    }
}

void FactionSkillListView::UpdateData(const _tagFACTION_SKILL_PART_PACKET& record) {
    if (record.index >= m_skills.size()) return;
    // At most one skill is active: a selected record first clears the mark on all of them. An
    // unselected one changes only its own skill.
    if (record.selected != 0) {
        for (auto& skill : m_skills) skill.active = false;
    }
    m_skills[record.index] = {.baseId = record.baseId, .level = record.level, .active = record.selected != 0};
    // The order is built afresh, with the active skill pushed to the front: of four skills with
    // index 2 active it becomes 2, 0, 1, 3.
    m_order.clear();
    for (uint32_t i = 0; i < m_skills.size(); ++i) {
        if (m_skills[i].active) {
            m_order.push_front(i);
        } else {
            m_order.push_back(i);
        }
    }
}

void FactionSkillListView::Refresh() {
    m_rows->SetCount(static_cast<int>(m_order.size()));
    RefreshActiveSkillShow();
    SetNumber(kContribution, FactionManager::singleton()->GetCurrentContribution());
}

// The panel takes the active skill's row and returns. The default picture and text below serve
// both when no skill is active and when the active one has no row.
void FactionSkillListView::RefreshActiveSkillShow() {
    for (const auto& skill : m_skills) {
        const auto* row = skill.active ? RowOf(skill) : nullptr;
        if (!row) continue;
        SetPicture(kActivePicture, row->image);
        SetText(kActiveName, row->name);
        SetWidgetVisible(kLevelCaption, true);
        SetWidgetVisible(kActiveLevel, true);
        SetNumber(kActiveLevel, skill.level);
        SetText(kActiveEffect, row->effectText);
        return;
    }
    SetPicture(kActivePicture, "n_bg_faction_skill_default.png");
    SetText(kActiveName, GetMSG(kNoActive));
    SetText(kActiveEffect, GetMSG(kNoActive));
    SetWidgetVisible(kLevelCaption, false);
    SetWidgetVisible(kActiveLevel, false);
}
