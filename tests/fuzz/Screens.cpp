/*
 * Builds a table of the game's screens, each with a function that opens it and, for some, one that
 * closes it, and fills the sandbox world so that those functions can succeed. PrepareWorld has to
 * come first: it stores the driver that the helpers use to step frames and to reach the server's
 * world. An opener calls the game's own opening function, or enters a building of the town, then
 * presses widgets by tag and steps until the next screen is there. The steps are chained so that
 * the first one to fail makes the opener return false. RestoreState sets the client's player back
 * to the sandbox role's values.
 */
#include "tests/fuzz/Screens.h"

#include <algorithm>
#include <optional>

#include "Model/Battle/Scene.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/Store.h"
#include "Model/Protocol/StoredValues.h"
#include "Model/Protocol/Sweep.h"
#include "Model/Requests/PackSend.h"
#include "Model/Team/Team.h"
#include "Network/PacketHandler.h"
#include "Network/Socket/NetworkObject.h"
#include "Network/Socket/Session.h"
#include "Network/Socket/WakeSignal.h"
#include "Platform/Entry.h"
#include "Platform/ScreenHooks.h"
#include "Scene/Stage.h"
#include "View/Activity/ActivityMainView.h"
#include "View/Activity/GuiMgrActivity.h"
#include "View/Arena/ArenaView.h"
#include "View/ArenaMirror/ArenaMirrorView.h"
#include "View/ArenaMirror/GuiMgrArenaMirror.h"
#include "View/Battle/FightSceneView.h"
#include "View/Battle/GuiMgrFight.h"
#include "View/BattleResult/BreakFightView.h"
#include "View/BattleResult/FightLoseView.h"
#include "View/BattleResult/FightWinView.h"
#include "View/Chat/ChatMsgView.h"
#include "View/Chat/GuiMgrChat.h"
#include "View/Escort/EscortBuildView.h"
#include "View/Escort/EscortEnemyListView.h"
#include "View/Escort/EscortTeamInfoView.h"
#include "View/Escort/EscortView.h"
#include "View/Faction/FactionApplyListView.h"
#include "View/Faction/FactionDinnerView.h"
#include "View/Faction/FactionHeadSignView.h"
#include "View/Faction/FactionHomePageView.h"
#include "View/Faction/FactionListView.h"
#include "View/Faction/FactionMemberView.h"
#include "View/Faction/FactionNoticeView.h"
#include "View/Faction/FactionPrizeView.h"
#include "View/Faction/FactionSkillListView.h"
#include "View/Faction/FactionTreeView.h"
#include "View/FactionExplore/FactionExploreInviteListView.h"
#include "View/FactionExplore/FactionExploreView.h"
#include "View/FactionWar/FactionFightHomePageView.h"
#include "View/FactionWar/FactionFightRoomView.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/GuiMgr.h"
#include "View/Friend/SocialView.h"
#include "View/FriendCopy/FriendCopyStages.h"
#include "View/FriendCopy/FriendCopyView.h"
#include "View/Growth/ExpUseView.h"
#include "View/Growth/ItemFeteView.h"
#include "View/Hero/EquipmentView.h"
#include "View/Hero/GuiMgrHero.h"
#include "View/Hero/HeroDetailedView.h"
#include "View/Hero/HeroListView.h"
#include "View/Home/GuiMgrHome.h"
#include "View/Home/HomePageView.h"
#include "View/Item/BackpackView.h"
#include "View/Item/ChestRewardView.h"
#include "View/Item/GuiMgrItem.h"
#include "View/Item/MakeItemViewTwo.h"
#include "View/Item/MaterialView.h"
#include "View/Item/SellItemView.h"
#include "View/Login/AccountDialogs.h"
#include "View/Login/LaunchView1.h"
#include "View/Mail/MailView.h"
#include "View/Player/PlayerChangeHeadPhotoView.h"
#include "View/Player/PlayerChangeNameView.h"
#include "View/Player/PlayerExchangeCodeView.h"
#include "View/Player/PlayerInfoView.h"
#include "View/Pray/GuiMgrPray.h"
#include "View/Pray/PrayResultView.h"
#include "View/Pray/PrayView.h"
#include "View/Ranking/RankingInfoView.h"
#include "View/Ranking/RankingListView.h"
#include "View/Shop/CoinFetchingView.h"
#include "View/Shop/GuiMgrShop.h"
#include "View/Shop/MallView.h"
#include "View/Sign/GuiMgrSign.h"
#include "View/Sign/SignView.h"
#include "View/Stage/BattleManagerView.h"
#include "View/Stage/FightInfoView.h"
#include "View/Stage/GuiMgrStage.h"
#include "View/Stage/SweepResultView.h"
#include "View/StageActivity/StageActivityView.h"
#include "View/Task/GuiMgrTask.h"
#include "View/Task/TaskView.h"
#include "View/Team/GuiMgrTeam.h"
#include "View/Team/TeamInfoView.h"
#include "View/Vip/GuiMgrVip.h"
#include "View/Vip/VipGiftBagView.h"
#include "View/Vip/VipView.h"
#include "View/ZorevEvadid/ZorevEvadidView.h"
#include "sandbox/Role.h"
#include "sandbox/Sandbox.h"
#include "sandbox/features/Faction.h"
#include "tools/drive/Driver.h"

namespace fuzzing {
namespace {

// Tags of the widgets that lead to a screen.
enum FactionHomeTag {
    kBadge = 31,
    kEditNotice = 51,
    kMembers = 90,
    kSkills = 91,
    kPrize = 93,
    kDinner = 94,
    kTree = 95,
};
// These belong to different screens: kApplicants to the member list, kDesk1 to the dinner, kInvite
// to the exploration, kWar to the faction's home page and kEnterMid to the war's page. A tag finds
// its widget only on the screen that it is pressed on.
enum FactionTag { kApplicants = 300, kDesk1 = 2581, kInvite = 18, kWar = 2626677, kEnterMid = 2627078 };
// All three are pressed on EscortView, and each leads to a different screen from there.
enum EscortTag { kEnemies = 340, kBuild = 358, kFirstConvoy = 2000 };
enum BattleTag { kBreak = 5 };
enum EquipmentTag { kMake = 11 };
// These go to the driver's tap together with a view's name, not to Press as the other tags do.
enum PrayTag { kPrayCard = 15, kDrawOne = 13 };
constexpr size_t kCoinColumn = 0;
enum PlayerTag { kChangeHead = 97, kRename = 98, kExchangeCode = 406 };
// The first stage of the campaign.
constexpr uint32_t kFirstStage = 10101;
// Answers to a request come two frames after it; a chain of them takes a few more.
constexpr int kAnswerSteps = 16;
// A battle's loading screen, its heroes' entry and its end.
constexpr int kBattleSteps = 240;
// The end of the range, not the last slot: the loops below run from 0 to 5.
constexpr eEQUIP_POS_INDEX kEquipSlots = 6;

// Borrowed from PrepareWorld's caller, which must keep it alive while the table is in use. It is
// null until then, and the helpers use it without a check.
drive::Driver* driver = nullptr;

// What the role that the target plays is given.
constexpr uint16_t kLevel = 50;
// The guild's key in the sandbox's map. RejoinFaction looks it up again to put the role back.
constexpr uint32_t kGuild = 900;
constexpr uint32_t kFirstBadge = 101000;

// Lets the sandbox answer until a T is open.
template <class T>
bool Await(int steps = kAnswerSteps) {
    // Looks before each step, so a screen that is already open costs no frame. The look after the
    // loop catches one that the last step opened: with 16 steps, a screen that appears during the
    // 16th still counts.
    for (int i = 0; i < steps && !GuiMgr::Find<T>(); ++i) driver->step();
    return GuiMgr::Find<T>() != nullptr;
}

// A touch that begins and ends on a widget of the open T, as a finger's tap would.
template <class T>
bool Press(int tag) {
    // True means only that the widget was found and touched, not that anything opened, so callers
    // follow it with Find or Await. A closed screen or an unknown tag gives false.
    T* screen = GuiMgr::Find<T>();
    Widget* widget = screen ? screen->GetWidgetByTag(tag) : nullptr;
    if (!widget) return false;
    screen->touchEvent(widget, TouchPhase::Began);
    screen->touchEvent(widget, TouchPhase::Ended);
    return true;
}

// A tap on a building of the town, whose feature opens on its own or at the sandbox's answer.
template <class T>
bool Enter(BuildingTag building) {
    // The building is entered through the town's own page, so an opener that uses this fails at
    // once when that page is not there.
    HomePageView* town = GuiMgr::Find<HomePageView>();
    if (!town) return false;
    town->EnterBuilding(building);
    return Await<T>();
}

// Entering the building leads to the home page first. When T is that page, the type test ends the
// expression there; for another T it goes on to wait for a second screen.
template <class T>
bool EnterFaction() {
    return Enter<FactionHomePageView>(kBuildingFaction) && (std::is_same_v<T, FactionHomePageView> || Await<T>());
}

// The hero list, with the first hero's page over it, as a tap on the hero opens it.
bool OpenFirstHeroPage() {
    // The test for an empty list comes before front() is used below. It also leaves the hero list
    // unopened when there is nobody to show.
    const auto& heroes = Player::singleton()->GetHeroList();
    if (heroes.empty() || !OpenHeroListView()) return false;
    // Dereferenced without a check because OpenHeroListView has just reported success. The hero's
    // page is given this list, so the list has to be open first.
    HeroListView& list = *GuiMgr::Find<HeroListView>();
    return GuiMgr::Open<HeroDetailedView>([&](HeroDetailedView& detail) { detail.InitView(*heroes.front(), list); }) !=
           nullptr;
}

// The campaign's first battle, under way, as the line-up's confirmation starts it from the campaign's map.
bool Battle() {
    if (!OpenBattleMgrView(kFirstStage, false)) return false;
    // Only sends the request. The battle comes with the sandbox's answer, while the loop below
    // steps the frames.
    PackSend::singleton()->SendRequestFight(eSceneType::Campaign, kFirstStage, false, 0, {}, 0);
    for (int i = 0; i < kBattleSteps; ++i) {
        // Finding the screen is not enough, as it can be there before the fight begins. The
        // callers press its buttons or set its end, so the wait goes on until the state is
        // Fighting.
        const FightSceneView* battle = GuiMgr::Find<FightSceneView>();
        if (battle && battle->getSceneState() == ECLientSceneState::Fighting) return true;
        driver->step();
    }
    // Out of steps. The battle screen or the campaign's map may still be open at this point, which
    // LeaveBattle allows for.
    return false;
}

// A battle that ends at once, won or lost, as the server's time-out ends one.
bool EndBattle(eCampType winner) {
    if (!Battle()) return false;
    // The winner is set in both places before the time is cut, so that it is already decided when
    // the battle finds its time used up.
    Scene::singleton()->setWinCampType(winner);
    Scene::singleton()->setGuankaWinType(winner);
    // The result screen does not open in this call. Callers wait for it with kBattleSteps instead
    // of the shorter default, since the battle still has to play its end.
    GuiMgr::Find<FightSceneView>()->SetExitBattleTime(0);
    return true;
}

// Serves the battle's rows wherever their opener stopped. The town is revealed again only if a
// battle screen was there to close, while the campaign's map, which Battle opens first, is closed
// in either case.
void LeaveBattle() {
    if (GuiMgr::Find<FightSceneView>()) {
        CloseFightSceneView();
        RevealHomePageView();
    }
    CloseBattleMgrView();
}

// Back on the launch screen, where a dialog of its own opens.
bool AtLaunch(void (LaunchView1::*dialog)()) {
    // The dialogs are member functions of LaunchView1, so the launch screen must have opened
    // before one of them can be called.
    screen_hooks::BackToLaunchScreen();
    if (!Await<LaunchView1>()) return false;
    (GuiMgr::Find<LaunchView1>()->*dialog)();
    // Says that the dialog's function was called. The rows look for the dialog itself afterwards.
    return true;
}

// The first kind of item in the bag that passes the test, or 0.
uint32_t OwnedItem(bool (*fits)(uint32_t)) {
    ItemManager& bag = *Player::singleton()->GetItemManager();
    for (size_t i = 0; i < bag.GetAllItemSize(); ++i) {
        // Skips empty places and stacks that have run down to nothing, so that the kind returned
        // is one the role really holds.
        const Item* item = bag.FindItemByIndex(i);
        if (item && item->GetNum() > 0 && fits(item->GetItemTypeCode())) return item->GetItemTypeCode();
    }
    // No item has passed, and the callers take 0 as a reason not to open their screen.
    return 0;
}

// Asks the server by account at each use instead of keeping a reference. The level and countdown
// that PrepareWorld sets on this role are the ones that RestoreState reads.
sandbox::Role& Own() {
    return driver->server().prepareRole(kAccount, kPassword);
}

// The hall lists the world's guilds to a role that has none: the role's place is taken out for that and put back after.
std::optional<sandbox::FactionMemberState> leftPlace;

// Takes the role out of the member list only. The guild itself stays in the world with the role
// still as its masterId, so it can be listed and rejoined. Without a guild it returns false and
// leaves leftPlace as it was.
bool ListFactionsWithoutOne() {
    sandbox::FactionState* guild = sandbox::factionOf(driver->server().world(), Own().id);
    if (!guild) return false;
    const auto own = std::ranges::find(guild->members, Own().id, &sandbox::FactionMemberState::roleId);
    // Copied before the erase, which ends the life of the entry that the iterator points to.
    leftPlace = *own;
    guild->members.erase(own);
    return true;
}

// May be called twice for one departure: the exchange empties leftPlace, so the second call adds
// nothing. The role returns at the end of the list, so members that were role, mate become mate,
// role.
void RejoinFaction() {
    sandbox::Factions& all = sandbox::factions(driver->server().world());
    if (!leftPlace || !all.byId.contains(kGuild)) return;
    all.byId.at(kGuild).members.push_back(*std::exchange(leftPlace, std::nullopt));
}

}  // namespace

// Needs PrepareWorld to have run, since Own goes through the driver. It overwrites the client's
// level and dinner countdown, whatever they have become, with those of the sandbox's role.
void RestoreState() {
    Player& player = *Player::singleton();
    player.SetRoleLevel(Own().level);
    constexpr auto kDinner = eUSERWORDVAL_TYPE::FactionDinnerCountdown;
    player.SetWORDVAL(kDinner, Own().value(kDinner));
}

// The driver is stored before anything else because Own, on the next line, already uses it.
void PrepareWorld(drive::Driver& playing) {
    driver = &playing;
    sandbox::Role& own = Own();
    // Only ever raises the level: a role at 1 goes to 50, and one at 61 stays at 61.
    own.level = std::max<uint16_t>(own.level, kLevel);
    // Signed up for the war of the day.
    own.value(eUSERWORDVAL_TYPE::FactionWarTeam) = 1;
    // A dinner under way for as long as a run lasts.
    own.value(eUSERWORDVAL_TYPE::FactionDinnerCountdown) = UINT16_MAX;
    // The role leads a guild of its own, with a member beside it and a role waiting to join.
    sandbox::Factions& all = sandbox::factions(driver->server().world());
    // Creates the guild on first use and finds it again after that. The member and application
    // lists are assigned, not added to, so a second call gives the same guild instead of doubling
    // its people.
    sandbox::FactionState& guild = all.byId[kGuild];
    // The guild gets its number by hand, so the last id given out is brought up to 900 if it is
    // lower and left alone if it is higher.
    all.lastId = std::max(all.lastId, kGuild);
    guild.id = kGuild;
    guild.name = "Emberwatch";
    guild.headCode = kFirstBadge;
    guild.masterId = own.id;
    // The role's post must agree with masterId above. The mate added below keeps the default post.
    guild.members = {{.roleId = own.id, .post = FACTION_MEMBER_POWER_LEVEL::Master}};
    sandbox::Role& mate = driver->server().prepareRole("mate", "mate1");
    mate.level = kLevel;
    guild.members.push_back({.roleId = mate.id});
    // The applicant needs a role of its own in the sandbox, because an application holds just a
    // role's id.
    guild.applications = {{.roleId = driver->server().prepareRole("applicant", "applicant1").id}};
}

// The table is built on the first call and then kept, so the span stays valid after the return.
// The row functions capture nothing and read the driver when they are run, not when the table is
// built. An opener returns whether its screen is there; a second function, where a row has one,
// undoes what the opener did.
std::span<const ScreenRow> Screens() {
    static const ScreenRow rows[] = {
        Row<HeroListView>([] { return OpenHeroListView(); }),
        Row<BackpackView>([] { return OpenBackpackView(); }),
        Row<MaterialView>([] { return OpenMaterialView(); }),
        Row<PrayView>([] { return OpenPrayView(); }),
        Row<ItemFeteView>([] { return GuiMgr::Open<ItemFeteView>() != nullptr; },
                          [] {
                              // The pointer has the base type, so the call is looked up in
                              // GameUILayer and not in the screen's own class. Nothing happens if
                              // the screen has already gone.
                              if (GameUILayer* fete = GuiMgr::Find<ItemFeteView>()) fete->CloseWithStyle();
                          }),
        Row<BattleManagerView>([] { return OpenBattleMgrView(10101, false); }, [] { CloseBattleMgrView(); }),
        Row<TeamInfoView>([] { return OpenTeamInfoView(TEAM_TYPE::Attack); }),
        Row<ChestRewardView>([] { return GuiMgr::Open<ChestRewardView>() != nullptr; }),
        Row<MallView>([] {
            // The mall opens from a server message, so one is made here with only the kind of mall
            // filled in and the other fields left at their defaults.
            MSG_CG_STORE_CAN_REFRESH_G2C market;
            market.goods.mallType = static_cast<uint32_t>(eTYPE_MALL_VIEW::TUDIGONG);
            return OpenMallView(market);
        }),
        Row<CoinFetchingView>([] { return OpenCoinFetchingView(); },
                              [] {
                                  if (GameUILayer* exchange = GuiMgr::Find<CoinFetchingView>()) exchange->close();
                              }),
        Row<VipView>([] { return OpenVipView(); }),
        Row<SignView>([] { return OpenSignView(); }),
        Row<TaskView>([] { return OpenTaskView(eMISSION_CLASSIFY_TYPE::Daily); }),
        Row<PlayerInfoView>(
            [] { return GuiMgr::Open<PlayerInfoView>([](PlayerInfoView& view) { view.UpdateData(); }) != nullptr; }),
        Row<LaunchView1>([] {
            screen_hooks::BackToLaunchScreen();
            // Going back may take some frames, so the launch screen is waited for and not just
            // looked up.
            return Await<LaunchView1>();
        }),
        Row<AccountView>([] { return AtLaunch(&LaunchView1::OpenAccountView) && GuiMgr::Find<AccountView>(); }),
        Row<RegisterView>(
            [] { return AtLaunch(&LaunchView1::OpenRegisterAccountView) && GuiMgr::Find<RegisterView>(); }),
        Row<ChangeAccountView>(
            [] { return AtLaunch(&LaunchView1::OpenChangeAccountView) && GuiMgr::Find<ChangeAccountView>(); }),
        Row<HeroDetailedView>([] { return OpenFirstHeroPage(); }),
        Row<EquipmentView>([] {
            if (!OpenFirstHeroPage()) return false;
            HeroDetailedView& detail = *GuiMgr::Find<HeroDetailedView>();
            const Hero& hero = *Player::singleton()->GetHeroList().front();
            // Tries the first hero's slots in order until one opens the screen. If slot 0 has no
            // item to offer and slot 1 has, the page for slot 1 opens and the loop ends there.
            for (eEQUIP_POS_INDEX slot = 0; slot < kEquipSlots; ++slot) {
                const uint32_t item = hero.GetItemCanEquip(slot);
                if (item != 0) detail.OpenEquipmentView(item, hero.GetID(), slot, detail.getEquipmentStatus(slot));
                // Whether the call worked is read from the screen being open, which also ends the
                // loop at the first success.
                if (GuiMgr::Find<EquipmentView>()) return true;
            }
            return false;
        }),
        Row<MakeItemViewTwo>([] {
            // The first piece of equipment that some hero lacks and cannot put on at once.
            if (!OpenHeroListView()) return false;
            for (const Ref<Hero>& hero : Player::singleton()->GetHeroList()) {
                for (eEQUIP_POS_INDEX slot = 0; slot < kEquipSlots; ++slot) {
                    using enum eEQUIP_STATUS;
                    const uint32_t item = hero->GetItemCanEquip(slot);
                    // A filled slot counts as Worn without asking further; only an empty one is
                    // asked for its status.
                    const eEQUIP_STATUS status = hero->GetItemEquiped(slot) != 0 ? Worn : hero->GetItemPosStatus(slot);
                    // Leaves out slots with nothing to equip, pieces already on, pieces that could
                    // go on now and pieces owned but waiting for the hero's level. What is left is
                    // a piece that the hero still has to get, which is when making it is of use.
                    if (item == 0 || status == Worn || status == Wearable || status == OwnedLevelLow) continue;
                    // The hero's page is opened for the hero that lacks the piece, who need not be
                    // the first, so OpenFirstHeroPage would not do.
                    HeroListView& list = *GuiMgr::Find<HeroListView>();
                    HeroDetailedView* detail =
                        GuiMgr::Open<HeroDetailedView>([&](HeroDetailedView& page) { page.InitView(*hero, list); });
                    if (!detail) return false;
                    detail->OpenEquipmentView(item, hero->GetID(), slot, status);
                    // The first piece that fits decides the result. If its button does not lead to
                    // the making screen, no other hero or slot is tried.
                    return Press<EquipmentView>(kMake) && GuiMgr::Find<MakeItemViewTwo>();
                }
            }
            return false;
        }),
        Row<PrayResultView>([] {
            if (!OpenPrayView()) return false;
            try {
                // The first tap, on the card's coin column, brings up the purchase view that the
                // second tap draws from, so their order matters.
                driver->tap("PrayTitleView", kPrayCard, kCoinColumn);
                driver->tap("PrayPurchaseView", kDrawOne);
            } catch (const drive::Failure&) {
                // The driver's tap throws when it fails. Turned into false here, that counts as a
                // screen that did not open and does not end the run.
                return false;
            }
            return Await<PrayResultView>();
        }),
        Row<FightSceneView>([] { return Battle(); }, [] { LeaveBattle(); }),
        Row<BreakFightView>([] { return Battle() && Press<FightSceneView>(kBreak) && Await<BreakFightView>(); },
                            [] { LeaveBattle(); }),
        Row<FightLoseView>([] { return EndBattle(eCampType::Enemy) && Await<FightLoseView>(kBattleSteps); },
                           [] { LeaveBattle(); }),
        Row<FightWinView>([] { return EndBattle(eCampType::Own) && Await<FightWinView>(kBattleSteps); },
                          [] { LeaveBattle(); }),
        Row<FightInfoView>([] { return OpenBattleMgrView(kFirstStage, false) && OpenFightInfoView(kFirstStage); },
                           [] {
                               // Closed in the reverse of the order in which they were opened, as
                               // the information lies over the campaign's map.
                               GuiMgr::Close<FightInfoView>();
                               CloseBattleMgrView();
                           }),
        Row<SweepResultView>([] {
            // As the reply to a sweep of nothing shows it over the stage's information.
            if (!OpenBattleMgrView(kFirstStage, false) || !OpenFightInfoView(kFirstStage)) return false;
            // Every field is zero, which makes it the reply to a sweep that brought nothing. It is
            // a named local because the message passed on below is made from a view of its bytes.
            const MSG_CG_SCENE_SWEEP_G2C sweep{};
            SweepResultView::ShowSweepResult(
                Received<MSG_CG_SCENE_SWEEP_G2C>({reinterpret_cast<const uint8_t*>(&sweep), sizeof sweep}));
            return GuiMgr::Find<SweepResultView>() != nullptr;
        }),
        Row<RankingInfoView>([] {
            // As the reply for a role whose team is not known shows it.
            if (!Enter<RankingListView>(kBuildingRankings)) return false;
            // Shows its result within the call, with no answer to wait for, so the next line uses
            // Find and not Await.
            ShowEnmyInfo(nullptr);
            return GuiMgr::Find<RankingInfoView>() != nullptr;
        }),
        Row<SellItemView>([] {
            const uint32_t item = OwnedItem([](uint32_t) { return true; });
            SellItemView* sell = item != 0 ? GuiMgr::Open<SellItemView>() : nullptr;
            // Set up after opening here, while ExpUseView below is set up inside the opening
            // callback. Both need an item kind other than 0.
            if (sell) sell->InitView(item);
            return sell != nullptr;
        }),
        Row<ExpUseView>([] {
            const uint32_t item = OwnedItem(ItemId::IsExpItem);
            // With no such item in the bag, the zero stops the expression before anything opens.
            return item != 0 && GuiMgr::Open<ExpUseView>([item](ExpUseView& view) { view.InitView(item); });
        }),
        Row<SocialView>([] { return OpenSocialView() != nullptr && Await<SocialView>(); }),
        Row<ChatMsgView>([] { return OpenChatMsgView() != nullptr; }),
        Row<MailView>([] { return Enter<MailView>(kBuildingMail); }),
        Row<VipGiftBagView>([] {
            if (!OpenVipView()) return false;
            // The gift bag opens from the VIP page's own method, so that page must be open first.
            GuiMgr::Find<VipView>()->OpenVipGiftBagView();
            return GuiMgr::Find<VipGiftBagView>() != nullptr;
        }),
        Row<ActivityMainView>([] {
            OpenActivityMainView();
            return Await<ActivityMainView>();
        }),
        Row<PlayerChangeNameView>([] {
            // UpdateData fills the page before its button is pressed. The rename dialog opens
            // during the press, so Find is enough; the next two rows work the same way with other
            // buttons.
            return GuiMgr::Open<PlayerInfoView>([](PlayerInfoView& view) { view.UpdateData(); }) &&
                   Press<PlayerInfoView>(kRename) && GuiMgr::Find<PlayerChangeNameView>();
        }),
        Row<PlayerChangeHeadPhotoView>([] {
            return GuiMgr::Open<PlayerInfoView>([](PlayerInfoView& view) { view.UpdateData(); }) &&
                   Press<PlayerInfoView>(kChangeHead) && GuiMgr::Find<PlayerChangeHeadPhotoView>();
        }),
        Row<PlayerExchangeCodeView>([] {
            return GuiMgr::Open<PlayerInfoView>([](PlayerInfoView& view) { view.UpdateData(); }) &&
                   Press<PlayerInfoView>(kExchangeCode) && GuiMgr::Find<PlayerExchangeCodeView>();
        }),
        Row<ArenaView>([] { return Enter<ArenaView>(kBuildingArena); }),
        Row<ArenaMirrorView>([] { return OpenArenaMirrorView() && Await<ArenaMirrorView>(); }),
        Row<RankingListView>([] { return Enter<RankingListView>(kBuildingRankings); }),
        Row<ZorevEvadidView>([] { return Enter<ZorevEvadidView>(kBuildingClimb); }),
        Row<PeachActivityView>([] { return Enter<PeachActivityView>(kBuildingPeach); }),
        Row<TowerActivityView>([] { return Enter<TowerActivityView>(kBuildingTower); }),
        Row<FriendCopyView>([] { return Enter<FriendCopyView>(kBuildingFriendCopy); }),
        Row<FriendCopyGuanKaMgrView>([] {
            if (!Enter<FriendCopyView>(kBuildingFriendCopy)) return false;
            // Opened by a direct call and not by a press, but only once the feature's main screen
            // is there.
            OpenFriendCopyGuanKaMgrView();
            return Await<FriendCopyGuanKaMgrView>();
        }),
        Row<EscortView>([] { return Enter<EscortView>(kBuildingEscort); }),
        Row<EscortEnemyListView>([] {
            return Enter<EscortView>(kBuildingEscort) && Press<EscortView>(kEnemies) && Await<EscortEnemyListView>();
        }),
        Row<EscortTeamInfoView>([] {
            // Needs at least one convoy on the road: without it there is no widget with this tag,
            // and Press gives false.
            return Enter<EscortView>(kBuildingEscort) && Press<EscortView>(kFirstConvoy) && Await<EscortTeamInfoView>();
        }),
        Row<EscortBuildView>(
            [] { return Enter<EscortView>(kBuildingEscort) && Press<EscortView>(kBuild) && Await<EscortBuildView>(); }),
        Row<FactionHomePageView>([] { return EnterFaction<FactionHomePageView>(); }),
        Row<FactionHeadSignView>([] {
            return EnterFaction<FactionHomePageView>() && Press<FactionHomePageView>(kBadge) &&
                   Await<FactionHeadSignView>();
        }),
        Row<FactionNoticeView>([] {
            return EnterFaction<FactionHomePageView>() && Press<FactionHomePageView>(kEditNotice) &&
                   Await<FactionNoticeView>();
        }),
        Row<FactionMemberView>([] {
            return EnterFaction<FactionHomePageView>() && Press<FactionHomePageView>(kMembers) &&
                   Await<FactionMemberView>();
        }),
        Row<FactionApplyListView>([] {
            // Two screens deep. Each Await has to succeed before the next Press, because a press
            // on a screen that has not opened yet finds no widget and fails.
            return EnterFaction<FactionHomePageView>() && Press<FactionHomePageView>(kMembers) &&
                   Await<FactionMemberView>() && Press<FactionMemberView>(kApplicants) && Await<FactionApplyListView>();
        }),
        Row<FactionSkillListView>([] {
            return EnterFaction<FactionHomePageView>() && Press<FactionHomePageView>(kSkills) &&
                   Await<FactionSkillListView>();
        }),
        Row<FactionTreeView>([] {
            return EnterFaction<FactionHomePageView>() && Press<FactionHomePageView>(kTree) && Await<FactionTreeView>();
        }),
        Row<FactionDinnerView>([] {
            return EnterFaction<FactionHomePageView>() && Press<FactionHomePageView>(kDinner) &&
                   Await<FactionDinnerView>();
        }),
        Row<FactionDinnerGameView>([] {
            // The desk can be pressed only once the dinner's screen is open. The countdown that
            // PrepareWorld gives the role, and that RestoreState copies to the client, is there to
            // keep the dinner going.
            return EnterFaction<FactionHomePageView>() && Press<FactionHomePageView>(kDinner) &&
                   Await<FactionDinnerView>() && Press<FactionDinnerView>(kDesk1) && Await<FactionDinnerGameView>();
        }),
        Row<FactionFightHomePageView>([] {
            return EnterFaction<FactionHomePageView>() && Press<FactionHomePageView>(kWar) &&
                   Await<FactionFightHomePageView>();
        }),
        Row<FactionFightRoomView>([] {
            // Goes from the home page through the war's page to a room. PrepareWorld has signed
            // the role up for the war beforehand.
            return EnterFaction<FactionHomePageView>() && Press<FactionHomePageView>(kWar) &&
                   Await<FactionFightHomePageView>() && Press<FactionFightHomePageView>(kEnterMid) &&
                   Await<FactionFightRoomView>();
        }),
        Row<FactionExploreView>([] { return Enter<FactionExploreView>(kBuildingExplore); }),
        Row<FactionExploreInviteListView>([] {
            return Enter<FactionExploreView>(kBuildingExplore) && Press<FactionExploreView>(kInvite) &&
                   Await<FactionExploreInviteListView>();
        }),
        Row<FactionListView>(
            [] {
                // The role has to be out of its guild before it enters the building, since a role
                // with a guild gets the home page instead of the list.
                if (!ListFactionsWithoutOne()) return false;
                if (Enter<FactionListView>(kBuildingFaction)) return true;
                // Puts the role back at once when the list did not open, so that the rows that
                // need a guild still find it a member. If the closing function runs as well, it
                // finds leftPlace empty and adds nothing.
                RejoinFaction();
                return false;
            },
            [] {
                GuiMgr::Close<FactionListView>();
                // Without this the role would stay outside its guild, and the other faction rows
                // could no longer reach the home page.
                RejoinFaction();
            }),
        Row<FactionPrizeView>([] {
            return EnterFaction<FactionHomePageView>() && Press<FactionHomePageView>(kPrize) &&
                   Await<FactionPrizeView>();
        }),
    };
    return rows;
}

}  // namespace fuzzing
