/*
 * Runs the friend copy's main screen: the player's own line-up, the row of friends, the chosen
 * friend and the challenges left. The choice lives in the Scene, reached through GetFriend and
 * SetFriend, while the player's values keep just the friend's id; when the id is there without the
 * Friend, the line-up has to be asked for again. Most actions open a wait overlay and send a
 * request, and change nothing on the screen themselves. The Init and Update methods each redraw
 * one part and can be called again at any time.
 */
#include "View/FriendCopy/FriendCopyView.h"

#include "Common/Msg.h"
#include "Data/ParserManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Friend/FriendManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/ServerConstants.h"
#include "Model/Protocol/Social.h"
#include "Model/Requests/PackSend.h"
#include "Model/Team/Team.h"
#include "View/Framework/GuiMgr.h"
#include "View/FriendCopy/FriendCopyPopups.h"
#include "View/FriendCopy/FriendCopyStages.h"
#include "View/Team/GuiMgrTeam.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/Money.h"
#include "View/Widgets/PlayerHeadView2.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag {
    kOwnHeadLast = 15,  // down to 11: line-up positions 0 to 4
    kOwnFightValue = 16,
    kOwnTeam = 17,
    kFriendHeroLast = 15841,  // down to 15837
    kFriendFightValue = 15843,
    kFriendHead = 15847,
    kFriendLevel = 15849,
    kFriendName = 15851,
    kFriendFightRow = 15842,
    kFriendLevelRow = 15848,
    kFriendNameRow = 15850,
    kHint = 15957,
    kFriendList = 15960,
    kChallengesLeft = 15924,
    kResetOrBuy = 16106,
    kResetOrBuyCaption = 16107,
    kRules = 15913,
    kPrize = 15919,
    kStages = 15921,
    kNoFriends = 16177,
};
enum RowTag {
    kRowSurface = 11,
    kRowHead = 12,
    kRowLevel = 13,
    kRowName = 14,
    kRowSelected = 15956,
    kRowChoose = 4223,
    kRowCaption = 4224
};
enum Text : uint32_t {
    kChoose = 10834,
    kChosen = 10747,  // 10835 is the exploration's invitation button
    kBuyMore = 10845,
    kResetRun = 10846,  // %d: the challenges left
    kAskFriendAgain = 10907,
    kChooseAFriend = 10908,
    kDuringRun = 10849,
    kAlreadyServed = 10851,
    kOwnTeamDuringRun = 10850,
    kNoFriendChosen = 10848,
    kNoRun = 10847,
    kAskReset = 10844,
    kVipTooLow = 11130,
    kBoughtOut = 10843,  // %d %d: bought, allowed
    kAskBuy = 10841,     // %d %d: price, bought
    kOk = 10021,
    kCancel = 10022,
};

constexpr float kOwnHeadScale = 1.0F;
constexpr float kFriendHeroScale = 0.8F;
constexpr float kFriendHeadScale = 0.63F;
constexpr float kStarScale = 1.5F;
constexpr float kStarShift = -5;
constexpr uint32_t kPriceWithoutRow = 999;
constexpr Color3 kHintRed{255, 0, 0};
constexpr Color3 kHintGold{242, 213, 131};
constexpr float kWaitSeconds = 15;

Player& Me() {
    return *Player::singleton();
}

// Stages count from 1, so 0 is free to mean that no run is under way.
bool InRun() {
    return Me().GetOtherState(eOTHERSTATE_TYPE::FriendCopyStage) != 0;
}

void ShowHeroHead(GameUILayer& screen, int tag, const Hero* hero, float scale) {
    // Cleared before the hero is looked at, so a position that has become empty loses its old
    // head.
    screen.Get(tag).removeAllNodes();
    if (!hero || hero->GetID() == 0) return;
    if (HeroHeadView* head = HeroHeadView::AddHeroHead(HeroLook(*hero), Node::kNoTag, scale)) {
        head->ScaleStar(kStarScale, kStarShift);
        screen.Place(tag, head);
    }
}

// Asks for a friend's line-up behind an overlay keyed to its reply, with a limit of 15 seconds.
// The purpose travels with the request: Show is for looking at the team, Choose for taking the
// friend as friendly army.
void AskForLineUp(uint32_t friendId, FRIEND_TEAMINFO_TYPE purpose) {
    TimeLostView::OpenTimeLostView({MSG_CG_SOCIAL_FRIENDTEAM_G2C::kKey}, nullptr, {}, TimeLostView::OnTimeOut::Complete,
                                   kWaitSeconds);
    PackSend::singleton()->SendRequestLookUpFriendTeamInfo(friendId, purpose);
}

const _tagRES_VIP_LEVEL_POWER* VipRow() {
    return ParserManager::singleton()->Get_RES_VIP_LEVEL_POWER_Data(Me().GetRoleVipType());
}

// Null when buying is refused, after its tip.
const _tagRES_VIP_LEVEL_POWER* MayBuy() {
    const _tagRES_VIP_LEVEL_POWER* row = VipRow();
    // A VIP level without a table row is treated like one that is too low.
    if (!row || Me().GetRoleVipType() < kFriendCopyMinBuyVip) {
        ShowTip(kVipTooLow);
        return nullptr;
    }
    const uint32_t bought = Me().GetOtherState(eOTHERSTATE_TYPE::FriendCopyPurchases);
    // With 3 purchases allowed, counts of 0, 1 and 2 pass, and 3 is refused with both numbers in
    // the tip.
    if (bought >= row->friendCopyPurchases) {
        FloatMsgView::AddTips(FormatMSG(kBoughtOut, bought, row->friendCopyPurchases));
        return nullptr;
    }
    return row;
}

// Prices the purchase after those already made, so the step is the count plus one: none bought
// gives step 1, 14 gives step 15. From 15 on the step stays at 16, and the price stops climbing.
_tagMoneyPrice NextPrice() {
    constexpr uint32_t kLastPricedPurchase = 15;
    const uint32_t bought = Me().GetOtherState(eOTHERSTATE_TYPE::FriendCopyPurchases);
    // Without the cost row the price is 999 diamonds, so a gap in the table doesn't make the
    // purchase free.
    if (!ParserManager::singleton()->Get_RES_COST_INC_Data(kFriendCopyCostRow))
        return {kPriceWithoutRow, ItemId::kDiamond};
    return GetIncPrice(kFriendCopyCostRow, std::min(bought, kLastPricedPurchase) + 1);
}
}  // namespace

Friend* GetFriend() {
    // The pointer is borrowed from the Scene's choices. Callers don't own it and should fetch it
    // again rather than keep it, since SetFriend may replace it.
    return Scene::singleton()->Choices().helper.get();
}

void SetFriend(Friend* chosen) {
    Scene::singleton()->Choices().helper = chosen;
}

FriendCopyView* OpenFriendCopyView() {
    // A screen that is already open is used again and just refilled, so this also serves as a
    // refresh. The result is null if the screen can't be opened.
    FriendCopyView* view = GuiMgr::Find<FriendCopyView>();
    if (!view) view = GuiMgr::Open<FriendCopyView>();
    if (!view) return nullptr;
    view->InitView();
    GuiMgr::singleton()->ReLoadTitleUI(false);
    return view;
}

bool SocialCellInCopyView::init() {
    scheduleUpdate();
    return true;
}

void SocialCellInCopyView::InitView(unsigned int index) {
    const Friend* shown = Me().FindFriendByIndex(index);
    // The cell keeps the id, not the pointer or the index, because the friend list can change
    // under it. Later uses look the friend up again and cope with finding none; 0 stands for an
    // index without a friend.
    m_friendId = shown ? shown->GetRoleID() : 0;
    if (!shown) return;
    Get(kRowHead).removeAllNodes();
    Place(kRowHead, PlayerHeadView2::AddPlayerHeadView2(shown->GetHeadCode(), kFriendHeadScale));
    SetText(kRowLevel, StringWithFormat("%u", shown->GetLevel()));
    SetText(kRowName, shown->GetName());
    // Sets the caption and the mark at once instead of leaving them stale until the next frame.
    update(0);
}

// Reads the choice on every frame, so when another friend is chosen the old row gives up its mark
// without being told.
void SocialCellInCopyView::update(float /*dt*/) {
    const Friend* shown = Me().FindFriendByID(m_friendId);
    const Friend* chosen = GetFriend();
    const bool isChosen = GuiMgr::Find<FriendCopyView>() && shown && chosen && chosen->GetRoleID() == m_friendId;
    SetText(kRowCaption, GetMSG(isChosen ? kChosen : kChoose));
    // The mark also stays on a friend whose friendly-army count isn't 0. Such a row still has the
    // "choose" caption, but OnEventRequest turns the tap down.
    SetWidgetVisible(kRowSelected, isChosen || (shown && shown->GetFriendlyArmyTimes() != 0));
}

void SocialCellInCopyView::OnTap(int tag) {
    if (tag == kRowChoose) OnEventRequest();
    if (tag != kRowSurface || !Me().FindFriendByID(m_friendId)) return;
    // Touching the row itself only shows the line-up; the choice is left as it is.
    if (GuiMgr::Find<FriendCopyView>()) AskForLineUp(m_friendId, FRIEND_TEAMINFO_TYPE::Show);
}

// Refuses in order: a run under way, then a friend who has already served, each with its tip; the
// friend already chosen is passed over in silence. What remains is only a request: the choice
// doesn't change here, but when SetFriend is called.
void SocialCellInCopyView::OnEventRequest() {
    const Friend* shown = Me().FindFriendByID(m_friendId);
    if (!shown) return;
    if (InRun()) return ShowTip(kDuringRun);
    if (shown->GetFriendlyArmyTimes() != 0) return ShowTip(kAlreadyServed);
    if (const Friend* chosen = GetFriend(); chosen && chosen->GetRoleID() == m_friendId) return;
    AskForLineUp(m_friendId, FRIEND_TEAMINFO_TYPE::Choose);
}

void FriendCopyView::InitView() {
    // The player has a friendly army on record, but the Scene holds no Friend for it, so its
    // line-up is requested again. The parts below are drawn without waiting for the answer, and
    // InitFriendInfo shows its hint meanwhile.
    if (!GetFriend() && Me().GetFriendlyArmyID() != 0)
        AskForLineUp(Me().GetFriendlyArmyID(), FRIEND_TEAMINFO_TYPE::Choose);
    InitTeamInfo();
    InitSocialListInfo();
    InitFriendInfo();
    UpdateRestTimes();
}

void FriendCopyView::InitTeamInfo() {
    const Team& team = *Team::singleton();
    for (size_t position = 0; position < kFriendTeamSize; ++position)
        ShowHeroHead(*this, kOwnHeadLast - static_cast<int>(position),
                     team.GetHeroByIndex(TEAM_TYPE::FriendCopy, position), kOwnHeadScale);
    SetText(kOwnFightValue, StringWithFormat("%d", team.GetFightValue(TEAM_TYPE::FriendCopy)));
}

void FriendCopyView::InitSocialListInfo() {
    Widget& area = Get(kFriendList);
    const int friends = Me().GetFriendNum();
    SetWidgetVisible(kNoFriends, friends == 0);
    if (friends == 0) {
        area.removeAllNodes();
        // The list went with the area's nodes. Clearing the handle makes the next call with
        // friends build a new one.
        m_friends = nullptr;
        return;
    }
    // An existing list is kept and only gets its new count, so repeated calls don't stack lists.
    if (!m_friends) {
        auto* list = RowList<SocialCellInCopyView>::In(
            area, [](SocialCellInCopyView& row, int index) { row.InitView(static_cast<unsigned>(index)); },
            {.direction = ScrollDirection::Horizontal});
        m_friends = list;
    }
    m_friends->SetCount(friends);
}

void FriendCopyView::InitFriendInfo() {
    Friend* chosen = GetFriend();
    for (const int row : {kFriendFightRow, kFriendLevelRow, kFriendNameRow}) SetWidgetVisible(row, chosen != nullptr);
    SetWidgetVisible(kHint, chosen == nullptr);
    Get(kFriendHead).removeAllNodes();
    for (size_t position = 0; position < kFriendTeamSize; ++position) {
        const int tag = kFriendHeroLast - static_cast<int>(position);
        // Passing null for a missing friend still clears the slots, so no heads remain from an
        // earlier choice.
        ShowHeroHead(*this, tag, chosen ? chosen->GetHero(position) : nullptr, kFriendHeroScale);
    }
    if (!chosen) {
        // Red means that a friend is on record but has to be asked again; gold means that none has
        // been picked yet.
        const bool saved = Me().GetFriendlyArmyID() != 0;
        SetText(kHint, GetMSG(saved ? kAskFriendAgain : kChooseAFriend));
        Get(kHint).setColor(saved ? kHintRed : kHintGold);
        return;
    }
    Place(kFriendHead, PlayerHeadView2::AddPlayerHeadView2(chosen->GetHeadCode(), kFriendHeadScale));
    SetText(kFriendLevel, StringWithFormat("%u", chosen->GetLevel()));
    SetText(kFriendName, chosen->GetName());
    SetText(kFriendFightValue, StringWithFormat("%d", chosen->GetFriendFightValue()));
}

void FriendCopyView::UpdateRestTimes() {
    const uint32_t left = Me().GetOtherState(eOTHERSTATE_TYPE::FriendCopyAttempts);
    SetText(kChallengesLeft, StringWithFormat("%d", left));
    // The caption has to follow the same test as OnEvent_BuyTimes: with challenges left the button
    // resets the run, with none left it buys more.
    SetText(kResetOrBuyCaption, left != 0 ? FormatMSG(kResetRun, left) : GetMSG(kBuyMore));
}

void FriendCopyView::OnTap(int tag) {
    switch (tag) {
    case kOwnTeam: OnEvent_OpenTeamInfo(); break;
    case kStages: OnEvent_OpenGuanKaMgrView(); break;
    case kPrize: OnEvent_GetPrize(); break;
    case kResetOrBuy: OnEvent_BuyTimes(); break;
    case kRules: FriendCopyRuleView::ShowRule(); break;
    }
}

void FriendCopyView::OnEvent_OpenTeamInfo() {
    // The own line-up can't be changed while a run is under way.
    if (InRun()) return ShowTip(kOwnTeamDuringRun);
    OpenTeamInfoView(TEAM_TYPE::FriendCopy);
}

void FriendCopyView::OnEvent_OpenGuanKaMgrView() {
    const Friend* chosen = GetFriend();
    // The request below carries the friend's id, so the stages can't be opened without a choice.
    if (!chosen) return ShowTip(kNoFriendChosen);
    PackSend::singleton()->SendGetFactionSkill(false);
    TimeLostView::OpenTimeLostView({MSG_CG_SOCIAL_OPENFRIENDCOPY_G2C::kKey});
    PackSend::singleton()->SendRequestOpenFriendCopyGuanKaMgrView(chosen->GetRoleID());
}

void FriendCopyView::OnEvent_GetPrize() {
    TimeLostView::OpenTimeLostView({MSG_CG_SOCIAL_FRIENDLYARMYPRIZE_G2C::kKey});
    PackSend::singleton()->SendRequestGetFriendlyArmyPrize();
}

void FriendCopyView::OnEvent_BuyTimes() {
    if (Me().GetOtherState(eOTHERSTATE_TYPE::FriendCopyAttempts) == 0) return EventBuyChanglleNum();
    Event_Reset();
}

void FriendCopyView::Event_Reset() {
    if (!InRun()) return ShowTip(kNoRun);
    // The callback uses nothing of this view, so it needs no guard, unlike the one in
    // EventBuyChanglleNum.
    ComnPopView::popOkCancel(GetMSG(kAskReset), GetMSG(kOk), GetMSG(kCancel), {.ok = [] {
                                 TimeLostView::OpenTimeLostView({MSG_CG_SOCIAL_RESETRIENDCOPY_G2C::kKey});
                                 PackSend::singleton()->SendRequestResetFriendCopy();
                             }});
}

void FriendCopyView::EventBuyChanglleNum() {
    if (!MayBuy()) return;
    const _tagMoneyPrice price = NextPrice();
    const uint32_t bought = Me().GetOtherState(eOTHERSTATE_TYPE::FriendCopyPurchases);
    // The price goes into the question only. BuyChanglleNum works it out afresh when the player
    // agrees.
    ComnPopView::popOkCancel(FormatMSG(kAskBuy, price.amount, bought), GetMSG(kOk), GetMSG(kCancel),
                             {.ok = guarded(this, [this] { BuyChanglleNum(); })});
}

// Repeats the checks, since the VIP level, the purchase count or the price may have changed while
// the question was open. The diamonds are first checked here, so a player who is short still sees
// the price, and is then led to the money prompt instead of sending a request.
void FriendCopyView::BuyChanglleNum() {
    if (!MayBuy()) return;
    const _tagMoneyPrice price = NextPrice();
    if (GetPlayerMoney(ItemId::kDiamond) < price.amount) return PromptMoneyFetchingUIOpening(ItemId::kDiamond);
    TimeLostView::OpenTimeLostView({MSG_CG_SOCIAL_BUYFRIENDCOPYTIMES_G2C::kKey});
    PackSend::singleton()->SendRequestBuyFriendCopyTimes();
}

void FriendCopyView::OpenFriendTeamInfo(Friend* shown) {
    // An open line-up is closed first, so the new one starts fresh with the friend given. The
    // friend is captured as a plain pointer and has to stay alive until the view is filled.
    GuiMgr::Close<FriendTeamInfoView>();
    GuiMgr::OpenOn<FriendTeamInfoView>(*this, [shown](FriendTeamInfoView& view) { view.InitView(shown); });
}

void FriendCopyView::OpenPrizeView(uint32_t diamonds, uint32_t silver) {
    GuiMgr::Close<FriendArmyPrizeView>();
    GuiMgr::OpenOn<FriendArmyPrizeView>(*this, [=](FriendArmyPrizeView& view) { view.InitView(diamonds, silver); });
}
