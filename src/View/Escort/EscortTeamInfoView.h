#pragma once

#include <optional>

#include "Model/Protocol/EscortRecords.h"
#include "View/Framework/GameUILayer.h"

// A convoy that the player may rob: its owner, what is left of it, what robbing it brings, and its defenders.
class EscortTeamInfoView : public Screen<EscortTeamInfoView> {
public:
    EscortTeamInfoView() : Screen({.name = "EscortTeamInfoView", .unique = true, .z = kZPopup}) {}

    // The rob target's convoy from the enemy list, or from the road. False when the list no longer holds it.
    bool InitEnmyView();
    bool InitHuSongView();
    const HUSONG_tag* getHuSongObj() const { return m_convoy ? &*m_convoy : nullptr; }
    // The counts that the server has just told.
    void ShowCounts(uint8_t timesRobbed, uint8_t timesEncountered);

    void update(float dt) override;

private:
    void InitView(const HUSONG_tag& convoy);
    void OnTap(int tag) override;
    void OnEventFight();
    void ShowTime();

    std::optional<HUSONG_tag> m_convoy;
    float m_remaining = 0;
    float m_gathered = 0;
};
