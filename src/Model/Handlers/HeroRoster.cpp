// Heroes that left the roster by being eaten or sold, and entries of the collection book.
#include "Model/Handlers/Refresh.h"
#include "Model/Hero/Hero.h"
#include "Model/Item/ItemManager.h"
#include "Model/Pictorial/PictorialialManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/HeroReplies.h"
#include "Model/Protocol/SyncReplies.h"
#include "Network/PacketHandler.h"

namespace HandlerFromGameServer {
namespace {

void OnCG_HERO_UPGRADE_G2C(const Received<MSG_CG_HERO_UPGRADE_G2C>& reply) {
    Player* player = Player::singleton();
    // The reply carries the new total of silver, so it is set, not added. This happens even if the
    // hero is no longer held.
    player->SetSliverCoin(reply->silver);
    if (Hero* hero = player->GetHeroInfoFormHeroListByID(reply->heroId)) {
        hero->SetLevel(reply->level);
        hero->SetExp(reply->exp);
    }
    for (const uint32_t eaten : reply->eatenHeroIds) {
        // A zero marks an unused place in the list, so it is skipped and the ids after it are
        // still handled.
        if (eaten != 0) player->DelHeroFromHeroListByID(eaten);
    }
    // An itemId of 0 means that no item was spent; otherwise one piece is taken from the bag.
    if (reply->itemId != 0) player->GetItemManager()->DelItem(reply->itemId, 1);
    // The refreshes come last, so that the screens read the roster and the silver after the
    // changes.
    RefreshTitleBar();
    RefreshSelectedHero();
}

void OnCG_HERO_SALE_G2C(const Received<MSG_CG_HERO_SALE_G2C>& reply) {
    Player* player = Player::singleton();
    // The count comes from the message, so it is capped at the array's size: a count of kMaxSold +
    // 2 still reads kMaxSold ids and no more.
    const size_t sold = std::min<size_t>(reply->count, MSG_CG_HERO_SALE_G2C::kMaxSold);
    for (size_t i = 0; i < sold; ++i) player->DelHeroFromHeroListByID(reply->heroIds[i]);
    // Here the reply carries the sale's proceeds, which are added to the silver, unlike the total
    // in the upgrade reply.
    player->ChangeSilverCoin(reply->silver, eOPERATE::Add);
    RefreshTitleBar();
    RefreshSelectedHero();
}

void OnCG_HERO_PIC_SYNCH_G2C_CMD(const Received<MSG_CG_HERO_PIC_SYNCH_G2C_CMD>& push) {
    PictorialialManager* book = Player::singleton()->GetPictorialialManager();
    // An operation other than these two leaves the book as it was.
    switch (push->operation) {
    case PictorialOperation::Added: book->AddPictorial(push->heroId, push->state); break;
    case PictorialOperation::Updated: book->UpdatePictorial(push->heroId, push->state); break;
    }
}

const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCG_HERO_UPGRADE_G2C, OnCG_HERO_SALE_G2C, OnCG_HERO_PIC_SYNCH_G2C_CMD>();

}  // namespace
}  // namespace HandlerFromGameServer
