/*
 * Builds the popup for a closed checkpoint. OpenActivityOpenTips creates and attaches the layer,
 * then InitView sets the name picture, looks up the stages and has CollectDrops gather item ids
 * before the opening time and reward icons are shown. The order matters: CollectDrops walks
 * m_stages, and the icon loop walks m_drops.
 */
#include "View/StageActivity/ActivityOpenTips.h"

#include "Data/ParserManager.h"
#include "View/StageActivity/ActivityCheckPointView.h"
#include "View/Widgets/Rewards.h"

#include <algorithm>

namespace {
enum Tag { kClose = 1, kActivityName = 11, kTimeInfo = 12, kFirstDrop = 13 };

// Null for other checkpoints, in which case InitView leaves the name picture as it is.
const char* NamePicture(eACTIVITY_CHECKPOINT checkpoint) {
    switch (checkpoint) {
    case eACTIVITY_CHECKPOINT::PeachSky: return "n_icon_qunxianhui_tianxianhui.png";
    case eACTIVITY_CHECKPOINT::PeachGround: return "n_icon_qunxianhui_dixian.png";
    case eACTIVITY_CHECKPOINT::TowerPhysical: return "n_icon_tower_biwu.png";
    case eACTIVITY_CHECKPOINT::TowerMagic: return "n_icon_tower_doufa.png";
    case eACTIVITY_CHECKPOINT::TowerFar: return "n_icon_tower_yuanzhan.png";
    default: return nullptr;
    }
}
}  // namespace

ActivityOpenTips* ActivityOpenTips::OpenActivityOpenTips(Node& parent, eACTIVITY_CHECKPOINT checkpoint) {
    ActivityOpenTips* tips = CreateGameUILayer();
    if (!tips) return nullptr;
    // A widget parent goes through PlaceInWidget; other nodes take the popup as a plain child at
    // its own z.
    if (auto* widget = dynamic_cast<Widget*>(&parent)) {
        PlaceInWidget(*widget, tips);
    } else {
        parent.addChild(tips, tips->Traits().z);
    }
    tips->InitView(checkpoint);
    return tips;
}

void ActivityOpenTips::InitView(eACTIVITY_CHECKPOINT checkpoint) {
    m_checkpoint = checkpoint;
    if (const char* name = NamePicture(checkpoint)) SetPicture(kActivityName, name);
    m_stages = ActivityStagesOf(checkpoint);
    CollectDrops();
    // A group without stages has nothing to say.
    SetText(kTimeInfo, m_stages.empty() ? std::string() : m_stages.front()->openTimeText.c_str());
    // Slot tags run on from kFirstDrop, so five drops use 13 to 17. The icon's own tag is its
    // index, 0 to 4.
    for (size_t index = 0; index < m_drops.size(); ++index) {
        IconView& icon = ShowReward(Get(kFirstDrop + static_cast<int>(index)), m_drops[index]);
        icon.setTag(static_cast<int>(index));
        icon.EnableTip();
    }
}

// In the order of stages, waves and drop slots; a wave without a row ends the list.
void ActivityOpenTips::CollectDrops() {
    m_drops.clear();
    const ParserManager& tables = *ParserManager::singleton();
    for (const _tagRES_ACTIVITY_BASE* stage : m_stages) {
        for (const uint32_t fightId : stage->fightIds) {
            const _tagRES_FIGHT* wave = tables.Get_RES_FIGHT_Data(fightId);
            if (!wave) return;
            for (const auto& drop : wave->drops) {
                if (m_drops.size() == kMostDrops) return;
                // Zero marks an empty slot, and repeats are skipped: 7, 0, 7, 9 gives 7, 9.
                if (drop.itemId != 0 && std::ranges::count(m_drops, drop.itemId) == 0) m_drops.push_back(drop.itemId);
            }
        }
    }
}

void ActivityOpenTips::OnTap(int tag) {
    if (tag == kClose) removeFromParent();
}
