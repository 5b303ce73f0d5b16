/*
 * A popup that OpenActivityOpenTips creates, attaches to a parent and fills through InitView;
 * GetDrops then gives the item ids it shows.
 */
#pragma once

#include "Model/Protocol/StageActivity.h"
#include "View/Framework/GameUILayer.h"

#include <vector>

struct _tagRES_ACTIVITY_BASE;

// A closed checkpoint: when it opens, and up to five things its stages drop.
class ActivityOpenTips : public Screen<ActivityOpenTips> {
public:
    static constexpr size_t kMostDrops = 5;

    ActivityOpenTips() : Screen({.name = "ActivityOpenTips", .z = kZPopup}) {}

    static ActivityOpenTips* OpenActivityOpenTips(Node& parent, eACTIVITY_CHECKPOINT checkpoint);

    void InitView(eACTIVITY_CHECKPOINT checkpoint);
    const std::vector<uint32_t>& GetDrops() const { return m_drops; }

private:
    void OnTap(int tag) override;
    void CollectDrops();

    eACTIVITY_CHECKPOINT m_checkpoint = eACTIVITY_CHECKPOINT::None;
    // Set by InitView before CollectDrops reads it. The popup does not delete these table rows.
    std::vector<const _tagRES_ACTIVITY_BASE*> m_stages;
    std::vector<uint32_t> m_drops;
};
