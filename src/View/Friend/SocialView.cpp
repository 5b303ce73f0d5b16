/*
 * Runs the friends screen: three tabs over one list area, with a friend count, marks for news and
 * buttons that send requests. SelectTabeView is the centre: it drops the old SocialTableView, sets
 * what the tab shows and enables, and builds a new table whose rows read the player's data by
 * index. Requests go out through PackSend after a TimeLostView is opened with the reply's key, and
 * methods such as DelFriend, RefreshGiftRow and OfferPlayer bring the open screen up to date. The
 * friend manager's two flags feed the marks and are cleared when their tab is shown.
 */
#include "View/Friend/SocialView.h"

#include "Common/Msg.h"
#include "Common/Utf8.h"
#include "Controller/KeyWordFilter.h"
#include "Controller/SoundMgr.h"
#include "Data/ParserManager.h"
#include "Model/Friend/FriendManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Social.h"
#include "Model/Requests/PackSend.h"
#include "View/Framework/GuiMgr.h"
#include "View/Friend/AddFriendView.h"
#include "View/Friend/SocialCellView.h"
#include "View/Home/HomePageView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/StaticControl.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag {
    kListTab = 4190,
    kAddingTab = 4203,
    kGiftsTab = 4206,
    kClose = 4220,
    kFind = 4259,
    kRandom = 15685,
    kGiveAll = 4326,
    kTakeAll = 4316,
    kListMark = 4192,
    kAddingMark = 4204,
    kGiftsMark = 4207,
    kNewRequestMark = 15616,
    kGiftMark = 15621,
    kNameBoxPlace = 4264,
    kListPanel = 4210,
    kAddingPanel = 4257,
    kGiftsPanel = 4315,
    kCount = 4255,
    kLimit = 4256,
    kListHost = 4219,
    kEmpty = 4238,
};
enum Text : uint32_t {
    kNoFriends = 10757,
    kNoRequests = 10758,
    kNamePlaceholder = 10761,
    kEmptyName = 10263,
    kNameTooLong = 10262,
    kOwnName = 10774,
    kAlreadyFriends = 10762,
    kListFull = 10763,
    kRandomTooSoon = 10831,
    kNobodyToGive = 10926,
};

constexpr uint32_t kLimitWithoutRow = 100;
constexpr int kMostNameCharacters = 8;
constexpr size_t kNameBoxBytes = 24;
constexpr float kRandomInterval = 2.0F;
constexpr int kNameBoxPriority = -100;
// Dark, to read on the light field.
constexpr Color3 kNameColour{74, 42, 18};

// The player's friend manager must exist before this is called, since callers get a reference and
// cannot test for null.
FriendManager& Friends() {
    return *Player::singleton()->GetFriendManager();
}

void ShowFriendsButton(bool shown) {
    constexpr int kFriendsButton = 13813;
    // Without an open home page there is no button to change, and nothing happens.
    if (HomePageView* home = GuiMgr::Find<HomePageView>()) {
        home->SetWidgetVisible(kFriendsButton, shown);
        home->EnableWidgt(kFriendsButton, shown);
    }
}
}  // namespace

void SocialTableView::InitView(Widget& area, SocialView_TabType tab) {
    m_tab = tab;
    const ScrollBorderLook look{.top = "n_bg_zhezhao_social_up.png", .bottom = "n_bg_zhezhao_social_down.png"};
    RowListBase* list = nullptr;
    switch (tab) {
    case SocialView_TabType::List:
        list = RowList<SocialCellView>::In(
            area, [](SocialCellView& row, int index) { row.InitView(static_cast<unsigned>(index)); });
        break;
    case SocialView_TabType::Adding:
        list = RowList<FriendRequestCellView>::In(
            area, [](FriendRequestCellView& row, int index) { row.InitView(static_cast<unsigned>(index)); });
        break;
    case SocialView_TabType::Gifts:
        list = RowList<FriendSendExeCellView>::In(
            area, [](FriendSendExeCellView& row, int index) { row.InitView(static_cast<unsigned>(index)); });
        break;
    }
    // Stored before Reload, which reaches the list through this member.
    m_list = list;
    Reload();
    AddScrollViewTopBottomBorder(*list, look);
}

int SocialTableView::numberOfCellsInTableView() const {
    // The friends and gifts tabs both have one row per friend, so they share a count.
    return m_tab == SocialView_TabType::Adding ? Friends().GetFriendRequestionNum() : Friends().GetFriendNum();
}

void SocialTableView::Reload() {
    // The link is weak, so a list that is already gone is passed over.
    if (RowListBase* list = m_list.get()) list->SetCount(numberOfCellsInTableView());
}

FriendSendExeCellView* SocialTableView::FindGiftRow(uint32_t friendId) const {
    // This has to come before the cast below, which fits just the list that InitView makes for the
    // gifts tab.
    if (m_tab != SocialView_TabType::Gifts) return nullptr;
    auto* list = static_cast<RowList<FriendSendExeCellView>*>(m_list.get());
    if (!list) return nullptr;
    for (int index = 0; index < numberOfCellsInTableView(); ++index) {
        FriendSendExeCellView* row = list->GetRow(index);
        if (row && row->getFriendId() == friendId) return row;
    }
    return nullptr;
}

bool SocialView::init() {
    SetNumber(kLimit, FriendLimit());
    UpdateFriendNum();
    // Both marks start hidden; SelectTabeView sets them from the manager's flags when the list tab
    // is opened.
    SetWidgetVisible(kNewRequestMark, false);
    SetWidgetVisible(kGiftMark, false);
    // Without this, update would not be called and the wait between random picks would not run
    // down.
    scheduleUpdate();
    SoundMgr::singleton()->playEffect("ui_popup_window.mp3");
    return true;
}

uint32_t SocialView::FriendLimit() const {
    const auto* row = ParserManager::singleton()->Get_RES_PLAYER_Data(Player::singleton()->GetRoleLevel());
    return row ? row->friendLimit : kLimitWithoutRow;
}

void SocialView::update(float dt) {
    m_randomTimer += dt;
}

void SocialView::OnTap(int tag) {
    switch (tag) {
    case kListTab: SelectTabeView(SocialView_TabType::List); break;
    // This tap does not switch the tab. It asks the server for the requests, and the old tab stays
    // until SelectTabeView is called with Adding.
    case kAddingTab: OnEvent_RequestDownloadAddRequestionList(); break;
    case kGiftsTab: SelectTabeView(SocialView_TabType::Gifts); break;
    case kClose:
        SoundMgr::singleton()->playEffect("ui_error.mp3");
        CloseSocialView();
        break;
    case kFind: OnEvent_AddFriend(); break;
    case kRandom: OnEvent_RandFriend(); break;
    case kGiveAll: OnEvent_SendAllExe(); break;
    case kTakeAll: OnEvent_GetAllExe(); break;
    }
}

void SocialView::SelectTabeView(SocialView_TabType tab) {
    m_tab = tab;
    Widget& host = Get(kListHost);
    host.removeAllNodes();
    m_table = nullptr;
    // The name box is a child of the screen and not of the host, so emptying the host leaves it in
    // place and it has to be removed by itself.
    if (tab != SocialView_TabType::Adding && m_nameBox) {
        m_nameBox->removeFromParent();
        m_nameBox = nullptr;
    }
    // The other tabs do not read the flags, so there a mark keeps its state unless its own tab
    // clears it below.
    if (tab == SocialView_TabType::List) {
        SetWidgetVisible(kNewRequestMark, Friends().getNewAddRequestionFlag());
        SetWidgetVisible(kGiftMark, Friends().getExe2GetFlag());
    }
    SetWidgetVisible(kEmpty, false);
    const bool list = tab == SocialView_TabType::List;
    const bool adding = tab == SocialView_TabType::Adding;
    const bool gifts = tab == SocialView_TabType::Gifts;
    SetWidgetVisible(kListMark, list);
    SetWidgetVisible(kAddingMark, adding);
    SetWidgetVisible(kGiftsMark, gifts);
    SetWidgetVisible(kNameBoxPlace, list);
    SetWidgetVisible(kListPanel, list);
    SetWidgetVisible(kAddingPanel, adding);
    SetWidgetVisible(kGiftsPanel, gifts);
    EnableWidgt(kFind, adding);
    EnableWidgt(kRandom, adding);
    EnableWidgt(kGiveAll, gifts);
    EnableWidgt(kTakeAll, gifts);
    if (!adding && Friends().GetFriendNum() == 0) {
        SetWidgetVisible(kEmpty, true);
        SetText(kEmpty, GetMSG(kNoFriends));
    }
    if (adding) {
        if (Friends().GetFriendRequestionNum() == 0) {
            SetWidgetVisible(kEmpty, true);
            SetText(kEmpty, GetMSG(kNoRequests));
        }
        // Selecting this tab again while it is open keeps the box, and with it the text typed so
        // far.
        if (!m_nameBox) CreateEditBox();
        SetWidgetVisible(kNewRequestMark, false);
        // The flag is cleared along with the mark, or the mark would come back the next time the
        // list tab is opened.
        Friends().setNewAddRequestionFlag(false);
    }
    if (gifts) {
        SetWidgetVisible(kGiftMark, false);
        Friends().setExe2GetFlag(false);
    }
    m_table = make<SocialTableView>();
    host.addChild(m_table.get());
    m_table->InitView(host, tab);
}

void SocialView::UpdateFriendNum() {
    SetNumber(kCount, Friends().GetFriendNum());
}

void SocialView::DelFriend() {
    // The value -1 means that no friend is picked for removal.
    m_friendIndex2Del = -1;
    if (m_table) m_table->Reload();
    // Removing the last friend does not pass through SelectTabeView, so the empty text has to be
    // shown from here as well.
    if (m_tab != SocialView_TabType::Adding && Friends().GetFriendNum() == 0) {
        SetWidgetVisible(kEmpty, true);
        SetText(kEmpty, GetMSG(kNoFriends));
    }
    UpdateFriendNum();
}

void SocialView::RefreshGiftRow(uint32_t friendId) {
    if (!m_table) return;
    if (FriendSendExeCellView* row = m_table->FindGiftRow(friendId)) row->UpdateDate();
}

void SocialView::OfferPlayer(const OfferedPlayer& player) {
    // A card that is still open is closed first, so the new player replaces the old one.
    GuiMgr::Close<AddFriendView>();
    if (AddFriendView* card = AddFriendView::CreateGameUILayer()) {
        card->InitView(player);
        addChild(card, card->Traits().z);
    }
}

void SocialView::CreateEditBox() {
    Widget& place = Get(kNameBoxPlace);
    const Rect world = place.getWorldBox();
    // The box of the place is in world coordinates, but the edit box becomes a child of this
    // screen, so the origin is converted and the size is taken as it is.
    EditBox* box = StaticControl::CreateEditBox(Rect(toLocal(world.origin()), world.size()),
                                                {.placeholder = GetMSG(kNamePlaceholder),
                                                 .maxLength = kNameBoxBytes,
                                                 .returnKey = ReturnKey::Done,
                                                 .background = "n_9sprite_input1.png",
                                                 .fontColor = kNameColour});
    if (!box) return;
    // Lower numbers rank ahead for touches, so -100 puts the box before a layer at 0 or -1.
    box->setTouchPriority(kNameBoxPriority);
    addChild(box);
    m_nameBox = box;
}

// The first rule that fails shows its tip and ends the check, so a name with several faults gets
// one tip.
bool SocialView::JudgeNameIsCorrect(std::string_view name) const {
    if (name.empty()) {
        ShowTip(kEmptyName);
        return false;
    }
    // Characters count here, not bytes: eight characters of three bytes each take 24 bytes and
    // pass, while nine ASCII letters take 9 bytes and are turned down.
    if (SY_utf8_strlen(name.data(), name.size()) > kMostNameCharacters) {
        ShowTip(kNameTooLong);
        return false;
    }
    if (!KeyWordFilter::singleton()->IsStringValid(name)) {
        ShowTip(Msg::kBannedWord);
        return false;
    }
    return true;
}

void SocialView::OnEvent_AddFriend() {
    // Without a box the name is empty, and the check below answers with the tip for an empty name.
    const std::string name = m_nameBox ? m_nameBox->getText() : std::string();
    if (!JudgeNameIsCorrect(name)) return;
    if (name == Player::singleton()->GetRoleName()) return ShowTip(kOwnName);
    if (Friends().FindFriendByName(name)) return ShowTip(kAlreadyFriends);
    const auto* row = ParserManager::singleton()->Get_RES_PLAYER_Data(Player::singleton()->GetRoleLevel());
    // With a limit of 50, a player who has 50 friends is stopped here. If the table has no row for
    // the level this test is skipped; the fallback of 100 serves the limit shown on screen.
    if (row && Friends().GetFriendNum() >= row->friendLimit) return ShowTip(kListFull);
    SendRequestAddFriend(name);
}

void SocialView::SendRequestAddFriend(const std::string& name) {
    // Checked again because this method is public and can be called without going through the find
    // button.
    if (!JudgeNameIsCorrect(name)) return;
    TimeLostView::OpenTimeLostView({MSG_CG_SOCIAL_CHECKFRIEND_G2C::kKey});
    // This asks the server about the name; the friend request itself is sent from AddFriendView on
    // OK.
    PackSend::singleton()->SendRequestCheckFriend(name);
}

void SocialView::OnEvent_RandFriend() {
    // The timer starts at 2.0, so the first tap passes at once. It is then set to 0, and a tap 1.5
    // seconds later gets the tip and leaves the timer running.
    if (m_randomTimer < kRandomInterval) return ShowTip(kRandomTooSoon);
    m_randomTimer = 0;
    TimeLostView::OpenTimeLostView({MSG_CG_SOCIAL_RANDFRIEND_G2C::kKey});
    PackSend::singleton()->SendRequestRandFriend();
}

void SocialView::OnEvent_SendAllExe() {
    if (Friends().GetFriendNum() == 0) return ShowTip(kNobodyToGive);
    TimeLostView::OpenTimeLostView({MSG_CG_SOCIAL_SENDALLEXE_G2C::kKey});
    PackSend::singleton()->SendRequestSendAllExe();
}

void SocialView::OnEvent_GetAllExe() {
    TimeLostView::OpenTimeLostView({MSG_CG_SOCIAL_GETALLEXE_G2C::kKey});
    PackSend::singleton()->SendRequestGetAllExe();
}

void SocialView::OnEvent_RequestDownloadAddRequestionList() {
    // The stored requests are dropped before the new list is asked for, so that old entries do not
    // stay beside the new ones.
    Player::singleton()->ClearFriendAddRequestionList();
    TimeLostView::OpenTimeLostView({MSG_CG_SOCIAL_ADDLIST_G2C::kKey});
    PackSend::singleton()->SendRequestDownLoadAddRequestionList();
}

// Static, so it needs no live screen to bring back the button that OpenSocialView hid.
void SocialView::AfterClose() {
    ShowFriendsButton(true);
}

SocialView* OpenSocialView(SocialView_TabType tab) {
    // A screen that is already open is kept and just switched to the wanted tab.
    SocialView* view = GuiMgr::Find<SocialView>();
    if (!view) view = GuiMgr::Open<SocialView>();
    if (!view) return nullptr;
    view->InitView(tab);
    // Reached once the screen is known to exist, so a failed opening leaves the town's button as
    // it was.
    ShowFriendsButton(false);
    return view;
}

void CloseSocialView() {
    GuiMgr::Close<SocialView>();
}
