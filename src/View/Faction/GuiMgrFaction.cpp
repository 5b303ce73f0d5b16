/*
 * Opens, closes and puts aside the guild's screens together with the steps that go with them. Most
 * openers give GuiMgr::Open a callback that fills the new screen, and change the title bar only if
 * a screen came of it. The two closers share CloseWithPopUI, which turns the title bar back when
 * no screen is left on the stack. Nothing is remembered here: whether a screen is open is asked of
 * GuiMgr each time.
 */
#include "View/Faction/GuiMgrFaction.h"

#include "Common/Msg.h"
#include "Model/Battle/Scene.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/FactionReplies.h"
#include "Model/Ranking/RankingListManager.h"
#include "Model/Requests/PackSend.h"
#include "View/Faction/FactionHomePageView.h"
#include "View/Faction/FactionMemberView.h"
#include "View/Faction/FactionPrizeResultView.h"
#include "View/Faction/FactionPrizeView.h"
#include "View/Faction/FactionRankingInfoView.h"
#include "View/Faction/FactionSkillListView.h"
#include "View/Faction/FactionTreeView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/TitleUILayer.h"
#include "View/Team/TeamInfoView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace {
// The first level that gets in: 16 is shown the tip, 17 passes.
constexpr uint8_t kFactionLevel = 17;
enum Text : uint32_t { kOpensAtLevel = 10184 };
}  // namespace

// The tip is part of the check, so a caller only has to return on false.
bool FactionLevelReached() {
    if (Player::singleton()->GetRoleLevel() >= kFactionLevel) return true;
    FloatMsgView::AddTips(FormatMSG(kOpensAtLevel, static_cast<int>(kFactionLevel)));
    return false;
}

// Opens no guild screen itself; it asks the server with the OpenScreen kind of search, behind a
// waiting view that is given the reply's key.
void EnterFactionBuilding() {
    if (!FactionLevelReached()) return;
    TimeLostView::OpenTimeLostView({MSG_CW_FACTION_FIND_FACTION_W2C::kKey});
    PackSend::singleton()->SendFindFaction(RC::eFACTION_FIND_TYPE_SEND::OpenScreen);
}

void OpenFactionHomePageView(FACTION_MEMBER_POWER_LEVEL powerLevel, const _tagCLIENT_FACTION_PART_PACKET& record) {
    // A page already open is filled again where it stands, without touching the title bar or
    // asking for the news a second time. Both ways run InitData before InitView.
    if (FactionHomePageView* open = GuiMgr::Find<FactionHomePageView>()) {
        open->InitData(record);
        open->InitView(powerLevel);
        return;
    }
    const auto* page = GuiMgr::Open<FactionHomePageView>([&](FactionHomePageView& view) {
        view.InitData(record);
        view.InitView(powerLevel);
    });
    if (!page) return;
    GuiMgr::singleton()->ReLoadTitleUI(false);
    PackSend::singleton()->SendGetDynamic();
}

void OpenFactionRankingInfoView(size_t row) {
    const FactionRankingList* entry = RankingListManager::singleton()->GetFactionByIndex(row);
    // A row without an entry opens nothing.
    if (!entry) return;
    if (auto* card = FactionRankingInfoView::CreateGameUILayer()) {
        card->InitView(entry);
        // The card is added to the manager directly at the pop-up height and not through Open, so
        // the title bar stays as it is.
        GuiMgr::singleton()->addChild(card, kZPopup);
    }
}

void OpenFactionMemberView(const Received<MSG_CW_FACTION_FIND_ALL_MEMBER_W2C>& reply) {
    if (!GuiMgr::Open<FactionMemberView>([&reply](FactionMemberView& view) { view.InitData(reply); })) return;
    GuiMgr::singleton()->ReLoadTitleUI(false);
}

namespace {
// Closes the screen of type T and, if that leaves no screen on the stack, gives the title bar back
// to the town.
template <class T>
void CloseWithPopUI() {
    GuiMgr& gui = *GuiMgr::singleton();
    gui.SetTitlePanelShown(true);
    // Looked up before the close, since it is needed afterwards to tell whether the top of the
    // stack is still this screen. It is only compared then, never read through.
    const T* screen = GuiMgr::Find<T>();
    GuiMgr::Close<T>();
    // A close takes the screen off the stack once it has gone; one that is still going is taken off here. A screen
    // beneath it stays.
    if (screen && gui.GetBackUI() == screen) gui.PopUI();
    // With another screen still on the stack, the title bar must keep its way back.
    if (!gui.UIOpendListEmpty()) return;
    gui.ReLoadTitleUI(true);
    if (TitleUILayer* title = GuiMgr::Find<TitleUILayer>()) title->ShowRightBar(false, "normal", false);
}
}  // namespace

void CloseFactionMemberViewWithPopUI() {
    CloseWithPopUI<FactionMemberView>();
}

void CloseFactionHomePageViewWithPopUI() {
    CloseWithPopUI<FactionHomePageView>();
}

// The line-up is closed for good, but the page and the list are only hidden, so that
// ReturnFromPractice can show them again.
void LeaveFactionForPractice() {
    GuiMgr::Close<TeamInfoView>();
    GuiMgr::Hide<FactionHomePageView>();
    GuiMgr::Hide<FactionMemberView>();
}

// The screens are back at once, so that what the result panel opens next lies over them; the answers refresh them.
void ReturnFromPractice() {
    // Cleared first, so that the choice of opponent doesn't outlast the practice.
    Scene::singleton()->Choices().duelist = nullptr;
    GuiMgr& gui = *GuiMgr::singleton();
    gui.Show<FactionHomePageView>();
    gui.Show<FactionMemberView>();
    PackSend& send = *PackSend::singleton();
    TimeLostView::OpenTimeLostView({MSG_CW_FACTION_FIND_FACTION_W2C::kKey});
    send.SendFindFaction(RC::eFACTION_FIND_TYPE_SEND::OpenScreen);
    // Each of the two requests has a waiting view with its own reply key, opened before it is
    // sent.
    TimeLostView::OpenTimeLostView({MSG_CW_FACTION_FIND_ALL_MEMBER_W2C::kKey});
    send.SendGetFactionMember(false);
}

void OpenFactionSkillListView() {
    // The search comes first, so an open list is neither opened twice nor has its title bar loaded
    // again.
    if (GuiMgr::Find<FactionSkillListView>() || !GuiMgr::Open<FactionSkillListView>()) return;
    GuiMgr::singleton()->ReLoadTitleUI(false);
}

void OpenFactionTreeView(const MSG_CW_FACTION_GET_TREE_INFO_W2C& reply,
                         std::span<const _tagFACTION_TREE_STAR_PACKET> stars) {
    // An open tree is left alone: this reply does not refresh it.
    if (GuiMgr::Find<FactionTreeView>()) return;
    if (!GuiMgr::Open<FactionTreeView>([&](FactionTreeView& view) { view.InitData(&reply, stars); })) return;
    GuiMgr::singleton()->ReLoadTitleUI(false);
}

void OpenFactionPrizeView(const MSG_CG_STORE_CAN_REFRESHCHOUJIANG_G2C& board) {
    if (GuiMgr::Find<FactionPrizeView>()) return;
    if (!GuiMgr::Open<FactionPrizeView>([&](FactionPrizeView& view) { view.InitView(board); })) return;
    GuiMgr::singleton()->ReLoadTitleUI(false);
}

void OpenFactionPrizeResultView(const MSG_CG_STORE_FACTIONCHOUJIANG_G2C& reply) {
    // This return comes before the board is marked, so a reply that finds the pop-up open changes
    // nothing at all.
    if (GuiMgr::Find<FactionPrizeResultView>()) return;
    // The pop-up doesn't need the board; without one only the marks are skipped.
    if (FactionPrizeView* board = GuiMgr::Find<FactionPrizeView>()) {
        board->SetSaleFlag(reply.soldSlot, 1);
        board->SetOpenFlag(reply.openedSlot, 1);
    }
    FactionPrizeResultView* result = GuiMgr::Open<FactionPrizeResultView>([&](FactionPrizeResultView& view) {
        view.setITEM_ID(reply.itemId);
        view.setITEM_NUM(reply.count);
        view.setHEROID(reply.heroId);
    });
    // Started only on a pop-up that did open, after Open was given the item, count and hero to
    // fill in.
    if (result) result->OnShowBoxPopSpecialEnter(1);
}
