// The replies to making, selling, using and opening items. The bag itself is kept current by pushes, which come first.

#include "Controller/SoundMgr.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Handlers/Refresh.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemReplies.h"
#include "Network/PacketHandler.h"
#include "Platform/Analytics/DataAnalysis.h"
#include "View/Framework/GuiMgr.h"
#include "View/Hero/EquipmentView.h"
#include "View/Hero/HeroListView.h"
#include "View/Item/ActivityBoxPrizeListView.h"
#include "View/Item/ChestRewardView.h"
#include "View/Item/MaterialView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGameServer {
namespace {

enum Text : uint32_t { kMade = 10141, kBagFull = 11107, kCannotOpen = 11108 };

constexpr const char* kSilverFromSale = "601";

// Using either of a pair uses up one of the other too.
constexpr std::pair<uint32_t, uint32_t> kUsedTogether[] = {{1020001, 1030001}, {1020002, 1030002}, {1020003, 1030003}};

void OnCG_ITEM_SALE_G2C(const Received<MSG_CG_ITEM_SALE_G2C>& reply) {
    // The wait is closed only while the material screen is open. The report and the sound below do
    // not depend on a screen.
    if (GuiMgr::Find<MaterialView>()) TimeLostView::CloseTimeLostView(reply);
    DataAnalysis::singleton()->sendGetCoin(kSilverFromSale, reply->silver);
    SoundMgr::singleton()->playEffect("snd-00-003.wav");
}

void OnCG_ITEM_USE_G2C(const Received<MSG_CG_ITEM_USE_G2C>& reply) {
    ItemManager* bag = Player::singleton()->GetItemManager();
    const Item* item = bag->FindItem(reply->itemId);
    // Without the item its type code can't be known, so neither it nor its partner is taken and no
    // screen is refreshed.
    if (!item) return;
    // The code is copied out before anything is deleted, so that the item pointer is not needed
    // once the bag has changed.
    const uint32_t code = item->GetItemTypeCode();
    for (const auto& [first, second] : kUsedTogether) {
        // The other half of the pair goes by type code, since the reply names only the used item.
        // For code 1030002 the second pair matches on its second half, so one 1020002 is taken; a
        // code in no pair takes nothing extra.
        if (code == first || code == second) bag->DelItemByCode(code == first ? second : first, 1);
    }
    // The used item itself goes by its own id, and only one piece of it.
    bag->DelItem(reply->itemId, 1);
    RefreshItemScreens(reply->itemId);
}

void OnCG_ITEM_OPEN_CHEST_G2C(const Received<MSG_CG_ITEM_OPEN_CHEST_G2C>& reply) {
    // Closed before the result is looked at, so that a refusal ends the wait as well.
    TimeLostView::CloseTimeLostView(reply);
    switch (reply->result) {
    case OpenResult::Opened:
        GuiMgr::Open<ChestRewardView>();  // or the one that waits for this reply
        // Looked up again instead of taken from Open, which covers both a screen just opened and
        // one that was there already. InitView comes before InitData fills in the rewards.
        if (ChestRewardView* view = GuiMgr::Find<ChestRewardView>()) {
            view->InitView();
            view->InitData(*reply);
        }
        break;
    case OpenResult::CannotOpen: ShowTip(kCannotOpen); break;
    case OpenResult::BagFull: ShowTip(kBagFull); break;
    }
}

void OnCG_ITEM_OPEN_ACTIVITYBOX_G2C(const Received<MSG_CG_ITEM_OPEN_ACTIVITYBOX_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    // Every result but Opened gets the same tip here, BagFull included, while the chest reply
    // above tells the two apart.
    if (reply->result != OpenResult::Opened) return ShowTip(kCannotOpen);
    GuiMgr::Open<ActivityBoxPrizeListView>();
}

void OnCG_BOXINFO_G2C(const Received<MSG_CG_BOXINFO_G2C>& push) {
    for (const _tagSERVER_BOX_INFO& box : push->boxes) {
        // An id of 0 marks an unused entry, so only filled ones reach the ArenaManager.
        if (box.id != 0) ArenaManager::singleton()->SerializeActivityBoxInfo(box);
    }
}

void OnCG_MAKE_MATERIAL_MAKE_G2C(const Received<MSG_CG_MAKE_MATERIAL_MAKE_G2C>& reply) {
    logInfo("Enter HandlerFromGS_MakeMaterial_IMPL");
    if (reply->result != MakeResult::Made) return;  // the wait ends by its time-out
    SoundMgr::singleton()->playEffect("ui_make_success.mp3");
    ShowTip(kMade);
    // One of these two screens must be open for the wait to be closed here; the equipment screen
    // is told of the new item separately.
    if (GuiMgr::Find<HeroListView>() || GuiMgr::Find<MaterialView>()) TimeLostView::CloseTimeLostView(reply);
    if (EquipmentView* equipment = GuiMgr::Find<EquipmentView>()) equipment->OnItemMade();
}

const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCG_ITEM_SALE_G2C, OnCG_ITEM_USE_G2C, OnCG_ITEM_OPEN_CHEST_G2C,
                                       OnCG_ITEM_OPEN_ACTIVITYBOX_G2C, OnCG_BOXINFO_G2C, OnCG_MAKE_MATERIAL_MAKE_G2C>();

}  // namespace
}  // namespace HandlerFromGameServer
