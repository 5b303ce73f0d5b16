// Friends: requests and answers, the list, removals and stamina gifts.
#include "Common/Msg.h"
#include "Model/Battle/Scene.h"
#include "Model/Friend/FriendManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Social.h"
#include "Network/PacketHandler.h"
#include "View/Framework/GuiMgr.h"
#include "View/Friend/AddFriendView.h"
#include "View/Friend/SocialView.h"
#include "View/Player/PlayerInfoView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGameServer {
namespace {

// Keeps the player's friends and friend requests in step with the server, then redraws the social
// view if it is open. The data is changed first and the view second, because the view is told to
// reload from what was just changed. With the view closed, the lists still change and only the
// redraw is skipped. Two flags on the friend manager note a waiting request and a gift that can be
// taken; they are set here without touching a view.
enum Text : uint32_t {
    kRequestSent = 10771,
    kNoSuchRole = 10769,
    kAlreadyAsked = 10770,
    kRequestPending = 10772,
    kAskedBy = 10773,  // %s %u: the asker's name and shown id
    kFriendAdded = 10764,
    kAlreadyFriends = 10762,
    kOwnListFull = 10763,
    kAskersListFull = 10765,
    kNoSuchRequest = 10766,
    kDeclined = 10767,
    kNotAFriend = 10759,
    kGiftSent = 10776,
    kGiftAlreadySent = 10777,
    kGiftNoFriend = 10775,
    kGiftTaken = 10778,  // %d: the stamina
    kGiftAlreadyTaken = 10779,
    kGiftLimit = 10780,
    kNothingToTake = 10809,
    kNoRandomPlayer = 10829,
};

// Both pointers are followed without a check, so a handler that calls this needs a player who
// already has a friend manager.
FriendManager& Friends() {
    return *Player::singleton()->GetFriendManager();
}

// Selecting the tab that is already selected makes the view load it again, so the player stays
// where they were.
void RefreshSocialView() {
    if (SocialView* view = GuiMgr::Find<SocialView>()) {
        view->SelectTabeView(view->getViewType());
        view->UpdateFriendNum();
    }
}

void OnCG_SOCIAL_REQUESTADD_G2C(const Received<MSG_CG_SOCIAL_REQUESTADD_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    const uint32_t own = Player::singleton()->GetRoleID();
    // The same message serves both sides of a request, and the ids tell which side this role is
    // on. The asker gets the outcome; the one asked gets the asker's name and a raised flag. If
    // neither id is the role's own, only the wait is closed.
    if (reply->requesterId == own) {
        switch (reply->result) {
        case FriendRequestResult::Sent: ShowTip(kRequestSent); break;
        case FriendRequestResult::NoSuchRole: ShowTip(kNoSuchRole); break;
        case FriendRequestResult::AlreadyFriends: ShowTip(kAlreadyAsked); break;
        case FriendRequestResult::Pending: ShowTip(kRequestPending); break;
        }
    } else if (reply->targetId == own) {
        FloatMsgView::AddTips(FormatMSG(kAskedBy, reply->requesterName.str(), ShownRoleId(reply->requesterId)));
        Friends().setNewAddRequestionFlag(true);
    }
}

void OnCG_SOCIAL_RESPONDADD_G2C(const Received<MSG_CG_SOCIAL_RESPONDADD_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    switch (reply->result) {
    case FriendAnswerResult::Friends: {
        FloatMsgView::AddTips(FormatMSG(kFriendAdded, reply->name.str()));
        // The head code is put together from two halves, the high one moved up by 16 bits: a high
        // part of 2 and a low part of 5 give 2 * 65536 + 5 = 131077. The high part is widened to
        // 32 bits before the shift so that the result stays unsigned.
        _tagCLIENT_FRIENDID_INFO_PACKET record{.roleId = reply->roleId,
                                               .name = reply->name.str(),
                                               .level = reply->level,
                                               .headCode = uint32_t{reply->headHigh} << 16 | reply->headLow};
        Player::singleton()->AddFriend(make<Friend>(record));
        break;
    }
    case FriendAnswerResult::AlreadyFriends: ShowTip(kAlreadyFriends); break;
    case FriendAnswerResult::OwnListFull: ShowTip(kOwnListFull); break;
    case FriendAnswerResult::AskersListFull: ShowTip(kAskersListFull); break;
    case FriendAnswerResult::NoSuchRequest: ShowTip(kNoSuchRequest); break;
    case FriendAnswerResult::Declined: ShowTip(kDeclined); break;
    default: break;
    }
    // This runs after every outcome, not just a new friendship. A request that was declined, or
    // that met a full list, leaves the local list too, and only then is the tab of requests
    // reloaded.
    Player::singleton()->DelFriendRequestion(reply->roleId);
    if (SocialView* view = GuiMgr::Find<SocialView>()) {
        view->SelectTabeView(SocialView_TabType::Adding);
        view->UpdateFriendNum();
    }
}

// Either side may end a friendship; the view reloads from the list rather than trusting the row it picked.
void OnCG_SOCIAL_DEL_G2C(const Received<MSG_CG_SOCIAL_DEL_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    Friend* gone = Friends().FindFriendByID(reply->friendId);
    // The friend is looked up before the result is read, so an unknown id gets this tip whatever
    // the result says.
    if (!gone) return ShowTip(kNotAFriend);
    switch (reply->result) {
    case FriendDelResult::Removed:
    case FriendDelResult::RemovedByOther: {
        Ref<Friend>& helper = Scene::singleton()->Choices().helper;
        // A friend chosen as helper has to be dropped along with the friendship, or the scene
        // would keep a helper who is no longer on the list.
        if (helper && helper->GetRoleID() == reply->friendId) helper = nullptr;
        Player::singleton()->DelFriend(reply->friendId);
        if (SocialView* view = GuiMgr::Find<SocialView>()) view->DelFriend();
        break;
    }
    case FriendDelResult::Refused: ShowTip(kNotAFriend); break;
    }
}

void OnCG_SOCIAL_ADDLIST_G2C(const Received<MSG_CG_SOCIAL_ADDLIST_G2C>& reply) {
    for (const tagFRIENDADDREQUESTION& record : reply.Records<tagFRIENDADDREQUESTION>(reply->count)) {
        tagFRIENDADDREQUESTION request = record;
        request.name = record.name.str();
        request.level = record.level;
        Player::singleton()->AddFriendRequestion(request);
    }
    // The list may arrive in several replies, and the wait stays up until the stored number equals
    // the total. Starting from an empty list with a total of 30, a reply with 20 new requests
    // returns here, and one with the other 10 goes on to close the wait and load the tab.
    if (Player::singleton()->GetFriendRequestionNum() != reply->total) return;
    TimeLostView::CloseTimeLostView(reply);
    if (SocialView* view = GuiMgr::Find<SocialView>()) view->SelectTabeView(SocialView_TabType::Adding);
}

void OnCG_SOCIAL_EXTERNFRIENDLIMIT_G2C(const Received<MSG_CG_SOCIAL_EXTERNFRIENDLIMIT_G2C>& reply) {
    // The local token count is lowered only on success. A refusal changes nothing and shows no
    // tip.
    if (reply->result == 0) Player::singleton()->ChangeRoleToken(50, eOPERATE::Subtract);
}

void OnCG_SOCIAL_FRIENDADDREQUESTIONLISTSIZE_G2C(const Received<MSG_CG_SOCIAL_FRIENDADDREQUESTIONLISTSIZE_G2C>& push) {
    const Player& player = *Player::singleton();
    Friends().setNewAddRequestionFlag(push->requestsWaiting != 0);
    // The comparison is strict: with a limit of 10, nine gifts taken still leave room and ten
    // don't. At the limit the flag stays down even when a gift is waiting, since it couldn't be
    // taken today.
    const bool belowLimit =
        player.GetDailyState(eDAILYSTATE_TYPE::StaminaGiftsTaken) < DailyGiftTakeLimit(player.GetRoleVipType());
    Friends().setExe2GetFlag(belowLimit && push->giftWaiting != 0);
}

void OnCG_SOCIAL_UPDATE_FRIENDINFO_G2C(const Received<MSG_CG_SOCIAL_UPDATE_FRIENDINFO_G2C>& push) {
    // The push only refreshes a friend already on the list; an unknown id is ignored and adds
    // nobody.
    if (Friend* known = Friends().FindFriendByID(push->info.roleId)) known->SerializeInfo(push->info);
}

void RefreshGiftRow(uint32_t friendId) {
    if (SocialView* view = GuiMgr::Find<SocialView>()) view->RefreshGiftRow(friendId);
}

void OnCG_SOCIAL_SENDEXE_G2C(const Received<MSG_CG_SOCIAL_SENDEXE_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    switch (reply->result) {
    case GiftResult::Done:
        ShowTip(kGiftSent);
        if (Friend* known = Friends().FindFriendByID(reply->friendId)) {
            // A fraction still counts as sent.
            const float amount = reply->amount;
            // The cast cuts off the fraction, so 2.7 becomes 2, while 0.4 would become 0 and look
            // unsent; the lower bound lifts it to 1. An exact 0 is kept apart and stays 0.
            known->SetStaminaSent(amount == 0 ? 0 : std::max<uint32_t>(1, static_cast<uint32_t>(amount)));
        }
        RefreshGiftRow(reply->friendId);
        break;
    case GiftResult::AlreadyDone: ShowTip(kGiftAlreadySent); break;
    case GiftResult::NoSuchFriend: ShowTip(kGiftNoFriend); break;
    default: break;
    }
}

void OnCG_SOCIAL_GETEXE_G2C(const Received<MSG_CG_SOCIAL_GETEXE_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    switch (reply->result) {
    case GiftResult::Done:
        FloatMsgView::AddTips(FormatMSG(kGiftTaken, reply->amount));
        // The waiting stamina is cleared before the row is redrawn, so that the row no longer
        // offers the gift.
        if (Friend* known = Friends().FindFriendByID(reply->friendId)) known->SetStaminaWaiting(0);
        RefreshGiftRow(reply->friendId);
        break;
    case GiftResult::AlreadyDone: ShowTip(kGiftAlreadyTaken); break;
    case GiftResult::NoSuchFriend: ShowTip(kGiftNoFriend); break;
    case GiftResult::DailyLimit: ShowTip(kGiftLimit); break;
    }
}

void OnCG_SOCIAL_GETALLEXE_G2C(const Received<MSG_CG_SOCIAL_GETALLEXE_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    // A zero count marks the refusal, and only then is its reason read. A reason other than these
    // two ends without a tip.
    if (reply->count == 0) {
        if (reply->refusal == GiftAllRefusal::NothingWaiting) ShowTip(kNothingToTake);
        if (reply->refusal == GiftAllRefusal::DailyLimit) ShowTip(kGiftLimit);
        return;
    }
    FloatMsgView::AddTips(FormatMSG(kGiftTaken, reply->count));
    // Each friend named has the waiting gift cleared, and ids that match no friend are skipped.
    // One refresh after the loop then covers all the rows.
    for (const uint32_t friendId : reply->friendIds) {
        if (Friend* known = Friends().FindFriendByID(friendId)) known->SetStaminaWaiting(0);
    }
    RefreshSocialView();
}

void OnCG_SOCIAL_SENDALLEXE_G2C(const Received<MSG_CG_SOCIAL_SENDALLEXE_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    // Only the tip is given here: no friend is marked as sent to and no row is redrawn, unlike the
    // reply for a single gift.
    ShowTip(reply->allSent == 1 ? kGiftAlreadySent : kGiftSent);
}

void OnCG_SOCIAL_UPATEVIEW_G2C(const Received<MSG_CG_SOCIAL_UPATEVIEW_G2C>&) {
    RefreshSocialView();
}

// Serves two replies that both carry a player with a found mark. The second argument picks the tip
// for an empty find: the random offer says there is no random player, the search says there is no
// such role.
template <class Reply, uint32_t kNoneFound>
void OnOfferedPlayer(const Received<Reply>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->player.found == 0) return ShowTip(kNoneFound);
    if (SocialView* view = GuiMgr::Find<SocialView>()) view->OfferPlayer(reply->player);
}

const bool kRegistered = PacketHandler::_ResisterHandler_CG<
    OnCG_SOCIAL_REQUESTADD_G2C, OnCG_SOCIAL_RESPONDADD_G2C, OnCG_SOCIAL_DEL_G2C, OnCG_SOCIAL_ADDLIST_G2C,
    OnCG_SOCIAL_EXTERNFRIENDLIMIT_G2C, OnCG_SOCIAL_FRIENDADDREQUESTIONLISTSIZE_G2C, OnCG_SOCIAL_UPDATE_FRIENDINFO_G2C,
    OnCG_SOCIAL_SENDEXE_G2C, OnCG_SOCIAL_GETEXE_G2C, OnCG_SOCIAL_GETALLEXE_G2C, OnCG_SOCIAL_SENDALLEXE_G2C,
    OnCG_SOCIAL_UPATEVIEW_G2C, OnOfferedPlayer<MSG_CG_SOCIAL_RANDFRIEND_G2C, kNoRandomPlayer>,
    OnOfferedPlayer<MSG_CG_SOCIAL_CHECKFRIEND_G2C, kNoSuchRole>>();

}  // namespace
}  // namespace HandlerFromGameServer
