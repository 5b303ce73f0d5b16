/*
 * Shows the activities of the resource tables by kind tab and sub-tab, either as a list of targets
 * or as a picture with buttons. A tab changes m_kind or m_subTab, and ReloadViewNew() then gathers
 * the matching rows into m_rows, rebuilds the sub-tabs and picks the display from the first row.
 * Whether a prize is taken comes from the player's activity manager, not from the tables. A timer
 * updates the red points apart from these rebuilds.
 */
#include "View/Activity/ActivityMainView.h"

#include "Common/Msg.h"
#include "Data/ParserManager.h"
#include "Model/Activity/ActivityManager.h"
#include "Model/Player/Player.h"
#include "Model/Requests/PackSend.h"
#include "View/Activity/ActivityObjectCellView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Vip/GuiMgrVip.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/Rewards.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/TimeLostView.h"
#include "Widgets/Layouts.h"

namespace {
enum Tag {
    kNewServerTab = 173,
    kEveryDayTab = 187,
    kFestivalTab = 190,
    kNewServerMark = 178,
    kEveryDayMark = 188,
    kFestivalMark = 191,
    kLeftPanel = 110,
    kRightPanel = 130,
    kTitle = 113,
    kPeriod = 118,
    kDescription = 220,
    kNoActivity = 221,
    kScroll = 263,
    kScrollPicture = 265,
    kButtonPanel = 348,
    kSubTabList = 304,
};
// Tags of the widgets made here.
constexpr int kKindPointBefore = 2666476;  // + the kind
constexpr int kFirstSubTabPoint = 3000;
constexpr int kGoodsIcon = 1234;
constexpr int kFirstCardButton = 3100;
enum Text : uint32_t {
    kPeriodText = 11116,
    kNothingRunning = 11136,
    kSoldOut = 11171,
    kPeriodUnstated = 11182,
};

enum Kind : uint8_t { kNewServer = 1, kEveryDay = 2, kFestival = 3 };
enum RowType : uint32_t { kRechargeCards = 6, kDiscount = 5 };
constexpr uint32_t kPeriodUnstatedMark = 8;

constexpr float kRedPointSeconds = 0.1F;
constexpr uint8_t kTicksPerGathering = 4;
constexpr size_t kMaxOffers = 2;

constexpr const char* kTabPicture = "n_bt_activityname2.png";
constexpr const char* kOtherTabPicture = "n_bt_activityname2press.png";
constexpr Color3 kTabTextColour = {253, 255, 116};
constexpr float kTabFontSize = 24;

struct OfferPlaces {
    Vec2 button;
    Vec2 goods;
    Vec2 badge;
    Vec2 sold;
    Vec2 fullPrice;
    Vec2 price;
};
// Indexed by the position of the offer in m_rows, so callers must keep that below kMaxOffers.
constexpr OfferPlaces kOffers[kMaxOffers] = {
    {{228, 83}, {140, 190}, {335, 325}, {197, 236}, {180, 159}, {300, 162}},
    {{557, 83}, {520, 190}, {703, 311}, {575, 236}, {547, 159}, {666, 162}},
};
constexpr Vec2 kCardButtons[] = {{116, 73}, {490, 73}};

Activity* FindActivity(uint32_t id) {
    return Player::singleton()->GetActivityManager()->FindActivity(id);
}

// An activity that the player's manager does not know has no status, so the answer is false and
// its offer counts as not yet bought.
bool IsStatus(uint32_t id, eACTIVITY_STATUS_TYPE status) {
    const Activity* activity = FindActivity(id);
    return activity && activity->GetActivityStatus() == status;
}

std::string PeriodOf(const _tagRES_ACTIVITY& row) {
    if (row.targetType == kPeriodUnstatedMark) return GetMSG(kPeriodUnstated);
    const TableTime& from = row.start;
    const TableTime& to = row.end;
    return FormatMSG(kPeriodText, from.year, from.month, from.day, from.hour, from.minute, to.year, to.month, to.day,
                     to.hour, to.minute);
}

// Unsigned, as the server reckons it.
uint32_t DiscountPrice(const _tagRES_ACTIVITY& row) {
    // In a discount row the second reward is no item: itemId holds the full price and count the
    // percentage to pay. 500 at 80 gives 40000 / 100 = 400. Multiplying first keeps the fraction
    // until the end, where 99 at 50 rounds down to 49.
    return row.rewards[1].itemId * row.rewards[1].count / 100;
}

Label* AddPrice(Widget& panel, uint32_t amount, Vec2 at) {
    Label* label = Layouts::instance().create<Label>("value");
    if (!label) return nullptr;
    label->setFontSize(18);
    label->setText(std::to_string(amount));
    label->setPosition(at);
    panel.addChild(label);
    return label;
}
}  // namespace

bool ActivityMainView::init() {
    schedule("red points", kRedPointSeconds, [this](float) { updateRedPoint(); });
    ReloadViewNew();
    return true;
}

void ActivityMainView::InitData(const MSG_CG_ACTIVITY_OPEN_G2C& reply) {
    // Everything is cleared first, so a second reply replaces the first instead of adding to it.
    for (auto& list : m_kindLists) list.clear();
    for (const ACTIVITY_tag& entry : reply.activities) {
        // The list ends at an entry whose id and status are both zero; an id of 0 with another
        // status is still kept. The targets below end at the first id of 0.
        if (entry.id == 0 && entry.status == 0) break;
        // An index outside the lists is dropped here, as at() would throw on it.
        if (entry.kindIndex < kKinds) m_kindLists.at(entry.kindIndex).push_back(entry);
    }
    m_targets.clear();
    for (const ACTIVITYTARGET_tag& target : reply.targets) {
        if (target.id == 0) break;
        m_targets.push_back(target);
    }
    m_type = reply.activities[0].kindIndex;
    m_idx = 0;
}

void ActivityMainView::OnTap(int tag) {
    switch (tag) {
    case kNewServerTab: OnEventKind(kNewServer); break;
    case kEveryDayTab: OnEventKind(kEveryDay); break;
    case kFestivalTab: OnEventKind(kFestival); break;
    }
}

// A tab rebuilds at once, whatever the open reply said its kind holds; the shown kind only goes back to its first
// sub-tab.
void ActivityMainView::OnEventKind(uint8_t kind) {
    // Must be worked out before m_kind is overwritten, or each tab would look like the shown one
    // and none would rebuild.
    const bool shown = m_kind == kind;
    m_kind = kind;
    m_subTab = 1;
    // m_kind counts from 1, like classify in the tables, and m_type from 0, like kindIndex in the
    // reply: the festival kind is 3 in one and 2 in the other.
    m_type = kind - 1;
    if (shown) return;
    m_targets.clear();
    ReloadViewNew();
}

void ActivityMainView::ReloadViewNew() {
    SetWidgetVisible(kNewServerMark, m_kind == kNewServer);
    SetWidgetVisible(kEveryDayMark, m_kind == kEveryDay);
    SetWidgetVisible(kFestivalMark, m_kind == kFestival);
    // Buttons, icons and prices of the last selection live in this panel. Without emptying it they
    // would pile up under the new ones.
    Get(kButtonPanel).removeAllWidgets();
    Get(kButtonPanel).removeAllNodes();

    m_subTabs.clear();
    m_rows.clear();
    const ParserManager& tables = *ParserManager::singleton();
    for (const _tagRES_ACTIVITY& row : tables.activity()) {
        if (row.classify != m_kind) continue;
        // The first row of a sub-tab supplies its name, title and period, and later rows change
        // nothing. This comes before the filters below, so a sub-tab keeps its button when it
        // isn't selected or all its prizes are taken.
        m_subTabs.try_emplace(row.tab, ACTIVITY_TABLE_INFO{row.tabName, row.title, PeriodOf(row)});
        if (row.tab != m_subTab) continue;
        // Claimed new-server activities are gone; the other kinds keep them with their badge.
        if (m_kind == kNewServer && IsStatus(row.id, eACTIVITY_STATUS_TYPE::PrizeTaken)) continue;
        // Keeps the address of the table row, not a copy, so the table must stay in place while
        // the view uses m_rows.
        m_rows.push_back(&row);
    }

    // Runs before the test for an empty list, so the other sub-tabs can still be reached. It also
    // writes the title and period, which the empty case then replaces.
    showTableNew();
    if (m_rows.empty()) {
        for (const int tag : {kTitle, kPeriod, kDescription}) SetText(tag, GetMSG(kNothingRunning));
        SetWidgetVisible(kDescription, true);
        SetWidgetVisible(kScroll, false);
        if (m_targetList) m_targetList->setVisible(false);
        return;
    }
    // The first row decides for the whole sub-tab: a target value other than 0 means a list of
    // targets, 0 means a picture.
    if (m_rows.front()->targetValue != 0) return ShowTargets();
    ShowPicture();
}

void ActivityMainView::showTableNew() {
    auto& list = Get<ListView>(kSubTabList);
    list.removeAllWidgets();
    list.arrange();
    m_subTabButtons.clear();
    m_subTabPoints.clear();
    if (m_subTabs.empty()) return;
    SetWidgetVisible(kNoActivity, false);

    int pointTag = kFirstSubTabPoint;
    for (const auto& [number, info] : m_subTabs) {
        auto* button = make<Button>(number == m_subTab ? kTabPicture : kOtherTabPicture, kTabPicture);
        button->setText(info.name);
        button->title().setColor(kTabTextColour);
        button->title().setFontSize(kTabFontSize);
        button->title().setMaxWidth(button->getSize().width - 16);
        // onClickTableBtn() reads the sub-tab number back from this tag.
        button->setTag(static_cast<int>(number));
        button->setTouchEnabled(true);
        button->setPressedScale(0.95F);
        // The number is captured by value, because the map entry it comes from is cleared by the
        // next reload.
        button->setListener([this, number](Widget*, TouchPhase phase) {
            if (phase == TouchPhase::Ended) onClickTableBtn(number);
        });
        auto* point = make<ImageBox>("n_icon_redpoint.png");
        point->setTag(pointTag++);
        point->setVisible(false);
        const Size size = button->getSize();
        // A button of 200 by 60 puts the point at (92, 22).
        point->setPosition({size.width / 2 - 8, size.height / 2 - 8});
        button->addChild(point, 1);
        // updateRedPoint() finds the point of a sub-tab at its number less 1, so the points must
        // be stored in the order 1, 2, 3 without a gap.
        m_subTabPoints.emplace_back(point);
        list.addItem(button);
        m_subTabButtons.emplace_back(button);
    }

    // The selected number may have no sub-tab in this kind; title and period are then blank.
    const auto selected = m_subTabs.find(m_subTab);
    SetText(kTitle, selected == m_subTabs.end() ? "" : selected->second.title);
    SetText(kPeriod, selected == m_subTabs.end() ? "" : selected->second.period);
    SetWidgetVisible(kPeriod, m_kind != kNewServer);
}

void ActivityMainView::ShowTargets() {
    SetWidgetVisible(kDescription, false);
    SetWidgetVisible(kScroll, false);
    if (!m_targetList) {
        // The list is made once and reused. Its callback reads m_rows when a row is filled, so it
        // picks up the rows of the latest reload, and the count set below must match them.
        m_targetList = RowList<ActivityObjectCellView>::In(
            Get(kRightPanel), [this](ActivityObjectCellView& row, int i) { row.InitViewNew(*m_rows.at(i)); });
        AddScrollViewTopBottomBorder(*m_targetList,
                                     {.top = "n_bg_zhezhao_social_up.png", .bottom = "n_bg_zhezhao_social_down.png"});
    }
    m_targetList->setVisible(true);
    m_targetList->SetCount(static_cast<int>(m_rows.size()));
}

void ActivityMainView::ShowPicture() {
    const _tagRES_ACTIVITY& first = *m_rows.front();
    auto& scroll = Get<ScrollView>(kScroll);
    auto& picture = Get<ImageBox>(kScrollPicture);
    // The blank picture goes in first, to clear the one from an earlier selection before the new
    // name is tried.
    picture.setPicture("n_icon_null.png");
    picture.setPicture(first.content);
    const Size natural = picture.getContentSize();
    const float width = scroll.getSize().width;
    // The picture is fitted to the width and keeps its proportions: 400 by 900 in a view 600 wide
    // is scaled by 1.5 to 600 by 1350. A width of 0 would divide by zero, so the scale is then 1.
    const float scale = natural.width > 0 ? width / natural.width : 1;
    picture.setSize({width, natural.height * scale});
    // The inner area is at least as high as the view, and the picture sits against its top. A
    // picture 300 high in a view of 500 gets an inner height of 500 and its centre at 350.
    const float height = std::max(picture.getSize().height, scroll.getSize().height);
    scroll.setInnerSize({scroll.getInnerSize().width, height});
    picture.setPosition({width / 2, height - picture.getSize().height / 2});
    scroll.scrollToTop();
    scroll.setVisible(true);
    SetWidgetVisible(kDescription, false);
    if (m_targetList) m_targetList->setVisible(false);

    switch (first.type) {
    case kRechargeCards:
        for (size_t i = 0; i < std::size(kCardButtons); ++i)
            AddCardButton(kCardButtons[i], kFirstCardButton + static_cast<int>(i));
        break;
    case kDiscount:
        // Only two offers have places on the picture, so further rows get no button.
        for (size_t offer = 0; offer < std::min(m_rows.size(), kMaxOffers); ++offer)
            AddBuyButton(*m_rows[offer], kOffers[offer].button, offer);
        break;
    default: break;
    }
}

void ActivityMainView::AddCardButton(Vec2 at, int tag) {
    auto* button = make<Button>("buy.png", "buy2.png");
    button->setTag(tag);
    button->setTouchEnabled(true);
    button->setPressedScale(0.95F);
    button->setPosition(at);
    button->setListener([this](Widget*, TouchPhase phase) {
        if (phase == TouchPhase::Ended) onClickCardRechargeBtn();
    });
    Get(kButtonPanel).addChild(button);
}

void ActivityMainView::AddBuyButton(const _tagRES_ACTIVITY& row, Vec2 at, size_t offer) {
    auto* button = make<Button>("bg_zhekou_buy.png", "bg_zhekou_buy_press.png");
    button->setTouchEnabled(true);
    button->setPressedScale(0.95F);
    button->setPosition(at);
    button->setTag(row.id);
    // A bought offer keeps its button, grey, so that a touch still says why it is gone.
    button->setBright(!IsStatus(row.id, eACTIVITY_STATUS_TYPE::PrizeTaken));
    // The listener holds just the id and looks the row up again on a tap, so it doesn't depend on
    // the reference passed in.
    const uint32_t id = row.id;
    button->setListener([this, id](Widget*, TouchPhase phase) {
        if (phase == TouchPhase::Ended) onClickBuyItemBtn(id);
    });
    Get(kButtonPanel).addChild(button);
    addItemOffView(row, offer);
}

void ActivityMainView::addItemOffView(const _tagRES_ACTIVITY& row, size_t offer) {
    Widget& panel = Get(kButtonPanel);
    const OfferPlaces& places = kOffers[offer];
    if (Panel* goods = CreateRewardIcon(row.rewards[0].itemId, row.rewards[0].count, true)) {
        goods->setTag(kGoodsIcon);
        goods->setScale(0.8F);
        goods->setAnchor({0, 0});
        goods->setPosition(places.goods);
        panel.addChild(goods);
    }
    const uint32_t percent = row.rewards[1].count;
    // Only 50 and 80 percent have a badge picture; for other values the image box is added without
    // one.
    const char* badgePicture = percent == 50 ? "bg_5zhe.png" : percent == 80 ? "bg_8zhe.png" : "";
    auto* badge = make<ImageBox>();
    if (*badgePicture) badge->setPicture(badgePicture);
    badge->setPosition(places.badge);
    panel.addChild(badge);
    if (IsStatus(row.id, eACTIVITY_STATUS_TYPE::PrizeTaken)) {
        auto* sold = make<ImageBox>("n_store_sell.png");
        sold->setPosition(places.sold);
        panel.addChild(sold, 1);
    }
    // AddPrice() gives null when the label can't be created, so the colour is set only on a label
    // that exists.
    if (Label* full = AddPrice(panel, row.rewards[1].itemId, places.fullPrice)) full->setColor({190, 180, 160});
    AddPrice(panel, DiscountPrice(row), places.price);
}

void ActivityMainView::onClickTableBtn(uint32_t subTab) {
    // Must be set before ReloadViewNew(), which filters the rows by it and draws the chosen
    // sub-tab with the selected picture.
    m_subTab = static_cast<uint8_t>(subTab);
    for (const Weak<Button>& button : m_subTabButtons) {
        if (button)
            button->setPicture(static_cast<uint32_t>(button->getTag()) == subTab ? kTabPicture : kOtherTabPicture);
    }
    ReloadViewNew();
}

void ActivityMainView::onClickBuyItemBtn(uint32_t activityId) {
    const _tagRES_ACTIVITY* row = ParserManager::singleton()->Get_RES_ACTIVITY_Data(activityId);
    if (!row) return;
    if (IsStatus(activityId, eACTIVITY_STATUS_TYPE::PrizeTaken)) return ShowTip(kSoldOut);
    // Uses the same calculation as the price on show, so the player is held to the amount
    // displayed.
    if (Player::singleton()->GetRoleToken() < DiscountPrice(*row)) return ShowTip(Msg::kNotEnoughDiamonds);
    // Opened with the key of the reply before the request goes out, so that it is in place
    // whenever the answer comes.
    TimeLostView::OpenTimeLostView({MSG_CG_WONDERFUL_PURCHASE_DISCOUNT_ACTIVITY_G2C::kKey});
    PackSend::singleton()->SendActivityBuyItem(activityId);
}

void ActivityMainView::onClickCardRechargeBtn() {
    // Going back comes first, so that it applies to this screen and not to the VIP view opened
    // next.
    GuiMgr::singleton()->OnBackClicked();
    OpenVipView();
}

void ActivityMainView::updateRedPoint() {
    ActivityManager& activities = *Player::singleton()->GetActivityManager();
    // After a reset the counter reaches 5 on the fifth call, so completed activities are gathered
    // about every half second, while the points are redrawn every tenth.
    if (m_ticks > kTicksPerGathering) {
        activities.updateCompletedActivity();
        m_ticks = 0;
    }
    // The kind points are hidden and then shown again from the current list on each call. Sub-tab
    // points are only switched on here and start hidden when showTableNew() rebuilds them.
    for (uint8_t kind = kNewServer; kind <= kFestival; ++kind) SetWidgetVisible(kKindPointBefore + kind, false);
    const ParserManager& tables = *ParserManager::singleton();
    for (const uint32_t id : activities.getCompletedActivityId()) {
        const _tagRES_ACTIVITY* row = tables.Get_RES_ACTIVITY_Data(id);
        if (!row) continue;
        // A tab of 0 or one beyond the points must be kept out, since tab - 1 is used as the
        // index.
        if (row->classify == m_kind && row->tab >= 1 && row->tab <= m_subTabPoints.size()) {
            if (const Weak<Widget>& point = m_subTabPoints[row->tab - 1]) point->setVisible(true);
        }
        // The range check keeps the tag to the three kind points: kind 2 gives 2666478.
        if (row->classify >= kNewServer && row->classify <= kFestival)
            SetWidgetVisible(static_cast<int>(kKindPointBefore + row->classify), true);
    }
    ++m_ticks;
}
