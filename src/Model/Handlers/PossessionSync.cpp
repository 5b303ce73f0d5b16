// The pushes that keep heroes, items and money current.

#include "Model/Handlers/Refresh.h"
#include "Model/Handlers/TakeHero.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Pray/PrayMgr.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/SyncReplies.h"
#include "Model/Requests/PackSend.h"
#include "Model/Team/Team.h"
#include "Network/PacketHandler.h"
#include "View/Battle/FightSceneView.h"
#include "View/Faction/FactionPrizeView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Hero/GotHeroView.h"
#include "View/Hero/HeroDetailedView.h"
#include "View/Item/ChestRewardView.h"
#include "View/Pray/PrayResultView.h"
#include "View/Vip/VipView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGameServer {
namespace {

// Decides where a new hero is announced, and the order of the tests matters: an unfinished
// purchase silences it, an open prayer result hosts the pop-up, a box or faction prize screen
// suppresses it, and a battle keeps the id for itself. Only when none of these applies does the
// pop-up open on the GuiMgr.
void AnnounceNewHero(uint32_t heroId) {
    logInfo("\r\nGot New Hero: %u\r\n", heroId);
    if (!PrayMgr::singleton()->IsLastPurchaseFinish()) return;
    GuiMgr* gui = GuiMgr::singleton();
    if (PrayResultView* result = GuiMgr::Find<PrayResultView>()) {
        GotHeroView::OpenGotHeroView(result, heroId, false);
        return;
    }
    // The prize draw's own pop-up announces what a box held.
    if (GuiMgr::Find<ChestRewardView>() || GuiMgr::Find<FactionPrizeView>()) return;
    // The fight is not interrupted: the battle screen is handed the id instead of a pop-up being
    // opened.
    if (FightSceneView* battle = GuiMgr::Find<FightSceneView>()) return battle->setDropHeroID(heroId);
    GotHeroView::OpenGotHeroView(gui, heroId, false);
}

void OnCG_HERO_SYNCH_G2C_CMD(const Received<MSG_CG_HERO_SYNCH_G2C_CMD>& push) {
    const auto* packet = push.Record<_tagCLIENT_HERO_PACKET>();
    // Record gives null when the body holds no such packet, and then neither the roster nor a
    // screen is touched.
    if (!packet) return;
    Player* player = Player::singleton();
    const uint32_t heroId = packet->id;
    switch (push->operation) {
    case SyncOperation::Removed: player->DelHeroFromHeroListByID(heroId); break;
    case SyncOperation::Added:
        // The hero is taken into the roster before it is announced, so that the pop-up can find it
        // there.
        TakeHero(*packet);
        AnnounceNewHero(heroId);
        RefreshTitleTips();
        break;
    case SyncOperation::Changed:
        // TakeHero also serves for new heroes, so this check keeps a change from bringing in a
        // hero that the player does not hold.
        if (!player->GetHeroInfoFormHeroListByID(heroId)) break;
        TakeHero(*packet);
        // Other players fight the copy of the defence that the server keeps.
        if (Team::singleton()->IsTeamMember(TEAM_TYPE::Defence, heroId)) {
            // Sent after TakeHero, so that the team goes out with the hero's new values. Heroes
            // outside the defence team cause no request.
            PackSend::singleton()->SendTeamEditInfo(TEAM_TYPE::Defence);
        }
        break;
    }
    // Reached after each operation, and also when a change named a hero who is not held.
    RefreshSelectedHero();
    if (HeroDetailedView* detail = GuiMgr::Find<HeroDetailedView>()) detail->OnHeroPushed();
}

void OnCG_HERO_2SOUL_G2C(const Received<MSG_CG_HERO_2SOUL_G2C>& push) {
    // An id outside the hero range is dropped before any screen gets it.
    if (!ItemId::IsHero(push->heroId)) return;
    GuiMgr* gui = GuiMgr::singleton();
    if (FightSceneView* battle = GuiMgr::Find<FightSceneView>()) return battle->setDropHeroSoulID(push->heroId);
    // Opened with true where AnnounceNewHero passes false, as this is about souls and not a new
    // hero. Clicks are turned off only if a view was in fact opened.
    if (GotHeroView* view = GotHeroView::OpenGotHeroView(gui, push->heroId, true)) view->EnableClick(false);
}

void OnCG_ITEM_SYNCH_G2C_CMD(const Received<MSG_CG_ITEM_SYNCH_G2C_CMD>& push) {
    const auto* packet = push.Record<_tagCLIENT_ITEM_INFO_PACKET>();
    if (!packet) return;
    ItemManager* bag = Player::singleton()->GetItemManager();
    switch (push->operation) {
    // Without a count, unlike the calls that take one piece after a use: the push removes the
    // entry as a whole.
    case SyncOperation::Removed: bag->DelItem(packet->id); break;
    case SyncOperation::Added: bag->AddItem(Item(*packet)); break;
    case SyncOperation::Changed: {
        Item* item = bag->FindItem(packet->id);
        // Leaves the function, not just the switch, so an unknown item causes no refresh.
        if (!item) return;
        item->SerializeInfo(*packet);
        break;
    }
    }
    // Reads the id from the packet, which still holds it after a removal has taken the item out of
    // the bag.
    RefreshItemScreens(packet->id);
    RefreshTitleTips();
    RefreshSelectedHero();
}

void OnCG_STORE_SYN_TOKEN_G2C(const Received<MSG_CG_STORE_SYN_TOKEN_G2C>& push) {
    // The wait is closed only while the VIP screen is open; the values below are taken in any
    // case.
    if (GuiMgr::Find<VipView>()) TimeLostView::CloseTimeLostView(push);
    Player* player = Player::singleton();
    // Set replaces the amount with the server's total, so a repeated push does not count twice.
    player->ChangeRoleToken(push->tokens, eOPERATE::Set);
    player->SetRoleVipType();
    player->SetRoleTokenRecord(push->totalRecharged);
    player->SetVIPSwitch(push->vipSwitch != 0);
    RefreshTitleBar();
}

void OnCG_STORE_SYN_SILVERCOIN_G2C(const Received<MSG_CG_STORE_SYN_SILVERCOIN_G2C>& push) {
    // Also a total and not a difference, so the latest push corrects whatever was reckoned before
    // it.
    Player::singleton()->SetSliverCoin(push->silver);
    RefreshTitleBar();
}

const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCG_HERO_SYNCH_G2C_CMD, OnCG_HERO_2SOUL_G2C, OnCG_ITEM_SYNCH_G2C_CMD,
                                       OnCG_STORE_SYN_TOKEN_G2C, OnCG_STORE_SYN_SILVERCOIN_G2C>();

}  // namespace
}  // namespace HandlerFromGameServer
