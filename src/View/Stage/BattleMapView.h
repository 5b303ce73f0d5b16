#pragma once

#include "Model/Stage/Campaign.h"
#include "View/Framework/GameUILayer.h"

// One chapter of the stage map: the picture, a button for each stage, and the light on the stage to fight.
class BattleMapView : public Screen<BattleMapView> {
public:
    BattleMapView(Campaign campaign, int page, std::function<void(const _tagRES_BATTLE&)> onChosen);

    // Places the buttons and shows how far the player has come. It may be called again.
    void InitView();
    // Moves the light to a stage; one of another chapter, or 0, puts it out.
    void SetFightingGuide(uint32_t stageId);
    // 0 without a light.
    uint32_t getGuideStage() const { return m_guideStage; }

    void close() override {}

private:
    void OnTap(int tag) override;
    void UpdateFightButtonState(const _tagRES_BATTLE& stage, Button& button) const;

    Campaign m_campaign;
    int m_page;
    std::function<void(const _tagRES_BATTLE&)> m_onChosen;
    uint32_t m_guideStage = 0;
    Weak<Node> m_guideLight;
};
