/*
 * Fills a card from one entry of the faction ranking and closes it when a touch ends. The entry is
 * read only during InitView and no pointer to it is kept.
 */
#include "View/Faction/FactionRankingInfoView.h"

#include "Common/Msg.h"
#include "Core/Log.h"
#include "Model/Ranking/RankingListManager.h"
#include "View/Widgets/HeroHeadView.h"

namespace {
enum Tag { kBadge = 5616, kName = 5617, kLevel = 5621, kId = 5627, kMaster = 5630, kMembers = 5633 };
enum Text : uint32_t { kMemberCount = 10828 };
}  // namespace

void FactionRankingInfoView::InitView(const FactionRankingList* entry) {
    // Without an entry the card stays as its layout has it.
    if (!entry) return;
    if (HeroHeadView* badge = HeroHeadView::AddFactionHead(entry->getTag())) {
        const Size area = Get(kBadge).getSize();
        const Size size = badge->GetFrameSize();
        // Each axis is scaled by itself so that the badge fills its area: a frame 50 wide in an
        // area of 100 gets 2. A frame without size keeps 1, which avoids a division by zero.
        badge->setScaleX(size.width > 0 ? area.width / size.width : 1);
        badge->setScaleY(size.height > 0 ? area.height / size.height : 1);
        Place(kBadge, badge);
    }
    SetText(kName, entry->getFactionName());
    SetText(kMaster, entry->getMasterName());
    SetNumber(kLevel, entry->getLevel());
    SetNumber(kId, entry->getID());
    SetText(kMembers, FormatMSG(kMemberCount, entry->getCurMemberNum(), entry->getLimitMember()));
}

void FactionRankingInfoView::touchEvent(Widget* sender, TouchPhase phase) {
    GameUILayer::touchEvent(sender, phase);
    // The base class gets every phase first; only the end of a touch closes the card.
    if (phase != TouchPhase::Ended) return;
    logInfo("FactionRankingInfoView----%d", sender ? sender->getTag() : 0);
    CloseWithStyle();
}
