// The faction tree: its state, the castings and the reward it keeps for a member.

#include "Common/Msg.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Handlers/Faction.h"
#include "Model/Handlers/OutOfRange.h"
#include "Model/Protocol/FactionReplies.h"
#include "Network/PacketHandler.h"
#include "View/Faction/FactionHomePageView.h"
#include "View/Faction/FactionTreeView.h"
#include "View/Faction/GuiMgrFaction.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGS_Faction {
namespace {

// Answers three replies about the faction tree: one opens its view, one reports a casting and one
// shows the reward. The casting does the most: it updates an open tree, builds the lines of gains,
// adds the contribution to the faction manager and last fills in the star. Contribution is the
// state shared beyond the tree, so it is booked whether or not the tree is open, while the effects
// and stars need the open view.
enum Code : uint32_t { kNoCasting = 26, kCoolingDown = 27, kRewardTaken = 28 };
enum Text : uint32_t {
    // The blessed texts take the blessing as their first argument and the amount as their second;
    // the others take just the amount. Swapping one kind for the other means changing the
    // arguments too.
    kNoCastingLeft = 10865,
    kRestingTree = 10866,
    kStarContribution = 10928,
    kExperienceGained = 10929,
    kContributionGained = 10930,
    kPaid = 10953,
    kBlessedExperience = 10954,
    kBlessedContribution = 10955,
    kBlessedPaid = 10956,
    kPaidDiamonds = 11082,
    kBlessedPaidDiamonds = 11083,
};

void OnCW_FACTION_GET_TREE_INFO_W2C(const Received<MSG_CW_FACTION_GET_TREE_INFO_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    OpenFactionTreeView(*reply, reply.Records<_tagFACTION_TREE_STAR_PACKET>(reply->starCount));
}

void OnCG_FACTION_TREE_CASTING_G2C(const Received<MSG_CG_FACTION_TREE_CASTING_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    // These two codes are nonzero as well, so they must be tested before the general refusal
    // below, which would otherwise answer them with its own tip.
    if (reply->result == kNoCasting) return ShowTip(kNoCastingLeft);
    if (reply->result == kCoolingDown) return ShowTip(kRestingTree);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);

    FactionTreeView* tree = GuiMgr::Find<FactionTreeView>();
    if (tree) {
        tree->SetExpProgress(reply->experience);
        tree->UpdateShowTimeText();
        tree->UpdateExpAndLvlText(reply->experience);
        tree->ShowCastingEffect();
    }
    // The lines name the currency of the casting that the tree asked for; they show only over it.
    const bool diamonds = tree && tree->IsPaidInDiamonds();
    // The order of pushing is the order of the lines handed to the tree. A casting with a star and
    // no blessing gives four: star contribution, price, contribution and experience; without a
    // star there are three.
    std::vector<std::string> lines;
    if (reply->starCount != 0) lines.push_back(FormatMSG(kStarContribution, reply->starContribution));
    if (reply->blessed != 0) {
        lines.push_back(FormatMSG(diamonds ? kBlessedPaidDiamonds : kBlessedPaid, reply->blessing, reply->price));
        lines.push_back(FormatMSG(kBlessedContribution, reply->blessing, reply->contributionGained));
        lines.push_back(FormatMSG(kBlessedExperience, reply->blessing, reply->experienceGained));
    } else {
        lines.push_back(FormatMSG(diamonds ? kPaidDiamonds : kPaid, reply->price));
        lines.push_back(FormatMSG(kContributionGained, reply->contributionGained));
        lines.push_back(FormatMSG(kExperienceGained, reply->experienceGained));
    }
    // The lines only float over an open tree; a late reply still counts the gains.
    if (tree) tree->ShowEffctTextTips(std::move(lines));

    FactionManager& faction = *FactionManager::singleton();
    // The star's share counts only when star records came along. With 20 gained and a star
    // contribution of 5, the sum is 25 for a star count of 1 and 20 for a star count of 0.
    const uint32_t gained = reply->contributionGained + (reply->starCount != 0 ? reply->starContribution : 0);
    faction.SetCurrentContribution(faction.GetStoreContribution(true) + gained);
    faction.GetStoreContribution(true);
    // The home page is refreshed after the new sum is set, so that it doesn't redraw ahead of the
    // change.
    if (auto* home = GuiMgr::Find<FactionHomePageView>()) home->RefrshShowTreePoint();

    // With star records, the star index names one of the tree's three stars; any other is ignored.
    if (reply->starCount == 0) return;
    if (reply->starIndex < 1 || reply->starIndex > 3) return LogOutOfRange(reply->kKey, "star", reply->starIndex);
    if (!tree) return;
    for (const auto& star : reply.Records<_tagFACTION_TREE_STAR_PACKET>(reply->starCount))
        tree->SetStar(reply->starIndex, star.name.str(), star.headCode);
}

void OnCG_FACTION_GET_TREE_REWARD_G2C(const Received<MSG_CG_FACTION_GET_TREE_REWARD_G2C>& reply) {
    // A reward already taken ends quietly, without the tip that other refusals get.
    if (reply->result == kRewardTaken) return;
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    if (auto* tree = GuiMgr::Find<FactionTreeView>())
        FactionTreeRewardView::ShowObject(tree, *reply, reply.Records<_tagFACTION_TREE_REWARD_PACKET>(reply->count));
}

const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCW_FACTION_GET_TREE_INFO_W2C, OnCG_FACTION_TREE_CASTING_G2C,
                                       OnCG_FACTION_GET_TREE_REWARD_G2C>();

}  // namespace
}  // namespace HandlerFromGS_Faction
