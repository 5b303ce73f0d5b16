/*
 * Runs the guild tree's screen, its reward pop-up and its rule page. A server reply enters through
 * InitData, which fills the level, the bar, the stars and the panel for the castings; from then on
 * update reads the player's cooldown again at each frame. A tap on a casting passes the checks of
 * OnEventClickCasting, and the request goes out only once the player confirms the price. Counts,
 * cooldown and prices are read from the player and the tables when needed, so the screen itself
 * keeps just the chosen casting type and the bar's picture.
 */
#include "View/Faction/FactionTreeView.h"

#include <cmath>

#include "Actions/Actions.h"
#include "Common/Msg.h"
#include "Data/ParserManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Requests/PackSend.h"
#include "View/Battle/Float_TextView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Framework/Layering.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/ItemView.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/Money.h"
#include "View/Widgets/PlayerHeadView2.h"
#include "View/Widgets/SkeletonView.h"
#include "View/Widgets/TimeLostView.h"

namespace {
// Tags of the layout's widgets, so they must agree with it. The cooldown, castings-left and
// none-left panels take turns: UpdateShowTimeText and UpdateCdTime between them leave one of the
// three showing.
enum Tag {
    kRule = 3794,
    kBar = 3811,
    kLevel = 4513,
    kExperience = 4521,
    kMark = 4523,
    kCooldownPanel = 4379,
    kMinutes = 3807,
    kSeconds = 3809,
    kLeftPanel = 2626492,
    kLeft = 2626495,
    kPerDay = 2626497,
    kNoneLeftPanel = 4380,
    kEffectArea = 4633,
    kFloatArea = 2626556,
};
struct CastingTags {
    int button, currency, price, contribution, experience;
};
// The entry at k belongs to casting type k + 1, so the order must follow
// FACTION_TREE_CASTING_TYPE: 300 is the silver button, 4612 that of the great diamond casting.
constexpr std::array<CastingTags, 3> kCastings{{
    {300, 4562, 4561, 4549, 4555},
    {4588, 4597, 4598, 4592, 4595},
    {4612, 4621, 4622, 4616, 4619},
}};
constexpr std::array<int, 3> kStarNames{3800, 3801, 3802};
constexpr std::array<int, 3> kStarHeads{4498, 4500, 4501};
enum RewardTag { kRewardBackground = 1, kRewardOk = 3857, kRewardSizeImage = 3869 };
// Image and label of each place. The third image is also kRewardSizeImage, the measure for all the
// icons.
constexpr std::array<std::pair<int, int>, 3> kRewardPlaces{{{3860, 3861}, {3866, 3867}, {3869, 3870}}};
enum Text : uint32_t {
    kNoCastingLeft = 10865,
    kCoolingDown = 10866,
    kAskSilver = 10946,
    kAskDiamonds = 10947,
    kOk = 10021,
    kCancel = 10022,
};
// Below 50 the tree is at level 1, from 50 to 199 at level 2, from 200 at level 3. The bar is full
// at 200.
constexpr uint32_t kGreenFrom = 50;
constexpr uint32_t kBlueFrom = 200;
constexpr float kTextGap = 0.3F;
constexpr Vec2 kEffectAt{102, 37};
constexpr Color3 kStarTint{242, 213, 131};

// Without the table's first row the result is 0, and since today's count is then never below it,
// the panels read as none left.
uint32_t CastingsPerDay() {
    const auto* row = ParserManager::singleton()->Get_RES_FACTION_TREE_DataByIndex(0);
    return row ? row->castingsPerDay : 0;
}

uint32_t CastingsToday() {
    return Player::singleton()->GetDailyState(eDAILYSTATE_TYPE::FactionTreeCastings);
}

// The scale that brings part to the size of whole: 90 over 120 gives 0.75. A part of zero can't be
// divided by, so whole comes back as it is.
float Ratio(float whole, float part) {
    return part == 0 ? whole : whole / part;
}
}  // namespace

uint32_t FactionTreeView::LevelOf(unsigned experience) {
    return experience < kGreenFrom ? 1 : experience < kBlueFrom ? 2 : 3;
}

// An experience of 49 still aims at 50, while 50 already aims at 200. From 200 on the mark stays
// at 200, as no level follows.
uint32_t FactionTreeView::MarkOf(unsigned experience) {
    return experience < kGreenFrom ? kGreenFrom : kBlueFrom;
}

bool FactionTreeView::init() {
    InitView();
    ShowEffect();
    return true;
}

void FactionTreeView::InitView() {
    for (uint32_t type = 1; type <= kCastings.size(); ++type) {
        const auto* row = ParserManager::singleton()->Get_RES_FACTION_TREE_TYPE_Data(type);
        // A type without a row keeps the texts and the picture of the layout, and the others are
        // still filled.
        if (!row) continue;
        const CastingTags& tags = kCastings[type - 1];
        SetPicture(tags.currency, row->moneyType == ItemId::kDiamond ? "n_icon_token30.png" : "n_icon_money30.png");
        SetText(tags.contribution, StringWithFormat("%u", row->contributionGain));
        SetText(tags.experience, StringWithFormat("%u", row->treeExpGain));
        SetText(tags.price, StringWithFormat("%u", row->price));
    }
    // The cooldown shown depends on this: it asks for the call of update at each frame.
    scheduleUpdate();
}

// Clearing the area first makes this effect replace whatever light is there, so it also ends the
// one from ShowCastingEffect.
void FactionTreeView::ShowEffect() {
    Widget& area = Get(kEffectArea);
    area.removeAllNodes();
    LightObjectView::CreateLightObject(eTAG_VIEWSPECIALEFFECT::FactionTree, &area, kEffectAt,
                                       {.type = ELightType::Kept, .rotation = 360});
}

// Swaps the standing light for the casting's own and puts the standing one back through ShowEffect
// when the animation has had its time.
void FactionTreeView::ShowCastingEffect() {
    Widget& area = Get(kEffectArea);
    area.removeAllNodes();
    const LightObjectView* light = LightObjectView::CreateLightObject(
        eTAG_VIEWSPECIALEFFECT::FactionTreeSecond, &area, kEffectAt, {.type = ELightType::Kept, .rotation = 360});
    // One second on top of the animation's whole seconds: a sequence of 2.7 seconds waits 1 + 2 =
    // 3. Without a light the wait is the one second alone.
    float wait = 1;
    if (light && light->getLightEffect())
        wait += std::floor(light->getLightEffect()->GetRunningSequenceTime("Animation1_Copy1"));
    scheduleOnce(wait, [this] { ShowEffect(); });
}

// Fills the screen from a reply and can be called again for a later one. A null reply changes
// nothing.
void FactionTreeView::InitData(const MSG_CW_FACTION_GET_TREE_INFO_W2C* reply,
                               std::span<const _tagFACTION_TREE_STAR_PACKET> stars) {
    if (!reply) return;
    UpdateCdTime();
    SetExpProgress(reply->experience);
    // This has to come before the last UpdateCdTime: it hides the castings-left panel, and only
    // while that is hidden does UpdateCdTime write its numbers anew.
    UpdateShowTimeText();
    UpdateExpAndLvlText(reply->experience);
    // Without a rest running, the castings left show at once rather than at the next second.
    UpdateCdTime();
    // All three places are emptied first, so that a reply with fewer stars leaves no name or head
    // from an earlier one.
    for (uint32_t k = 0; k < kStarNames.size(); ++k) SetStar(k + 1, {}, 0);
    // The count must be 1 to 3 and the span must hold that many records; otherwise the places stay
    // empty rather than reading past either array.
    if (reply->starCount < 1 || reply->starCount > kStarNames.size() || stars.size() < reply->starCount) return;
    for (uint32_t k = 0; k < reply->starCount; ++k) SetStar(k + 1, stars[k].name.str(), stars[k].headCode);
}

void FactionTreeView::update(float dt) {
    GameUILayer::update(dt);
    // The player's clock counts the rest down; the tree only shows it, as it stands at each frame.
    UpdateCdTime();
}

// Makes the first choice of panel, by the day's count alone. With castings left the cooldown panel
// shows, and UpdateCdTime trades it for the castings left when no cooldown runs. Call it whenever
// the day's count may have changed.
void FactionTreeView::UpdateShowTimeText() {
    const bool noneLeft = CastingsToday() >= CastingsPerDay();
    SetWidgetVisible(kCooldownPanel, !noneLeft);
    SetWidgetVisible(kNoneLeftPanel, noneLeft);
    SetWidgetVisible(kLeftPanel, false);
    // Spent for the day, the buttons look it; a tap still says why.
    for (const CastingTags& tags : kCastings) Get(tags.button).setBright(!noneLeft);
}

void FactionTreeView::UpdateCdTime() {
    const uint32_t seconds = Player::singleton()->GetWORDVAL(eUSERWORDVAL_TYPE::FactionTreeCooldown);
    if (seconds != 0) {
        // For 125 seconds the two labels read 02 and 05. No panel is switched while the cooldown
        // runs.
        SetText(kMinutes, StringWithFormat("%02u", seconds / 60));
        SetText(kSeconds, StringWithFormat("%02u", seconds % 60));
        return;
    }
    // This runs at each frame, so it stops here once the castings left are showing. A spent day
    // also stops here and keeps its own panel.
    if (GetWidgetVisible(kLeftPanel) || GetWidgetVisible(kNoneLeftPanel)) return;
    const uint32_t perDay = CastingsPerDay();
    const uint32_t today = CastingsToday();
    SetWidgetVisible(kCooldownPanel, false);
    SetWidgetVisible(kLeftPanel, true);
    // The numbers are unsigned, so 6 castings of 5 would wrap round; that case shows 0, while 2 of
    // 5 shows 3.
    SetText(kLeft, StringWithFormat("%u", today > perDay ? 0 : perDay - today));
    SetText(kPerDay, StringWithFormat("%u", perDay));
}

void FactionTreeView::SetExpProgress(unsigned experience) {
    const auto x = static_cast<float>(experience);
    const char* picture = x < kGreenFrom  ? "n_icon_tree_progress_gray.png"
                          : x < kBlueFrom ? "n_icon_tree_progress_green.png"
                                          : "n_icon_tree_progress_blue.png";
    auto& bar = Get<ProgressBar>(kBar);
    // The picture is set only when the colour changes, not at each new experience. GetBarPicture
    // reports this same name.
    if (m_barPicture != picture) {
        m_barPicture = picture;
        bar.setPicture(picture);
    }
    // The bar measures against 200 at every level, not against the next mark: 50 fills a quarter
    // of it and 150 three quarters.
    bar.setPercent(static_cast<int>(x / kBlueFrom * 100));
}

void FactionTreeView::UpdateExpAndLvlText(unsigned experience) {
    SetText(kExperience, StringWithFormat("%u", experience));
    SetText(kLevel, StringWithFormat("%u", LevelOf(experience)));
    SetText(kMark, StringWithFormat("%u", MarkOf(experience)));
}

// The index counts from 1, and one outside 1 to 3 is ignored. An empty name with head code 0
// clears the place.
void FactionTreeView::SetStar(uint32_t index, const std::string& name, uint32_t headCode) {
    if (index < 1 || index > kStarNames.size()) return;
    SetText(kStarNames[index - 1], name);
    if (!name.empty()) Get<TextWidget>(kStarNames[index - 1]).setColor(kStarTint);
    AddStarHeadImg(kStarHeads[index - 1], headCode);
}

void FactionTreeView::AddStarHeadImg(int panel, uint32_t headCode) {
    Widget& area = Get(panel);
    // Emptied before the code is looked at, so that code 0 removes the old head, and a new one
    // doesn't lie over it.
    area.removeAllNodes();
    if (headCode == 0) return;
    PlayerHeadView2* head = PlayerHeadView2::AddPlayerHeadView2(headCode, 1);
    if (!head) return;
    head->setAnchor({0, 0});
    const Size frame = head->getContentSize();
    const Size size = area.getContentSize();
    // Width and height scale apart, so the head fills the panel even when their shapes differ.
    // With the anchor in its corner it grows from there.
    head->setScaleX(Ratio(size.width, frame.width));
    head->setScaleY(Ratio(size.height, frame.height));
    area.addChild(head);
}

void FactionTreeView::OnTap(int tag) {
    if (tag == kRule) return OnEventClickRule();
    for (uint32_t k = 0; k < kCastings.size(); ++k) {
        if (tag == kCastings[k].button) return OnEventClickCasting(static_cast<FACTION_TREE_CASTING_TYPE>(k + 1));
    }
}

// The checks run from the day's limit over the cooldown to the price, and the first that fails
// gives its answer and ends the call. Nothing is sent here; that waits for the OK of the pop-up.
void FactionTreeView::OnEventClickCasting(FACTION_TREE_CASTING_TYPE type) {
    // Without the tree's row the day's limit would count as 0 and the tip would claim that no
    // casting is left, so the tap does nothing instead.
    if (!ParserManager::singleton()->Get_RES_FACTION_TREE_DataByIndex(0)) return;
    if (CastingsToday() >= CastingsPerDay()) return ShowTip(kNoCastingLeft);
    if (Player::singleton()->GetWORDVAL(eUSERWORDVAL_TYPE::FactionTreeCooldown) != 0) return ShowTip(kCoolingDown);
    uint32_t currency = ItemId::kSilver;
    // IsCostEnough also sets the currency, which decides both what the player is prompted to fetch
    // and which question is asked below.
    if (!IsCostEnough(type, currency)) return PromptMoneyFetchingUIOpening(currency);
    // Kept before the question is asked, because SendRequestTreeCasting and IsPaidInDiamonds read
    // the type from here.
    m_type = type;
    const auto* row = ParserManager::singleton()->Get_RES_FACTION_TREE_TYPE_Data(static_cast<uint32_t>(type));
    // The row can be used without a check: IsCostEnough has already returned false for a type that
    // has none.
    ComnPopView::popOkCancel(FormatMSG(currency == ItemId::kDiamond ? kAskDiamonds : kAskSilver, row->price),
                             GetMSG(kOk), GetMSG(kCancel), {.ok = [this] { SendRequestTreeCasting(); }});
}

// Sets the currency on every path, silver being the answer for a missing row or an unknown kind of
// money, both of which count as not enough. A balance equal to the price is enough.
bool FactionTreeView::IsCostEnough(FACTION_TREE_CASTING_TYPE type, uint32_t& currency) {
    currency = ItemId::kSilver;
    const auto* row = ParserManager::singleton()->Get_RES_FACTION_TREE_TYPE_Data(static_cast<uint32_t>(type));
    if (!row) return false;
    const Player& player = *Player::singleton();
    if (row->moneyType == ItemId::kSilver) return player.GetSilverCoin() >= row->price;
    if (row->moneyType != ItemId::kDiamond) return false;
    currency = ItemId::kDiamond;
    return player.GetRoleToken() >= row->price;
}

bool FactionTreeView::IsPaidInDiamonds() const {
    const auto* row = ParserManager::singleton()->Get_RES_FACTION_TREE_TYPE_Data(static_cast<uint32_t>(m_type));
    return row && row->moneyType == ItemId::kDiamond;
}

// The waiting view, given the key of the reply, is opened before the request leaves.
void FactionTreeView::SendRequestTreeCasting() {
    TimeLostView::OpenTimeLostView({MSG_CG_FACTION_TREE_CASTING_G2C::kKey});
    PackSend::singleton()->SendTreeCasting(m_type);
}

// The rule page is added to this screen's parent, so it stands beside the tree and not inside it.
void FactionTreeView::OnEventClickRule() {
    FactionTreeRuleView::OpenFactionTreeRuleView(getParent());
}

void FactionTreeView::ShowEffctTextTips(std::vector<std::string> texts) {
    ShowFloatInfosInTurn(*this, Get(kFloatArea), std::move(texts), Float_TextView::kEquipment, kTextGap);
}

// The view joins the parent only after InitView has accepted the reply; with no parent or a
// refused reply the caller gets null and nothing is shown.
FactionTreeRewardView* FactionTreeRewardView::ShowObject(GameUILayer* parent,
                                                         const MSG_CG_FACTION_GET_TREE_REWARD_G2C& reply,
                                                         std::span<const _tagFACTION_TREE_REWARD_PACKET> items) {
    if (!parent) return nullptr;
    FactionTreeRewardView* view = CreateGameUILayer();
    if (!view || !view->InitView(reply, items)) return nullptr;
    parent->addChild(view, kZPopup);
    view->setTouchGroupPriorityValue(-10);
    return view;
}

bool FactionTreeRewardView::InitView(const MSG_CG_FACTION_GET_TREE_REWARD_G2C& reply,
                                     std::span<const _tagFACTION_TREE_REWARD_PACKET> items) {
    // The count has to fit both the three places and the items that came with it, as the loops
    // below index by it. A first item of id 0 also means no reward.
    if (reply.count == 0 || reply.count > kRewardPlaces.size() || items.size() < reply.count) return false;
    if (items[0].itemId == 0) return false;
    // Measured before the loop, which may put an icon into this very image.
    const Size size = Get(kRewardSizeImage).getContentSize();
    // The test comes before the decrement, so a count of 3 runs through 2, 1 and 0 and ends
    // without the unsigned index wrapping.
    for (uint32_t k = reply.count; k-- > 0;) {
        const auto [image, label] = kRewardPlaces[k];
        ItemView* icon = ItemView::CreateItemView(items[k].itemId, items[k].count);
        if (icon) {
            const Size frame = icon->getContentSize();
            icon->setScaleX(Ratio(size.width, frame.width));
            icon->setScaleY(Ratio(size.height, frame.height));
        }
        Place(image, icon);
        const auto* item = ParserManager::singleton()->Get_RES_ITEM_TYPE_Data(items[k].itemId);
        // Five of an item read as its name followed by *5; an item missing from the table leaves
        // just the *5.
        SetText(label, StringWithFormat("%s*%d", item ? item->name.c_str() : "", static_cast<int>(items[k].count)));
    }
    // Places beyond the count are hidden with their labels: a count of 2 hides the third.
    for (size_t k = reply.count; k < kRewardPlaces.size(); ++k) {
        SetWidgetVisible(kRewardPlaces[k].first, false);
        SetWidgetVisible(kRewardPlaces[k].second, false);
    }
    return true;
}

void FactionTreeRewardView::OnTap(int tag) {
    if (tag == kRewardBackground || tag == kRewardOk) OnEventOK();
}

void FactionTreeRewardView::OnEventOK() {
    removeFromParent();
}

FactionTreeRuleView* FactionTreeRuleView::OpenFactionTreeRuleView(Node* parent) {
    if (!parent) return nullptr;
    FactionTreeRuleView* view = CreateGameUILayer();
    if (!view) return nullptr;
    // One step above kZTitle, so that the page is drawn over what lies at that height.
    parent->addChild(view, kZTitle + 1);
    return view;
}

void FactionTreeRuleView::OnTap(int tag) {
    if (tag == 1) removeFromParent();
}
