/*
 * Fills a card with a player's head, level and name, and on OK asks for friendship by the name
 * that InitView kept, so InitView has to run before a tap.
 */
#include "View/Friend/AddFriendView.h"

#include "Model/Protocol/Social.h"
#include "Model/Requests/PackSend.h"
#include "View/Widgets/PlayerHeadView2.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag { kHead = 100, kLevel = 101, kName = 102, kOk = 103, kCancel = 104 };
constexpr float kHeadScale = 0.9F;
}  // namespace

void AddFriendView::InitView(const OfferedPlayer& player) {
    m_name = player.name.str();
    SetText(kName, m_name);
    // Emptied first, so a second call replaces the head.
    Get(kHead).removeAllNodes();
    Place(kHead, PlayerHeadView2::AddPlayerHeadView2(player.headCode, kHeadScale));
    SetNumber(kLevel, player.level);
}

void AddFriendView::OnTap(int tag) {
    if (tag == kOk) {
        TimeLostView::OpenTimeLostView({MSG_CG_SOCIAL_REQUESTADD_G2C::kKey});
        PackSend::singleton()->SendRequestAddFriend(m_name);
    }
    if (tag == kOk || tag == kCancel) removeFromParent();
}
