#pragma once

#include <optional>

#include "Model/Protocol/EscortRecords.h"
#include "View/Framework/GameUILayer.h"

class SkeletonView;

// The escort road: five convoys that others send out, the player's own with its countdown, and the doors to the
// build dialog, the enemy list and the rules. Its pop-ups are its children, each found by its class.
class EscortView : public Screen<EscortView> {
public:
    EscortView()
        : Screen({.name = "EscortView",
                  .type = eUITYPE::Escort,
                  .stack = Stack::Back,
                  .scene = eSceneType::Escort,
                  .origin = {eSceneType::Escort},
                  .closeSound = true}) {}

    static void AfterClose();

    void InitView();
    void RefreshHuSongList();
    void RefreshMyHuSong();
    // Opens the enemy list afresh, in place of one that is open.
    void OpenEnmyListView();

    // The convoy chosen for robbing.
    const HUSONG_tag* getHuSongObj() const { return m_chosen ? &*m_chosen : nullptr; }
    void setHuSongObj(const HUSONG_tag* convoy);

    void update(float dt) override;

private:
    bool init() override;
    void OnTap(int tag) override;
    void OnEventEnemyView();
    void OnEventRefreshEscort();
    void OnEventBuildView();
    void OnEventRuleView();
    void OnEventTeamInfoView(int tag);
    // Puts the runner into the panel, in place of the one there.
    void setHeroSkeleton(uint32_t skeletonId, Widget& panel);
    void ShowConvoy(Widget& slot, const HUSONG_tag& convoy);
    void ShowOwnCounts();
    void ShowRobsLeft();
    void EndOwnConvoy();

    std::optional<HUSONG_tag> m_chosen;
    float m_remaining = 0;  // of the player's own convoy, in seconds
    float m_gathered = 0;
};
