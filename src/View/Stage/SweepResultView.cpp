/*
 * Turns a sweep reply into rows and reveals them one by one. The flat list of entries is split
 * into one SweepRewards per sweep, a last row takes the extra rewards, and Insert adds a row and
 * schedules the next. Closing stays blocked until a second after the last row. Whether
 * FightInfoView is open decides between campaign and friend copy contents, both when the view
 * opens and when each row is filled.
 */
#include "View/Stage/SweepResultView.h"

#include "Common/Msg.h"
#include "Data/ParserManager.h"
#include "Model/Player/Player.h"
#include "View/Framework/GuiMgr.h"
#include "View/FriendCopy/FriendCopyStages.h"
#include "View/Player/PlayerUpgrade.h"
#include "View/Stage/FightInfoView.h"
#include "View/Widgets/Rewards.h"

namespace {

enum Tag { kBackground = 1, kClose = 12, kList = 20 };
enum RowTag {
    kRowBack = 1,
    kInfoPanel = 3,
    kFinishPanel = 4,
    kTitle = 11,
    kItems = 12,
    kNoItems = 13,
    kSilver = 14,
    kExp = 16,
    kSilverIcon = 34,
    kTitlePanel = 40,
};
enum Text : uint32_t { kSweepTitle = 10100, kNothingDropped = 10149 };

constexpr float kRowSeconds = 1;
constexpr float kScrollSeconds = 0.25F;
constexpr size_t kItemsPerLine = 5;
constexpr Vec2 kItemStep{116, 108};
constexpr uint32_t kFriendCopyBase = 500000;
constexpr uint32_t kFriendCopyStep = 1000;

// Otherwise it is the friend copy that was swept.
bool IsStageOpen() {
    return GuiMgr::Find<FightInfoView>() != nullptr;
}

// Friend copy rows are keyed by stage: stage 3 is row 500000 + 3 * 1000 = 503000. A missing row
// counts as no reward.
uint32_t FriendCopyReward(uint32_t stage) {
    const auto* row =
        ParserManager::singleton()->Get_RES_FRIENDCOPYGUANKA_DATA_Data(kFriendCopyBase + stage * kFriendCopyStep);
    return row ? row->reward : 0;
}

}  // namespace

void SweepResultCellView::InitView(uint32_t sweepNumber, const SweepRewards& rewards) {
    SetWidgetVisible(kInfoPanel, sweepNumber != kExtraRewards);
    SetWidgetVisible(kFinishPanel, sweepNumber == kExtraRewards);
    SetText(kTitle, FormatMSG(kSweepTitle, sweepNumber));
    // For a friend copy the row number is the stage number, so it also finds the reward, which is
    // shown in the silver field with the energy icon.
    SetNumber(kSilver, IsStageOpen() ? rewards.silver : FriendCopyReward(sweepNumber));
    if (!IsStageOpen()) SetPicture(kSilverIcon, "ui_icon_energy.png");
    SetNumber(kExp, rewards.exp);
    if (rewards.items.empty()) return SetText(kNoItems, GetMSG(kNothingDropped));

    // Counts the lines beyond the first: 5 items give 0, 6 give 1. The return above keeps an empty
    // list out, where size() - 1 would wrap.
    const size_t extraLines = (rewards.items.size() - 1) / kItemsPerLine;
    const float growth = static_cast<float>(extraLines) * kItemStep.y;
    SetSize({getContentSize().width, getContentSize().height + growth});
    Get(kRowBack).setSize(getContentSize());
    // The title moves up by the height that was added, so it keeps its distance from the top of
    // the row.
    Get(kTitlePanel).setPosition(Get(kTitlePanel).getPosition() + Vec2{0, growth});
    size_t index = 0;
    for (const auto& [itemId, count] : rewards.items) {
        const size_t line = index / kItemsPerLine;
        const size_t column = index++ % kItemsPerLine;
        Get(kItems)
            .addChild(CreateRewardIcon(itemId, count))
            ->setPosition({static_cast<float>(column) * kItemStep.x, growth - static_cast<float>(line) * kItemStep.y});
    }
}

void SweepResultView::ShowSweepResult(const Received<MSG_CG_SCENE_SWEEP_G2C>& reply) {
    FightInfoView* info = GuiMgr::Find<FightInfoView>();
    if (!info) return;
    Open(reply.Records<SweepEntry>(reply->count), reply->heroExp, 1);
    // The sweep has used up tickets, stamina and fights, so the panel's numbers are worked out
    // again.
    info->UpdateView();
}

void SweepResultView::ShowSweepResult(const Received<MSG_CG_SOCIAL_SWEEP_G2C>& reply) {
    // This reply serves a campaign panel as well as the friend copy screen. The panel numbers its
    // rows from 1, the friend copy from the first stage swept.
    if (!IsStageOpen() && !GuiMgr::Find<FriendCopyGuanKaMgrView>()) return;
    Open(reply.Records<SweepEntry>(reply->count), reply->heroExp, IsStageOpen() ? 1 : reply->firstStage);
}

SweepResultView* SweepResultView::Open(std::span<const SweepEntry> entries, uint32_t heroExp, uint32_t firstNumber) {
    return GuiMgr::Open<SweepResultView>([&](SweepResultView& view) {
        view.m_firstNumber = firstNumber;
        // The order matters: the sweeps are read first, the extra rewards go in last because
        // Insert treats the final row as theirs, and Insert starts once the list is complete.
        view.ReadEntries(entries);
        view.m_rows.push_back({.items = IsStageOpen() ? GetMoreReward(heroExp) : ItemCounts()});
        view.setTouchGroupPriorityValue(kTouchRaisedTitle);
        view.EnableClose(false);
        view.Insert(0);
    });
}

void SweepResultView::ReadEntries(std::span<const SweepEntry> entries) {
    // The current values stand in when the reply has no entry for the state before the sweep; the
    // level then counts as unchanged.
    m_levelBefore = Player::singleton()->GetRoleLevel();
    m_staminaBefore = Player::singleton()->GetRoleExecution();
    SweepRewards sweep;
    // The entries form a stream in which the role experience ends a sweep. Silver 200, item 7
    // twice, experience 50, silver 210, experience 50 make two rows, the second without items.
    for (const SweepEntry& entry : entries) {
        switch (entry.itemId) {
        case SweepEntry::kBefore:
            m_levelBefore = static_cast<uint8_t>(entry.count);
            m_staminaBefore = entry.value;
            break;
        case ItemId::kSilver: sweep.silver = entry.value; break;
        case ItemId::kRoleExp:
            sweep.exp = entry.value;
            // Moves the finished sweep out and leaves an empty one, so nothing carries over into
            // the next row.
            m_rows.push_back(std::exchange(sweep, {}));
            break;
        // An item listed more than once within a sweep is added up.
        default: sweep.items[+entry.itemId] += entry.count;
        }
    }
}

void SweepResultView::Insert(size_t index) {
    const bool last = index + 1 == m_rows.size();
    // The next step is scheduled before the row is built, so a row that cannot be created does not
    // stop the chain or leave the view locked. Three rows appear at 0, 1 and 2 seconds, and
    // closing is allowed at 3.
    scheduleOnce(kRowSeconds, [this, index, last] { last ? EnableClose(true) : Insert(index + 1); });

    auto* row = SweepResultCellView::CreateGameUILayer();
    if (!row) return;
    row->InitView(last ? SweepResultCellView::kExtraRewards : m_firstNumber + static_cast<uint32_t>(index),
                  m_rows[index]);
    Panel* cell = make<Panel>();
    cell->setSize(row->getContentSize());
    cell->addNode(row);
    auto& list = Get<ListView>(kList);
    list.addItem(cell);
    list.scrollTo({}, kScrollSeconds);
}

void SweepResultView::EnableClose(bool enabled) {
    m_shown = enabled;
    Get(kClose).setTouchEnabled(enabled);
    Get(kClose).setBright(enabled);
}

void SweepResultView::OnTap(int tag) {
    if (tag == kClose || tag == kBackground) HideSweepResult();
}

void SweepResultView::HideSweepResult() {
    // The background also leads here and is not disabled like the button, so this flag is what
    // holds it back while rows are still coming.
    if (!m_shown) return;
    const Player& player = *Player::singleton();
    // The level-up screen gets the values from before the sweep next to the present ones.
    if (player.GetRoleLevel() != m_levelBefore) {
        PlayerUpgrade::ShowObject(m_levelBefore, player.GetRoleLevel(), m_staminaBefore, player.GetRoleExecution());
    }
    removeFromParent();
}
