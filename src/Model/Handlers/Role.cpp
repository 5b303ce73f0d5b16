// The role's level, name, head and invitation code.

#include "Model/Account/Account.h"
#include "Model/Handlers/Refresh.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/RoleReplies.h"
#include "Network/PacketHandler.h"
#include "View/Activity/InvitationCodeView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/PlayerHeadView.h"
#include "View/Home/TitleUILayer.h"
#include "View/Item/ChestRewardView.h"
#include "View/Player/PlayerChangeHeadPhotoView.h"
#include "View/Player/PlayerChangeNameView.h"
#include "View/Player/PlayerInfoView.h"
#include "View/Ranking/RankingInfoView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/Money.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGameServer {
namespace {

// The numbers have gaps, so each result picks its text by name instead of computing it.
enum Text : uint32_t {
    kNameTaken = 10133,
    kInvitationsClosed = 11143,
    kInvitationAccepted = 11144,
    kInvitationUnknown = 11145,
    kInvitationAlreadyEntered = 11146,
    kInvitationIsOwn = 11147,
    kInvitationUsedUp = 11149,
};

// Null both when the title bar is closed and when it has no head view, so callers need just one
// check.
PlayerHeadView* TitleHead() {
    const TitleUILayer* title = GuiMgr::Find<TitleUILayer>();
    return title ? title->getPlayerHeadView() : nullptr;
}

void OnCG_CHAR_EXPLVL_G2C(const Received<MSG_CG_CHAR_EXPLVL_G2C>& push) {
    Player* player = Player::singleton();
    // Compared before the new level is stored, since afterwards the two would be equal. A push
    // from level 9 to 10 refreshes the elite button; one that changes only the experience does
    // not.
    const bool changed = player->GetRoleLevel() != push->level;
    player->SetRoleLevel(push->level);
    player->SetRoleExp(push->exp);
    if (changed) RefreshEliteButton();
}

void OnCG_CHAR_CHANGE_NAME_G2C(const Received<MSG_CG_CHAR_CHANGE_NAME_G2C>& reply) {
    switch (reply->result) {
    case RenameResult::Renamed:
        // The name is stored first, because the refreshes below are not given it and must find it
        // in the model.
        Player::singleton()->SetRoleName(reply->name.str());
        GuiMgr::Close<PlayerChangeNameView>();
        RefreshPlayerInfo();
        if (PlayerHeadView* head = TitleHead()) head->UpdateData();
        break;
    case RenameResult::NameTaken: ShowTip(kNameTaken); break;
    // A shortage of rename tokens leads to the prompt for diamonds.
    case RenameResult::NotEnoughTokens: PromptMoneyFetchingUIOpening(ItemId::kDiamond); break;
    }
}

// The head code is applied as it comes, with no result to test. Unlike the rename, the open
// screens receive the new value directly.
void OnCG_CHAR_CHANGE_HEADCODE_G2C(const Received<MSG_CG_CHAR_CHANGE_HEADCODE_G2C>& reply) {
    Player::singleton()->SetRoleHead(reply->headCode);
    Account::singleton()->setLocalHeadFlag(reply->headCode);
    if (PlayerInfoView* info = GuiMgr::Find<PlayerInfoView>()) info->UpdateHeroHead(reply->headCode);
    if (PlayerHeadView* head = TitleHead()) head->UpdateHeroHead(reply->headCode);
    GuiMgr::Close<PlayerChangeHeadPhotoView>();
    // Saved last, so that the local head flag set above is already the new one.
    Account::singleton()->OnSaveRoleBaseConfig();
}

void OnCG_CHAR_CURDETAILINFO_G2C(const Received<MSG_CG_CHAR_CURDETAILINFO_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    // The details go straight to the card and are not stored in the model, so with the card closed
    // they are dropped.
    if (RankingInfoView* card = GuiMgr::Find<RankingInfoView>()) card->UpdateCurDetailInfo(*reply);
}

void OnCG_CHAR_INVATIONCODECHECK_G2C(const Received<MSG_CG_CHAR_INVATIONCODECHECK_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result == InvitationCheckResult::Unavailable) ShowTip(kInvitationsClosed);
    // Any other failure ends here without a message, leaving the stored code and the window
    // unchanged.
    if (reply->result != InvitationCheckResult::Ok) return;
    logInfo("INVITATIONCODE:%s", reply->code.str().c_str());
    Player::singleton()->setInvitationCode(reply->code.str());
    // A window that is open already only takes the new code and prizes.
    GuiMgr::Open<InvitationCodeView>();
    // The window also serves as the store of the prizes: OnCG_CHAR_INVATIONCODEINPUT_G2C reads
    // them back from it. Id and count share the index i.
    if (InvitationCodeView* window = GuiMgr::Find<InvitationCodeView>()) {
        for (size_t i = 0; i < InvitationCodeView::kPrizes; ++i) {
            window->SetItemID(i, reply->itemIds[i]);
            window->SetItemNum(i, reply->itemCounts[i]);
        }
    }
}

void OnCG_CHAR_INVATIONCODEINPUT_G2C(const Received<MSG_CG_CHAR_INVATIONCODEINPUT_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    switch (reply->result) {
    case InvitationResult::Accepted:
        ShowTip(kInvitationAccepted);
        // The prizes to show are taken from the invitation window, not from this reply. If it has
        // been closed meanwhile, the player sees only the tip.
        if (const InvitationCodeView* window = GuiMgr::Find<InvitationCodeView>()) {
            GuiMgr::Open<ChestRewardView>();
            if (ChestRewardView* view = GuiMgr::Find<ChestRewardView>()) {
                std::array<_tagChestRewardItem, InvitationCodeView::kPrizes> prizes{};
                for (size_t i = 0; i < prizes.size(); ++i)
                    prizes[i] = {.id = window->GetItemID(i), .count = window->GetItemNum(i)};
                // The view is set up before its data is filled in; keep this order.
                view->InitView();
                view->InitData(prizes);
            }
        }
        break;
    // Refusals only show a tip and leave the window open, so another code can be entered.
    case InvitationResult::Unknown: ShowTip(kInvitationUnknown); break;
    case InvitationResult::AlreadyEntered: ShowTip(kInvitationAlreadyEntered); break;
    case InvitationResult::Own: ShowTip(kInvitationIsOwn); break;
    case InvitationResult::UsedUp: ShowTip(kInvitationUsedUp); break;
    }
}

// A handler added to this file must be listed here too, as this is what passes it to
// PacketHandler.
const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCG_CHAR_EXPLVL_G2C, OnCG_CHAR_CHANGE_NAME_G2C, OnCG_CHAR_CHANGE_HEADCODE_G2C,
                                       OnCG_CHAR_CURDETAILINFO_G2C, OnCG_CHAR_INVATIONCODECHECK_G2C,
                                       OnCG_CHAR_INVATIONCODEINPUT_G2C>();

}  // namespace
}  // namespace HandlerFromGameServer
