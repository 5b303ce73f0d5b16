/*
 * Shows the prize of one house and sends the player's choice to take it plain or doubled. Opening
 * the view leads to InitPrizeInfo, which takes the prize index stored in the player's own
 * exploration, or draws and reports one if none is stored, then fills five item panels and prices
 * the doubled prize. The two receive methods send back the house, index and cost kept in the
 * members, so InitPrizeInfo has to run before a tap can mean anything. Both close the view once
 * they have sent.
 */
#include "View/FactionExplore/FactionExplorePrizeView.h"

#include "Common/Msg.h"
#include "Core/Clock.h"
#include "Core/Random.h"
#include "Data/ParserManager.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Requests/PackSend.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/IconView.h"
#include "View/Widgets/Money.h"
#include "View/Widgets/Rewards.h"

namespace {
enum Tag { kClose = 128, kCloseButton = 130, kReceiveButton = 137, kDoubleButton = 311, kDoubleLabel = 313 };
enum Text : uint32_t { kDoubleCost = 11109 };

// Panel i shows reward slot i. The loop over this list also writes m_itemIds and m_itemCounts, so
// its length must not exceed their five entries.
constexpr int kItemPanels[] = {131, 133, 134, 135, 136};
constexpr float kItemScale = 0.65F;
constexpr uint32_t kDoubleCostType = 17;
constexpr uint32_t kDoubleCostBeforeRead = 10;
}  // namespace

FactionExplorePrizeView* FactionExplorePrizeView::OpenFactionExplorePrizeView(Node& parent, uint8_t house) {
    // An earlier prize view is closed first, so its house and prize index cannot linger when
    // another chest is opened.
    GuiMgr::Close<FactionExplorePrizeView>();
    return GuiMgr::OpenOn<FactionExplorePrizeView>(parent, [house](FactionExplorePrizeView& view) {
        view.m_house = house;
        view.InitPrizeInfo(house);
    });
}

void FactionExplorePrizeView::InitPrizeInfo(uint8_t house) {
    m_house = house;
    // Set before the early returns and the table lookup, so a missing cost row leaves 10 as the
    // price rather than 0.
    m_doubleCost = kDoubleCostBeforeRead;
    FactionExploreInfo* own = FactionManager::singleton()->FindExploreByCreateID(Player::singleton()->GetRoleID());
    // Houses count from 1 here but from 0 inside the exploration record: house 3 reads index 2
    // below. A house of 0 would wrap in that subtraction.
    if (!own || house < 1 || house > kExploreHouses) return;
    const ParserManager& tables = *ParserManager::singleton();
    m_prizeIndex = own->GetHousePrizeIndex(house - 1U);
    // Index 0 means that no prize has been drawn for this house. A stored index is reused, so
    // reopening the chest then shows the same prize.
    if (m_prizeIndex == 0) {
        const auto rows = static_cast<uint32_t>(tables.search_reward().Size());
        if (rows == 0) return;
        engine::Random& random = engine::Random::shared();
        random.seed(engine::WallClock::seed());
        // The added 1 keeps 0 free as the mark for no prize: a draw of 0 becomes index 1.
        m_prizeIndex = random.below(rows) + 1;
        PackSend::singleton()->SendExploreHousePrizeIndex(house, m_prizeIndex);
    }
    if (const auto* row = tables.Get_RES_FACTION_EXPLORE_PRIZE_Data(m_prizeIndex)) {
        for (size_t i = 0; i < std::size(kItemPanels); ++i) {
            m_itemIds[i] = row->rewards[i].itemId;
            m_itemCounts[i] = row->rewards[i].count;
            Widget& panel = Get(kItemPanels[i]);
            // Cleared before the empty-slot test, so a slot without an item or count ends up blank
            // instead of keeping an old icon.
            panel.removeAllNodes();
            if (m_itemIds[i] == 0 || m_itemCounts[i] == 0) continue;
            IconView& icon = ShowReward(panel, m_itemIds[i], m_itemCounts[i]);
            icon.setScale(kItemScale);
            icon.EnableTip();
        }
    }
    InitDoubleCost();
}

void FactionExplorePrizeView::InitDoubleCost() {
    const uint32_t taken = Player::singleton()->GetDailyState(eDAILYSTATE_TYPE::ExploreDoublePrizes);
    // The price depends on how many doubled prizes the daily state already counts. Without a cost
    // row, the fallback set by InitPrizeInfo stands and is what the label shows.
    if (const auto* cost = ParserManager::singleton()->Get_RES_COST_INC_Data(kDoubleCostType))
        m_doubleCost = cost->PriceAfter(taken);
    SetText(kDoubleLabel, FormatMSG(kDoubleCost, m_doubleCost));
}

void FactionExplorePrizeView::ReceivePrize() {
    PackSend::singleton()->SendExplorePrize(m_house, m_prizeIndex, false, 0);
    GuiMgr::Close<FactionExplorePrizeView>();
}

// Diamonds that just cover the cost pay it.
void FactionExplorePrizeView::ReceiveDoublePrize() {
    // With a cost of 10, a balance of 9 opens the prompt and leaves this view open, while 10 goes
    // on to send. The cost sent is the same member that the label was written from.
    if (Player::singleton()->GetRoleToken() < m_doubleCost) return PromptMoneyFetchingUIOpening(ItemId::kDiamond);
    PackSend::singleton()->SendExplorePrize(m_house, m_prizeIndex, true, m_doubleCost);
    GuiMgr::Close<FactionExplorePrizeView>();
}

void FactionExplorePrizeView::OnTap(int tag) {
    switch (tag) {
    case kReceiveButton: ReceivePrize(); break;
    case kDoubleButton: ReceiveDoublePrize(); break;
    case kClose:
    case kCloseButton: GuiMgr::Close<FactionExplorePrizeView>(); break;
    default: break;
    }
}
