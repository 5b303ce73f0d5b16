/*
 * Lists a hero's skills as rows and keeps the skill point counter, the refill countdown and the
 * purchase of points above them up to date. The rows are built once in init, and InitView then
 * binds them to a hero, so it has to run before a refresh can redraw a row. A row that asks for an
 * upgrade leaves its slot in m_upgradingSlot, and RefreshSkill later takes it from there to redraw
 * that one row.
 */
#include "View/Growth/HeroSkillListView.h"

#include "Common/Msg.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/GrowthRules.h"
#include "Model/Requests/PackSend.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/Money.h"

namespace {
enum Tag {
    kCommonPanel = 10,
    kSpecialPanel = 11,
    kPlainHeading = 12,
    kFirstRow = 21,  // one for every listed slot
    kCommonRefill = 101,
    kPoints = 102,
    kBuyButton = 111,
    kSpecialRefill = 112,
};

enum Text : uint32_t {
    kFirstPointIn = 10114,
    kConfirmPurchase = 10130,
    kPointsFull = 10139,
    kNextPointIn = 10193,
    kPurchaseNeedsVip = 11150,
    kGuideUpgrade = 11192,
};

uint8_t SkillPoints() {
    return Player::singleton()->GetOtherState(eOTHERSTATE_TYPE::SkillPoints);
}

// The balance is checked when the player confirms, not when the dialog opens, so diamonds spent in
// between are noticed.
void BuySkill(uint32_t price) {
    if (CanPayOrPrompt({price, ItemId::kDiamond})) PackSend::singleton()->SendBuySkill(price);
}
}  // namespace

bool HeroSkillListView::init() {
    for (size_t slot = kAngerSkillSlot; slot < kSkillSlots; ++slot) {
        // Tags follow the slots without a gap: kAngerSkillSlot gets 21, the next slot 22. One row
        // that cannot be made fails the whole panel.
        HeroSkillCellView* row =
            Place(kFirstRow + static_cast<int>(slot - kAngerSkillSlot), HeroSkillCellView::CreateGameUILayer());
        if (!row) return false;
        row->OnUpgrading([this, slot] { m_upgradingSlot = slot; });
        m_rows[slot] = row;
    }
    scheduleUpdate();
    return true;
}

void HeroSkillListView::InitView(Hero& hero) {
    m_hero = &hero;
    // An upgrade asked for under the previous hero must not show its tips on this hero's row.
    m_upgradingSlot.reset();
    UpdatePanelState();
    for (const auto& [slot, row] : m_rows) row->InitView(hero, slot);
}

void HeroSkillListView::RefreshSkill() {
    UpdatePanelState();
    // Taking the slot also clears it, so a refresh with no new upgrade behind it stops after the
    // points panel.
    const auto slot = std::exchange(m_upgradingSlot, std::nullopt);
    if (!slot) return;
    m_rows[*slot]->InitView(*m_hero, *slot);
    m_rows[*slot]->ShowTips();
}

void HeroSkillListView::UpdatePanelState() {
    const bool upgradable = Player::singleton()->GetRoleLevel() >= kSkillUpgradeRoleLevel;
    // Below the required role level the plain heading stands alone; from that level on, exactly
    // one of the two point panels shows, depending on whether any points are left.
    EnableWidgt(kPlainHeading, !upgradable);
    EnableWidgt(kCommonPanel, upgradable && SkillPoints() > 0);
    EnableWidgt(kSpecialPanel, upgradable && SkillPoints() == 0);
    SetNumber(kPoints, SkillPoints());
    ShowRefillTime();
}

void HeroSkillListView::update(float /*dt*/) {
    ShowRefillTime();
}

void HeroSkillListView::ShowRefillTime() {
    const int32_t seconds = Truncate(Player::singleton()->getSkillTime());
    // 125 seconds are passed on as 2 and 5. The two panels have separate countdown labels, so the
    // one written has to match the panel that UpdatePanelState enabled.
    if (SkillPoints() == 0) return SetText(kSpecialRefill, FormatMSG(kFirstPointIn, seconds / 60, seconds % 60));
    SetText(kCommonRefill,
            FormatMSG(SkillPoints() >= kMaxSkillPoints ? kPointsFull : kNextPointIn, seconds / 60, seconds % 60));
}

void HeroSkillListView::OnTap(int tag) {
    if (tag == kBuyButton) OnEventBuySkill();
}

void HeroSkillListView::OnEventBuySkill() {
    const Player* player = Player::singleton();
    if (player->GetRoleVipType() < kSkillPointVipLevel) return ShowTip(kPurchaseNeedsVip);
    const uint32_t bought = player->GetDailyState(eDAILYSTATE_TYPE::SkillPointPurchases);
    // Steps count from 1: the first purchase of the day takes step 1, and after
    // kSkillPointPriceSteps purchases the step stops rising.
    const uint32_t price = GetIncPrice(kSkillPointCostType, std::min(bought, kSkillPointPriceSteps) + 1).amount;
    // The price is captured by value, so the amount sent is the one the player agreed to.
    ComnPopView::Confirm(FormatMSG(kConfirmPurchase, price), [price] { BuySkill(price); });
}

void HeroSkillListView::SetNewbieGuidePoints() {
    SetGuidePoint(GSN_SKILL_ADD_SKILL_POINT, m_rows[kAngerSkillSlot]->GetAddButtonCenter());
}

GuideDisplay HeroSkillListView::GetGuideUI(GuideStep step) {
    return PointAt(step, kGuideUpgrade);
}
