/*
 * Shows one shop: pages of goods, its money, the time of its next refresh or its remaining time,
 * and the paid refresh. InitView takes the server's goods and type first, since the pictures,
 * labels and pages all depend on them. A refresh goes from the button through a prompt to the
 * server, and RefreshGoods rebuilds the pages from the reply. Slots are numbered across pages, and
 * that number links the goods arrays, the widget tags and the queue of pending purchases.
 */
#include "View/Shop/MallView.h"

#include "Common/Msg.h"
#include "Controller/GameController.h"
#include "Core/Clock.h"
#include "Data/Tables/ItemRecords.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ServerConstants.h"
#include "Model/Requests/PackSend.h"
#include "Model/Store/MallGoods.h"
#include "Platform/Analytics/DataAnalysis.h"
#include "Platform/PlatformHelpers.h"
#include "View/Framework/GuiMgr.h"
#include "View/Item/AutoSell.h"
#include "View/Shop/GoodsView.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/Money.h"
#include "View/Widgets/PageIndicator.h"

namespace {
enum Tag {
    kPages = 10,
    kHead = 121,
    kTitle = 122,
    kMoneyPanel = 15,
    kMoneyPicture = 151,
    kMoney = 152,
    kMoneyBack = 168,
    kFloor = 183,
    kRefreshTime = 13,
    kRefresh = 14,
    kIndicatorHolder = 13770,
};
enum Text : uint32_t { kNextRefresh = 10179, kSecretTimeLeft = 10370 };

constexpr Size kPageSize{704, 436};
constexpr float kSlotGap = 10;
constexpr float kRowLift = 7;
constexpr float kFirstSlotShift = 4;

struct ShopLook {
    const char* head;
    const char* title;
};
// Read at the type's value minus one, so the rows must keep the order of eTYPE_MALL_VIEW.
constexpr ShopLook kLooks[] = {
    {"n_icon_shop_tudigong.png", "n_icon_store_tudi.png"},  {"n_icon_shop_guanyin.png", "n_icon_store_guanyin.png"},
    {"n_icon_shop_taizi.png", "n_icon_store_longgong.png"}, {"n_icon_shop_xianshi.png", "n_icon_store_xianshi.png"},
    {"n_icon_shop_lishi.png", "n_icon_store_linshi.png"},   {"n_icon_shop_tudigong.png", "n_icon_store_bangpai.png"},
};
// The shops from the arena's on have a money of their own.
constexpr eTYPE_MALL_VIEW kFirstWithOwnMoney = eTYPE_MALL_VIEW::Arena_XIANSHI;
// Read at the type's distance from kFirstWithOwnMoney, so the arena's picture comes first.
constexpr const char* kMoneyPictures[] = {"n_icon_xianshi.png", "n_icon_lingshi.png", "n_icon_banggong.png"};
// A page has two rows of equal length.
constexpr uint32_t kGoodsPerRow = kGoodsPerPage / 2;
constexpr uint32_t kRefreshCodeOffset = 701;  // a refresh is reported under this plus the shop's type

// Having a countdown is what makes a shop secret.
bool IsSecret(eTYPE_MALL_VIEW type) {
    return SecretMallCountdown(type).has_value();
}

// Below this VIP level a secret shop is open only for its hour.
uint32_t SecretMallVip(eTYPE_MALL_VIEW type) {
    return GetConstValue(type == eTYPE_MALL_VIEW::GUANYINSHIZHE ? kConstShop2Vip : kConstShop3Vip);
}

// The price is reported under the money that was spent. A shop of type 1 gets the code 702.
void ReportRefresh(eTYPE_MALL_VIEW type, uint32_t price) {
    DataAnalysis& analytics = *DataAnalysis::singleton();
    const std::string code = std::to_string(kRefreshCodeOffset + static_cast<uint32_t>(type));
    switch (type) {
    case eTYPE_MALL_VIEW::Arena_XIANSHI: analytics.sendLostArena(code, price); break;
    case eTYPE_MALL_VIEW::Tiangong_LINGSHI: analytics.sendLostRedFlower(code, price); break;
    case eTYPE_MALL_VIEW::Faction_BANGPAI: analytics.sendLostJiFenCard(code, price); break;
    default: analytics.sendLostDiamond(code, price); break;
    }
}

// Says so when the money is short.
bool CanPayRefresh(const MallKind& kind, uint32_t price) {
    if (GetMallMoney(kind.moneyType) >= price) return true;
    // Without a tip of its own, the shop's money leads to the prompt for getting more of it.
    if (kind.shortTip == 0) {
        PromptMoneyFetchingUIOpening(kind.moneyType);
    } else {
        ShowTip(kind.shortTip);
    }
    return false;
}
}  // namespace

bool MallView::init() {
    auto& pages = Get<PageView>(kPages);
    pages.setSize(kPageSize);
    pages.setTouchEnabled(true);
    pages.setPageListener(guarded(this, [this] { PageViewEvent(); }));
    return true;
}

// setTypeMall stores a type unchecked, so an unknown one falls back to the first kind instead of
// dereferencing null.
const MallKind& MallView::Kind() const {
    const MallKind* kind = FindMallKind(m_type);
    return kind ? *kind : kMallKinds.front();
}

const _tagRES_SHOP_GOODS* MallView::GetGoodsData(uint32_t goodsId) const {
    return FindMallGoods(m_type, goodsId);
}

uint32_t MallView::GetGoodsNum() const {
    return Kind().slots;
}

int MallView::GetCurrentPage() const {
    return Get<PageView>(kPages).getCurrentPage();
}

// The goods are replaced in any case, but an unknown type leaves the earlier one in place.
void MallView::TakeGoods(const MallGoodsPacket& goods) {
    m_goods = goods;
    if (FindMallKind(eTYPE_MALL_VIEW{goods.mallType})) m_type = eTYPE_MALL_VIEW{goods.mallType};
}

void MallView::InitView(const MSG_CG_STORE_CAN_REFRESH_G2C& reply) {
    TakeGoods(reply.goods);
    OpenMall();
    // The indicator needs the page count, so it comes after OpenMall has built the pages. With a
    // single page it stays null, which also makes PageViewEvent return at once.
    const int pages = Get<PageView>(kPages).getPageCount();
    if (pages <= 1) return;
    m_indicator = PageIndicator::create("n_icon_store_page1.png", "n_icon_store_page.png", pages, 0);
    Place(kIndicatorHolder, m_indicator);
}

void MallView::OpenMall() {
    const eTYPE_MALL_VIEW type = m_type;
    const bool ownMoney = !(type == eTYPE_MALL_VIEW::TUDIGONG || IsSecret(type));
    SetWidgetVisible(kMoneyPanel, ownMoney);
    SetWidgetVisible(kMoneyBack, ownMoney);
    SetWidgetVisible(kFloor, type == eTYPE_MALL_VIEW::TUDIGONG);
    // Type 1 reads the first row of kLooks. A type of 0 would wrap round to a huge index.
    const auto index = static_cast<size_t>(type) - 1;
    SetPicture(kHead, kLooks[index].head);
    SetPicture(kTitle, kLooks[index].title);
    if (ownMoney) {
        SetPicture(kMoneyPicture, kMoneyPictures[static_cast<size_t>(type) - static_cast<size_t>(kFirstWithOwnMoney)]);
    }
    RefreshLabel();

    // Below the shop's VIP level the label counts down and update runs to close the shop. At or
    // above it, the same label shows the next refresh instead.
    if (IsSecret(type) && Player::singleton()->GetRoleVipType() < SecretMallVip(type)) {
        m_second = 0;
        scheduleUpdate();
        // Shown at once, because update writes its first text only after a second.
        ShowSecretTimeLeft();
    } else {
        ShowNextRefreshTime();
    }
    if (!ownMoney) AutoSell::ShowObject(this);
    CreateMallPage();
}

void MallView::ShowNextRefreshTime() {
    const std::tm now = GNLocalTime(WallClock::seconds());
    // Times of day are packed as hours times 100 plus minutes: 14:05 goes in as 1405, and an
    // answer of 2100 is split into 21 and 0.
    const uint32_t next = GetMallFreshTime(m_type, static_cast<uint32_t>(now.tm_hour * 100 + now.tm_min));
    SetText(kRefreshTime, FormatMSG(kNextRefresh, next / 100, next % 100));
}

// Adds up frame times and looks at the countdown at most once a second. The counter is only read
// here; nothing in this class lowers it.
void MallView::update(float dt) {
    m_second += dt;
    if (m_second < 1) return;
    m_second = 0;
    const auto countdown = SecretMallCountdown(m_type);
    if (!countdown) return unscheduleUpdate();
    if (Player::singleton()->GetWORDVAL(*countdown) == 0) {
        // Stopped before going back, so that a later frame cannot ask to go back a second time.
        unscheduleUpdate();
        return GuiMgr::singleton()->OnBackClicked();
    }
    ShowSecretTimeLeft();
}

void MallView::ShowSecretTimeLeft() {
    const auto countdown = SecretMallCountdown(m_type);
    if (!countdown) return;
    const uint32_t left = Player::singleton()->GetWORDVAL(*countdown);
    // The counter is in seconds: 125 gives 2 and 5.
    SetText(kRefreshTime, FormatMSG(kSecretTimeLeft, left / 60, left % 60));
}

void MallView::CreateMallPage() {
    auto& pages = Get<PageView>(kPages);
    // The division drops a remainder, so slots that do not fill a page would not be built.
    for (uint32_t page = 0; page < GetGoodsNum() / kGoodsPerPage; ++page) {
        Panel* holder = make<Panel>();
        holder->setSize(pages.getSize());
        for (uint32_t i = 1; i <= kGoodsPerPage; ++i) {
            const uint32_t slot = page * kGoodsPerPage + i - 1;
            const _tagRES_SHOP_GOODS* row = GetGoodsData(m_goods.goodsIds[slot]);
            // An id without a row leaves a gap, and the later slots keep their places and tags.
            if (!row) continue;
            GoodsView* goods = GoodsView::AddGoodsView(*row, m_goods.sold[slot] == 0);
            if (!goods) continue;
            // FindGoodsView looks for this tag, the slot number plus one.
            goods->setTag(static_cast<int>(slot) + 1);
            // The first page shows after building, so slots on later pages start without touches
            // until PageViewEvent passes them the new page.
            if (page > 0) goods->SetUseTouch(0);
            const Size size = goods->getContentSize();
            const float step = size.width + kSlotGap;
            const bool upper = i <= kGoodsPerRow;
            // The column starts again at 0 in the lower row. With slots 200 wide the step is 210,
            // so column 0 stands at 4, column 1 at 210 and column 2 at 420.
            const float column = static_cast<float>((i - 1) % kGoodsPerRow);
            const float x = step * column + (column == 0 ? kFirstSlotShift : 0);
            // The upper row stands one slot height up, less 7, and the lower row at 0.
            holder->addNode(goods)->setPosition({x, upper ? size.height - kRowLift : 0});
        }
        pages.addPage(holder);
    }
}

// Finds a slot by its number across pages: the quotient gives the page, and the tag is not
// restarted on each page. Null when the page does not exist or the slot was left as a gap.
GoodsView* MallView::FindGoodsView(int slot) const {
    const Widget* page = Get<PageView>(kPages).getPage(slot / static_cast<int>(kGoodsPerPage));
    return page ? page->getNodeByTag<GoodsView>(slot + 1) : nullptr;
}

void MallView::PageViewEvent() {
    if (!m_indicator) return;
    const int current = GetCurrentPage();
    // Starts at the second page, since the first page's slots are not switched. Running to
    // kMallGoodsSlots does no harm in a smaller shop, because missing slots come back null.
    for (int slot = static_cast<int>(kGoodsPerPage); slot < static_cast<int>(kMallGoodsSlots); ++slot) {
        if (GoodsView* goods = FindGoodsView(slot)) goods->SetUseTouch(current);
    }
    if (current < static_cast<int>(m_indicator->GetPageCount())) m_indicator->SetCurrentPage(current);
}

void MallView::RefreshGoods(const MSG_CG_STORE_REFRESH_ERO& reply) {
    TakeGoods(reply.goods);
    // Without this the new pages would be added behind the old ones.
    Get<PageView>(kPages).removeAllPages();
    CreateMallPage();
    // Follows CreateMallPage because, in the arena's shop, it also colours prices on the slots
    // just built.
    RefreshLabel();
    Get<PageView>(kPages).scrollToPage(0);
}

void MallView::UpdateGoodsState(const MSG_CG_STORE_NEW_COMMODITY_G2C& push) {
    // News of another shop is dropped; taking it would pair this shop's type with foreign goods
    // ids.
    if (push.goods.mallType == static_cast<uint32_t>(m_type)) m_goods = push.goods;
}

void MallView::RefreshLabel() {
    switch (m_type) {
    case eTYPE_MALL_VIEW::Arena_XIANSHI:
        for (int slot = 0; slot < static_cast<int>(kGoodsPerPage); ++slot) {
            // Slot numbers run across pages, so the current page's first slot is the page number
            // times kGoodsPerPage. Gaps are skipped.
            if (GoodsView* goods = FindGoodsView(GetCurrentPage() * static_cast<int>(kGoodsPerPage) + slot))
                goods->SetLabelColor();
        }
        [[fallthrough]];
    case eTYPE_MALL_VIEW::Tiangong_LINGSHI:
    // The three shops with their own money share this step; for the others the method changes
    // nothing.
    case eTYPE_MALL_VIEW::Faction_BANGPAI: SetNumber(kMoney, GetMallMoney(Kind().moneyType)); break;
    default: break;
    }
}

void MallView::OnPurchaseAnswered(bool bought) {
    if (bought) RefreshLabel();
    // An answer that no purchase is waiting for has updated the money, and there is no slot to
    // mark.
    if (m_pendingPurchases.empty()) return;
    // Copied, because pop_front destroys the element. A refused purchase is removed too, or each
    // later answer would be matched to the wrong slot.
    const Purchase purchase = m_pendingPurchases.front();
    m_pendingPurchases.pop_front();
    GoodsView* goods = FindGoodsView(purchase.slot);
    // A refresh may have rebuilt the pages since the purchase, so the goods id is compared before
    // the slot is marked.
    if (bought && goods && goods->GetGoods().id == purchase.goodsId) goods->SetCellUnUseable();
}

void MallView::OnTap(int tag) {
    if (tag == kRefresh) OnEventFreshItem();
}

void MallView::OnEventFreshItem() {
    const MallKind& kind = Kind();
    const uint32_t price = GetMallRefreshPrice(kind);
    if (!CanPayRefresh(kind, price)) return;
    const uint32_t done = Player::singleton()->GetDailyState(kind.refreshes);
    // The price shown in the prompt is captured, so the player is charged the amount he agreed to
    // even if the next price has changed meanwhile.
    ComnPopView::Confirm(FormatMSG(kind.refreshPrompt, price, done),
                         guarded(this, [this, price] { RefreshMall(price); }));
}

void MallView::RefreshMall(uint32_t price) {
    const MallKind& kind = Kind();
    // Checked again, as the money may have been spent while the prompt was open.
    if (!CanPayRefresh(kind, price)) return;
    if (m_type == eTYPE_MALL_VIEW::Faction_BANGPAI) SpendFactionContribution(price);
    // Reported when the refresh is asked for, without waiting for the reply that brings the new
    // goods.
    ReportRefresh(m_type, price);
    PackSend::singleton()->SendMallRefresh(m_type, price);
}
