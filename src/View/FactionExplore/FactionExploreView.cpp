/*
 * Runs the exploration screen: a list of explorations, with the houses, chests or creation panel
 * of the current one. The current exploration is remembered by its creator's ID and looked up
 * again through ChosenExploration, because sorting moves rows and records can vanish. A row tap
 * changes it, asks for its details and redraws the panels. Taps on houses, chests and buttons send
 * requests or open other views, and a once-a-second tick updates the countdown and the chests.
 * FactionManager holds the records, including the chosen flag that the rows draw from.
 */
#include "View/FactionExplore/FactionExploreView.h"

#include "Common/Msg.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/FactionExplore.h"
#include "Model/Protocol/FactionReplies.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Requests/PackSend.h"
#include "Render/Sprite.h"
#include "View/FactionExplore/FactionExploreEnemyInfoView.h"
#include "View/FactionExplore/FactionExplorePrizeView.h"
#include "View/FactionExplore/FactionExploreRuleView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag {
    kListImage = 8,
    kInviteButton = 18,
    kRuleButton = 20,
    kHouse1 = 60,
    kHouse2 = 62,
    kHouse3 = 64,
    kTimeLabel = 65,
    kPrize1 = 211,
    kChest1 = 212,
    kPrize2 = 216,
    kChest2 = 217,
    kPrize3 = 220,
    kChest3 = 221,
    kCreatePanel = 315,
    kKeyLabel = 319,
    kCreateButton = 322,
};
enum RowTag { kRowText = 46, kRowBack = 45 };
// made in code
enum NodeTag { kKeyTotalNode = 10002, kFirstChestEffect = 11001 };
enum Text : uint32_t {
    kRowName = 11008,
    kTimeLeft = 11014,
    kHouseCleared = 11049,
    kOwnChallengeUnder = 11051,
    kNoKey = 11111,
};

// These tables and the two position tables run in parallel by zero-based house: index 1 pairs
// kHouse2 with kPrize2 and kChest2. A change to one needs the same change in the others.
constexpr int kHouses[] = {kHouse1, kHouse2, kHouse3};
constexpr int kPrizes[] = {kPrize1, kPrize2, kPrize3};
constexpr int kChests[] = {kChest1, kChest2, kChest3};
constexpr Vec2 kHouseEffectAt[] = {{70, 50}, {80, 50}, {100, 50}};
constexpr Vec2 kChestEffectAt[] = {{80, 65}, {90, 50}, {108, 50}};
constexpr const char* kClearedEffect = "uieffect_husongtansuo_wancheng";
constexpr const char* kOpenEffect = "uieffect_stage_target";
constexpr const char* kChestEffect = "uieffect_baoxiang_diaoluo";
constexpr const char* kChosenRow = "n_9prite_bg5.png";
constexpr const char* kPlainRow = "n_9prite_bg1.png";
constexpr const char* kOpenedChest = "n_icon_take.png";
constexpr Color3 kNoKeyColor{255, 0, 0};
constexpr float kKeyTotalGap = 3;
constexpr float kNoKeyTipSeconds = 5;
constexpr ScrollBorderLook kCovers{.top = "n_bg_explore_list_up.png", .bottom = "n_bg_explore_list_down.png"};

const LightOptions kLight{.type = ELightType::Kept};

uint32_t OwnId() {
    return Player::singleton()->GetRoleID();
}

FactionManager& Factions() {
    return *FactionManager::singleton();
}

// Clears the tags of every house, counting up from 11001, and not just the tag that belongs to
// this prize. A tag that is absent is simply passed over.
void RemoveChestEffects(Widget& prize) {
    for (int tag = kFirstChestEffect; tag < kFirstChestEffect + static_cast<int>(kExploreHouses); ++tag)
        prize.removeNodeByTag(tag);
}

// Touch and brightness change together, so a button that cannot be tapped also looks dimmed.
void EnableTouch(Widget& widget, bool enabled) {
    widget.setTouchEnabled(enabled);
    widget.setBright(enabled);
}
}  // namespace

void FactionExploreCellView::InitView(size_t index) {
    const FactionExploreInfo* exploration = FactionManager::singleton()->FindExploreByCreateIndex(index);
    // The row keeps its previous look when the index no longer has a record.
    if (!exploration) return;
    SetText(kRowText, FormatMSG(kRowName, exploration->GetCreaterName(), uint32_t{exploration->GetCreaterLevel()}));
    // The plate follows the record's chosen flag, so ChangeChooseFlag has to run before the rows
    // are filled.
    SetPicture(kRowBack, exploration->IsChosen() ? kChosenRow : kPlainRow);
}

bool FactionExploreView::init() {
    // Prizes start hidden and untouchable; JudgePrizeHouse shows them once the player's own
    // exploration has something to collect.
    for (const int prize : kPrizes) {
        Get(prize).setTouchEnabled(false);
        SetWidgetVisible(prize, false);
    }
    SetWidgetVisible(kTimeLabel, false);
    Get(kCreateButton).setTouchEnabled(false);
    // Comes before InitView, so that the first fill of the list, which picks the current
    // exploration, already finds what this call sets up for the player.
    CreateSelfExploreInfo();
    InitView();
    scheduleUpdate();
    UpdateExploreBaseInfo();
    // Runs after InitView, since the button depends on which exploration has become current.
    SetInviteBtnState();
    return true;
}

bool FactionExploreView::IsOwn(const FactionExploreInfo& exploration) const {
    return exploration.GetCreateID() == OwnId();
}

// A lookup that can also change the selection: when the remembered creator has no record any more,
// the last record becomes current. With an empty list the selection is cleared and the result is
// null. Callers should fetch the pointer anew instead of storing it.
FactionExploreInfo* FactionExploreView::ChosenExploration() {
    if (!m_hasCurrent) return nullptr;
    if (FactionExploreInfo* found = Factions().FindExploreByCreateID(m_currentCreator)) return found;
    // Gone: the last of the list takes its place, as at the first fill.
    const size_t count = Factions().GetExploreInfoNum();
    MakeCurrent(count == 0 ? nullptr : Factions().FindExploreByCreateIndex(count - 1));
    return m_hasCurrent ? Factions().FindExploreByCreateID(m_currentCreator) : nullptr;
}

void FactionExploreView::MakeCurrent(const FactionExploreInfo* exploration) {
    // A separate flag tells whether anything is current, so the ID 0 left by a null argument is
    // not taken for a creator.
    m_hasCurrent = exploration != nullptr;
    m_currentCreator = exploration ? exploration->GetCreateID() : 0;
}

void FactionExploreView::InitView() {
    // The table is built once; later calls reuse it, so the tap handler and the border covers are
    // not added twice.
    if (!m_table) {
        m_table = RowList<FactionExploreCellView>::In(
            Get(kListImage), [](FactionExploreCellView& row, int index) { row.InitView(static_cast<size_t>(index)); });
        m_table->OnTapped([this](FactionExploreCellView&, int index) { OnRowTapped(index); });
        AddScrollViewTopBottomBorder(*m_table, kCovers);
    }
    const size_t count = Factions().GetExploreInfoNum();
    // With an empty list, count - 1 would wrap around to a huge index, hence the test.
    if (count > 0) ChangeChooseFlag(count - 1);
    Refresh();
}

void FactionExploreView::Refresh() {
    // Sorting comes first because the code below works with positions. Of four records, the one at
    // index 3 after sorting is taken by the first fill.
    Factions().SortByIDAndLevel();
    const size_t count = Factions().GetExploreInfoNum();
    // An empty list does not use up the first fill; it waits for a refresh that finds records.
    if (!m_filledOnce && count > 0) {
        m_filledOnce = true;
        const FactionExploreInfo* last = Factions().FindExploreByCreateIndex(count - 1);
        MakeCurrent(last);
        ChangeChooseFlag(count - 1);
        // A placeholder has no details to ask for, so only a real exploration triggers the
        // request.
        if (!last->IsPlaceholder()) PackSend::singleton()->SendExploreInfo(last->GetCreateID());
        SetCreatePanelVisible();
        SetHouseChallengeEffect();
    }
    // A current exploration that has gone gives way to the last; the list shows which.
    if (const FactionExploreInfo* current = ChosenExploration()) {
        // The position is searched again because the sort may have moved the record: one tapped at
        // row 1 can now stand at row 2, and the flag has to move with it.
        for (size_t i = 0; i < count; ++i) {
            if (Factions().FindExploreByCreateIndex(i) == current) ChangeChooseFlag(i);
        }
    }
    // Last, so that the rows are filled after the flags have settled.
    if (m_table) m_table->SetCount(static_cast<int>(count));
}

void FactionExploreView::ChangeChooseFlag(size_t index) {
    // Sets the flag on one record and clears it on the others in the same pass, so at most one row
    // is highlighted. An index past the end clears them all.
    for (size_t i = 0; i < Factions().GetExploreInfoNum(); ++i)
        Factions().FindExploreByCreateIndex(i)->SetChosen(i == index);
}

void FactionExploreView::OnRowTapped(int index) {
    FactionExploreInfo* exploration = Factions().FindExploreByCreateIndex(static_cast<size_t>(index));
    if (!exploration) return;
    // Done before the panel methods, since they read the selection through ChosenExploration and
    // not from an argument.
    MakeCurrent(exploration);
    const auto row = static_cast<size_t>(index);
    // The player's own unopened exploration needs only the creation panel. No details are
    // requested, and SetCreatePanelVisible hides the houses itself.
    if (IsOwn(*exploration) && exploration->IsPlaceholder()) {
        SetCreatePanelVisible();
        ChangeChooseFlag(row);
        Refresh();
        return;
    }
    PackSend::singleton()->SendExploreInfo(exploration->GetCreateID());
    ChangeChooseFlag(row);
    // Brings back the houses that the creation panel may have hidden. It has to precede
    // SetCreatePanelVisible, which returns early for a real exploration without restoring them.
    SetHousePanelTouched();
    Refresh();
    SetCreatePanelVisible();
    SetHouseChallengeEffect();
    SetInviteBtnState();
}

// Resets to the plain layout, with houses shown and prizes hidden. For the player's own
// exploration, the next tick of JudgePrizeHouse puts the chests back.
void FactionExploreView::SetHousePanelTouched() {
    for (size_t i = 0; i < std::size(kHouses); ++i) {
        Get(kPrizes[i]).setTouchEnabled(false);
        SetWidgetVisible(kPrizes[i], false);
        SetWidgetVisible(kHouses[i], true);
        Get(kHouses[i]).setTouchEnabled(true);
    }
}

// Shows the creation panel just for the player's own placeholder. In that case it also fills in
// the key count and hides houses and prizes; otherwise it switches the panel off and leaves the
// rest alone.
void FactionExploreView::SetCreatePanelVisible() {
    const FactionExploreInfo* current = ChosenExploration();
    const bool placeholder = current && IsOwn(*current) && current->IsPlaceholder();
    SetWidgetVisible(kCreatePanel, placeholder);
    Get(kCreatePanel).setTouchEnabled(placeholder);
    Get(kCreateButton).setTouchEnabled(placeholder);
    if (!placeholder) return;

    const uint32_t keys = Player::singleton()->GetItemManager()->GetItemNum(ItemId::kExploreKey);
    auto& label = Get<Label>(kKeyLabel);
    label.setText(std::to_string(keys));
    label.setColor(keys == 0 ? kNoKeyColor : Color3{255, 255, 255});
    // The label outlives each call, so the old "/1" is removed first; otherwise a new one would
    // pile up on every refresh.
    label.removeChildByTag(kKeyTotalNode);
    Label* total = label.addChild(make<Label>("/1"), 0, kKeyTotalNode);
    total->setStyle(label.getStyle());
    total->setAnchor({0, 0.5F});
    // Right after the count, from the label's left end, where it is anchored.
    const Label count(std::to_string(keys), label.getStyle());
    // A temporary label in the same style measures the count. If the digits are 20 wide, the "/1"
    // starts at 23, and it shifts right as the count gains digits.
    total->setPosition({count.getContentSize().width + kKeyTotalGap, 0});
    for (const int house : kHouses) {
        // Takes off the light effects as well, so none is left on a house when it is shown again.
        Get(house).removeAllNodes();
        SetWidgetVisible(house, false);
        Get(house).setTouchEnabled(false);
    }
    for (const int prize : kPrizes) {
        SetWidgetVisible(prize, false);
        Get(prize).setTouchEnabled(false);
    }
}

// Rebuilds the lights from nothing, so repeated calls do not stack them. A placeholder, or no
// selection, leaves the houses unlit.
void FactionExploreView::SetHouseChallengeEffect() {
    for (const int house : kHouses) Get(house).removeAllNodes();
    const FactionExploreInfo* current = ChosenExploration();
    if (!current || current->IsPlaceholder()) return;
    const uint32_t creator = current->GetCreateID();
    for (size_t h = 0; h < std::size(kHouses); ++h) {
        // The cleared light is kept for other members' explorations. In the player's own, each
        // house gets the open light whatever SetHouseEffect returns.
        const bool done = current->SetHouseEffect(h, creator) && creator != OwnId();
        LightObjectView::CreateLightObject(&Get(kHouses[h]), done ? kClearedEffect : kOpenEffect, kHouseEffectAt[h],
                                           kLight);
    }
}

// The button works only when the own exploration is on show, is past the placeholder stage and has
// invitations left. No selection counts as the own one being shown.
void FactionExploreView::SetInviteBtnState() {
    const FactionExploreInfo* current = ChosenExploration();
    const FactionExploreInfo* own = Factions().FindExploreByCreateID(OwnId());
    const bool ownShown = !current || IsOwn(*current);
    EnableTouch(Get(kInviteButton), ownShown && own && !own->IsPlaceholder() && Factions().CanInviteOthersNum() != 0);
}

// Brings each house and its chest in line with the prize state, showing one or the other. It acts
// only on the player's own real exploration; for other rows, SetHousePanelTouched has already
// hidden the chests.
void FactionExploreView::JudgePrizeHouse() {
    const FactionExploreInfo* current = ChosenExploration();
    if (!current || !IsOwn(*current) || current->IsPlaceholder()) return;
    for (size_t h = 0; h < std::size(kHouses); ++h) {
        Widget& prize = Get(kPrizes[h]);
        Widget& house = Get(kHouses[h]);
        switch (current->GetHouseStateByHouseNo(h)) {
        case ExplorePrizeDisplay::Ready: {
            prize.setVisible(true);
            prize.setTouchEnabled(true);
            house.setVisible(false);
            house.setTouchEnabled(false);
            const int effectTag = kFirstChestEffect + static_cast<int>(h);
            // The tick comes here every second, so an effect that is already there is left playing
            // instead of being restarted. This break leaves the switch, and the loop goes on to
            // the next house.
            if (prize.getNodeByTag(effectTag)) break;
            RemoveChestEffects(prize);
            if (auto* effect = LightObjectView::CreateLightObject(&prize, kChestEffect, kChestEffectAt[h], kLight))
                effect->setTag(effectTag);
            break;
        }
        case ExplorePrizeDisplay::Taken:
            RemoveChestEffects(prize);
            prize.setVisible(true);
            prize.setTouchEnabled(false);
            SetPicture(kChests[h], kOpenedChest);
            house.setVisible(false);
            house.setTouchEnabled(false);
            break;
        case ExplorePrizeDisplay::Locked:
            RemoveChestEffects(prize);
            prize.setVisible(false);
            prize.setTouchEnabled(false);
            house.setVisible(true);
            house.setTouchEnabled(true);
            break;
        }
    }
}

void FactionExploreView::JudgeExploreReceiveAllPrize() {
    const FactionExploreInfo* current = ChosenExploration();
    // Once all prizes of the own exploration are collected, its end is requested without waiting
    // for the countdown.
    if (current && IsOwn(*current) && !current->IsPlaceholder() && current->JudgeReceiveAllPrize())
        PackSend::singleton()->SendExploreTimeEnd(current->GetCreateID());
}

void FactionExploreView::UpdateExploreBaseInfo() {
    PackSend::singleton()->SendExploreBaseInfo();
}

void FactionExploreView::CreateSelfExploreInfo() {
    if (!Factions().FindExploreByCreateID(OwnId())) Factions().SetSelfExploreInfo();
}

void FactionExploreView::OpenEnemyInfoView(const MSG_CG_FACTION_MEMBERTEAMINFO_G2C& msg) {
    const FactionExploreInfo* current = ChosenExploration();
    if (!current) return;
    // Replaces any enemy view already open, so the new one is filled from this reply.
    GuiMgr::Close<FactionExploreEnemyInfoView>();
    GuiMgr::OpenOn<FactionExploreEnemyInfoView>(
        *this, [&](FactionExploreEnemyInfoView& view) { view.InitView(msg, current->GetCreateID(), m_house); });
}

void FactionExploreView::RemindHouseState(uint8_t house) {
    const FactionExploreInfo* current = ChosenExploration();
    if (!current || house < 1 || house > kExploreHouses) return;
    const uint32_t creator = current->GetCreateID();
    // A house for which SetHouseEffect returns true gives a tip instead of a fight, and the
    // wording depends on whose exploration it is. Any other house goes on to the enemy request.
    if (current->SetHouseEffect(house - 1U, creator))
        return ShowTip(creator == OwnId() ? kOwnChallengeUnder : kHouseCleared);
    OnEventClickedHouse(house);
}

void FactionExploreView::OnEventClickedHouse(uint8_t house) {
    const FactionExploreInfo* current = ChosenExploration();
    if (!current) return;
    // Kept for OpenEnemyInfoView, which runs later and needs to know which house was tapped.
    m_house = house;
    TimeLostView::OpenTimeLostView({MSG_CG_FACTION_MEMBERTEAMINFO_G2C::kKey});
    PackSend::singleton()->SendFactionMemberTeamInfo(current->GetEnemyIDByHouseNo(house - 1U));
}

void FactionExploreView::OnEventCreateBtn() {
    const uint32_t keys = Player::singleton()->GetItemManager()->GetItemNum(ItemId::kExploreKey);
    if (keys == 0) {
        FloatMsgView::AddTips(GetMSG(kNoKey), kNoKeyTipSeconds);
        return;
    }
    // The count drops on screen at once, before any answer: 1 key shows as 0. The test above keeps
    // the subtraction from wrapping.
    SetText(kKeyLabel, std::to_string(keys - 1));
    // The key is used before the creation is requested, and the two requests should stay in this
    // order.
    PackSend::singleton()->SendUseItem(ItemId::kExploreKey, 1);
    PackSend::singleton()->SendCreateExplore();
}

void FactionExploreView::OnEventClickedInviteBtn() {
    TimeLostView::OpenTimeLostView({MSG_CW_FACTION_FIND_ALL_MEMBER_W2C::kKey});
    PackSend::singleton()->SendGetFactionMember(true);
}

void FactionExploreView::OnEventClickedRuleBtn() {
    // Opened on the parent, so the rules become a sibling of this screen and not its child.
    // Without a parent nothing happens.
    if (Node* parent = getParent()) FactionExploreRuleView::OpenFactionExploreRuleView(*parent);
}

void FactionExploreView::OpenPrize(uint8_t house) {
    if (Node* parent = getParent()) FactionExplorePrizeView::OpenFactionExplorePrizeView(*parent, house);
}

void FactionExploreView::update(float dt) {
    m_gathered += dt;
    if (m_gathered < 1) return;
    // Subtracting instead of zeroing keeps the remainder: 1.25 gathered leaves 0.25 towards the
    // next tick. After a long frame, the backlog is worked off one tick per frame.
    m_gathered -= 1;
    // The countdown is the player's own exploration's: another member's is neither timed nor ended by it.
    const FactionExploreInfo* current = ChosenExploration();
    const bool own = !current || IsOwn(*current);
    const uint32_t left = Player::singleton()->GetWORDVAL(eUSERWORDVAL_TYPE::ExploreCountdown);
    // One not opened yet has no time running.
    const bool timed = own && !(current && current->IsPlaceholder());
    SetWidgetVisible(kTimeLabel, timed);
    // The value is split by 60: 125 gives 2 and 5.
    if (timed) SetText(kTimeLabel, FormatMSG(kTimeLeft, left / 60, left % 60));
    // The end is requested on each tick that still finds the countdown at 0 on the player's own
    // real exploration. With no current record there is no creator to send, hence the extra test.
    if (own && left == 0 && current && !current->IsPlaceholder())
        PackSend::singleton()->SendExploreTimeEnd(current->GetCreateID());
    JudgePrizeHouse();
    JudgeExploreReceiveAllPrize();
}

void FactionExploreView::OnTap(int tag) {
    switch (tag) {
    case kInviteButton: OnEventClickedInviteBtn(); break;
    case kRuleButton: OnEventClickedRuleBtn(); break;
    // Tags map to houses numbered from 1, the numbering that RemindHouseState and OpenPrize
    // expect.
    case kHouse1: RemindHouseState(1); break;
    case kHouse2: RemindHouseState(2); break;
    case kHouse3: RemindHouseState(3); break;
    case kPrize1: OpenPrize(1); break;
    case kPrize2: OpenPrize(2); break;
    case kPrize3: OpenPrize(3); break;
    case kCreateButton: OnEventCreateBtn(); break;
    default: break;
    }
}

bool OpenFactionExploreView() {
    // An open screen is left as it is, and the title is reloaded only after a fresh opening.
    if (GuiMgr::Find<FactionExploreView>()) return false;
    if (!GuiMgr::Open<FactionExploreView>()) return false;
    GuiMgr::singleton()->ReLoadTitleUI(false);
    return true;
}
