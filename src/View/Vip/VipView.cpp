#include "View/Vip/VipView.h"

#include "Common/Format.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Pay.h"
#include "Model/Requests/PackSend.h"
#include "View/Framework/GuiMgr.h"
#include "View/Vip/StoreGoodsView.h"
#include "View/Vip/VipGiftBagView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/TimeLostView.h"
#include "Widgets/Layouts.h"

namespace {
enum Tag {
    kClose = 1,
    kPrivileges = 2,
    kCloseToo = 3,
    kStore = 5,
    kSwitch = 10,
    kSwitchText = 101,
    kBar = 11,
    kBarText = 111,
    kMissing = 12,
    kLevel = 13,
    kNextLevel = 14,
    kPageLevel = 21,
    kPages = 22,
    kPrevious = 23,
    kPreviousLevel = 231,
    kPreviousButton = 232,
    kNext = 24,
    kNextPageLevel = 241,
    kNextButton = 242,
    kBelowTop = 277,
    kAtTop = 278,
    kGiftBags = 762,
};
enum Text : uint32_t { kShowStore = 10279, kShowPrivileges = 10280, kPaymentStarting = 11161 };

constexpr int kTopPage = 15;
constexpr int kMaskPriority = -1025;
constexpr int kGiftBagEffectTag = 100030;
constexpr Vec2 kGiftBagEffectPoint{60, 60};
constexpr Color3 kDescriptionColour{255, 208, 137};
constexpr Vec2 kDescriptionPoint{40, 320};
constexpr Size kDescriptionArea{400, 300};
constexpr const char* kRemoveMask = "removeMask";

uint32_t RechargeTotal() {
    return Player::singleton()->GetDWORDVAL(eUSERDWORDVAL_TYPE::RechargeTotal);
}

uint32_t Threshold(const _tagRES_VIP_LEVEL_POWER* row) {
    return row ? row->rechargeNeeded : 0;
}
}  // namespace

bool VipView::init() {
    m_packages = static_cast<int>(ParserManager::singleton()->recharge().Size());
    m_highestLevel = std::max(static_cast<int>(ParserManager::singleton()->vip().Size()) - 1, 0);
    return true;
}

void VipView::OnTap(int tag) {
    switch (tag) {
    case kClose:
    case kCloseToo: GuiMgr::Close<VipView>(); break;
    case kSwitch: SwitchView(); break;
    case kPreviousButton: ShowPreviousPage(); break;
    case kNextButton: ShowNextPage(); break;
    case kGiftBags: OnGiftBagsTapped(); break;
    }
}

void VipView::InitVipView() {
    InitVipPageView();
    UpdateAllView();
    SwitchView();
}

void VipView::UpdateAllView() {
    UpdateHeadInfo2();
    UpdatePageInfo();
}

void VipView::Refresh() {
    if (m_store) m_store->Refresh();
}

void VipView::InitVipPageView() {
    const uint32_t total = RechargeTotal();
    int last = m_highestLevel;
    for (const _tagRES_VIP_LEVEL_POWER& row : ParserManager::singleton()->vip()) {
        if (row.rechargeNeeded > total) {
            last = static_cast<int>(row.level);
            break;
        }
    }
    Get<PageView>(kPages).removeAllPages();
    for (int level = 1; level <= last; ++level) AddPage(level);
}

void VipView::AddPage(int level) {
    auto& pages = Get<PageView>(kPages);
    auto* page = make<Panel>(pages.getSize());
    if (Label* text = Layouts::instance().create<Label>("paragraph")) {
        const auto* description =
            ParserManager::singleton()->Get_RES_VIP_DESCRIPTION_Data(static_cast<uint32_t>(level));
        text->setTextArea(kDescriptionArea);
        text->setAnchor({0, 1});
        text->setPosition(kDescriptionPoint);
        text->setText(description ? std::string(description->text) : std::string());
        text->setColor(kDescriptionColour);
        page->addChild(text);
    }
    pages.addPage(page);
}

void VipView::UpdateHeadInfo2() {
    const ParserManager& tables = *ParserManager::singleton();
    const uint32_t total = RechargeTotal();
    m_currentLevel = 0;
    for (int level = 1; level <= m_highestLevel; ++level) {
        const auto* row = tables.Get_RES_VIP_LEVEL_POWER_Data(static_cast<uint32_t>(level));
        if (row && row->rechargeNeeded <= total) m_currentLevel = level;
    }
    const bool atTop = m_currentLevel >= m_highestLevel;
    m_pageLevel = atTop ? m_highestLevel : m_currentLevel + 1;
    m_nextRow = tables.Get_RES_VIP_LEVEL_POWER_Data(static_cast<uint32_t>(m_pageLevel));
    const uint32_t needed = Threshold(m_nextRow);

    SetNumber(kMissing, !atTop && needed > total ? needed - total : 0);
    SetNumber(kLevel, m_currentLevel);
    SetNumber(kNextLevel, m_pageLevel);
    SetText(kBarText, StringWithFormat("%d/%d", total, needed));
    const float percent = total < needed ? static_cast<float>(total) / static_cast<float>(needed) * 100 : 100;
    Get<ProgressBar>(kBar).setPercent(static_cast<int>(percent));
    EnableWidgt(kBelowTop, !atTop);
    EnableWidgt(kAtTop, atTop);
}

void VipView::UpdatePageInfo() {
    const int level = m_pageLevel;
    SetNumber(kPageLevel, level);
    // A recharge while the screen is open can reach a level whose page was not built with the others.
    auto& pages = Get<PageView>(kPages);
    while (pages.getPageCount() < level) AddPage(pages.getPageCount() + 1);
    pages.scrollToPage(level - 1);
    if (level <= 1) {
        SetNumber(kNextPageLevel, level + 1);
        SetWidgetVisible(kPrevious, false);
    } else if (level < kTopPage) {
        SetNumber(kNextPageLevel, level + 1);
        SetNumber(kPreviousLevel, level - 1);
    } else {
        SetNumber(kPreviousLevel, level - 1);
        SetWidgetVisible(kNext, false);
    }
}

void VipView::SwitchView() {
    const bool store = m_storeFace;
    if (store) {
        InitStoreTableView();
    } else if (m_store) {
        Get(kStore).removeAllNodes();  // the list and its borders
        m_store = nullptr;
    }
    SetText(kSwitchText, GetMSG(store ? kShowPrivileges : kShowStore));
    SetWidgetVisible(kStore, store);
    SetWidgetVisible(kPrivileges, !store);
    SetWidgetVisible(kPrevious, !store && m_pageLevel >= 2);
    SetWidgetVisible(kNext, !store && m_pageLevel < kTopPage);
    if (!store) {
        UpdatePageInfo();  // turns to the page of the level in the head
        Widget& giftBags = Get(kGiftBags);
        giftBags.removeNodeByTag(kGiftBagEffectTag);
        if (auto* effect = LightObjectView::CreateLightObject(SpecialEffect::GiftBagBox, &giftBags, kGiftBagEffectPoint,
                                                              {.type = ELightType::Kept}))
            effect->setTag(kGiftBagEffectTag);
    }
    m_storeFace = !m_storeFace;
}

void VipView::InitStoreTableView() {
    Widget& area = Get(kStore);
    area.removeAllNodes();
    m_store = RowList<StoreGoodsView>::In(
        area, [](StoreGoodsView& row, int index) { row.InitView(static_cast<uint32_t>(index) + 1); }, {.columns = 2});
    m_store->SetCount(m_packages);
    AddScrollViewTopBottomBorder(*m_store);
}

void VipView::ShowPreviousPage() {
    if (m_pageLevel < 2) return;
    --m_pageLevel;
    UpdatePageInfo();
    SetWidgetVisible(kNext, true);
    if (m_pageLevel == 1) SetWidgetVisible(kPrevious, false);
}

void VipView::ShowNextPage() {
    if (m_pageLevel >= kTopPage) return;
    ++m_pageLevel;
    UpdatePageInfo();  // which builds the page if need be
    SetWidgetVisible(kPrevious, true);
    if (m_pageLevel >= kTopPage) SetWidgetVisible(kNext, false);
}

void VipView::OnGiftBagsTapped() {
    if (!GetWidgetVisible(kPrivileges)) return;
    TimeLostView::OpenTimeLostView({MSG_CG_PAY_VIPGIFTBAG_INFO_G2C::kKey});
    PackSend::singleton()->SendVipGiftBagInfo();
}

void VipView::OpenVipGiftBagView() {
    if (VipGiftBagView* bags = getParent() ? GuiMgr::OpenOn<VipGiftBagView>(*getParent()) : nullptr) bags->InitView();
}

bool VipView::HasMask() const {
    return getChildByTag(kMaskTag) != nullptr;
}

void VipView::addMask(float seconds, float tipSeconds) {
    if (HasMask()) return;
    auto* group = make<TouchGroup>();
    group->setTag(kMaskTag);
    group->setTouchPriority(kMaskPriority);
    if (Panel* mask = Layouts::instance().load("MaskView.json")) group->addChild(mask);
    FloatMsgView::AddTips(GetMSG(kPaymentStarting), tipSeconds);
    addChild(group);
    scheduleOnce(kRemoveMask, seconds, [this] { removeMask(); });
}

void VipView::removeMask(float) {
    if (Node* mask = getChildByTag(kMaskTag)) mask->removeFromParent();
}
