/*
 * Draws one chapter: InitView puts each button where the stage table says and shows its picture or
 * stars from the player's records. A stage's number in the chapter is also its button's tag, which
 * ties the layout, the taps and the light together. SetFightingGuide remembers the lit stage, and
 * OnTap lets an unlocked one through to the callback even if the player has not reached it.
 */
#include "View/Stage/BattleMapView.h"

#include "Data/Tables/StageRecords.h"
#include "Model/Stage/BattleRecordManager.h"
#include "View/BattleResult/BattleRecordView.h"
#include "View/Widgets/LightObjectView.h"

namespace {

// A button's tag is its stage's number, on every page: BattleMapView_1.json, BattleMapView_2.json and so on.
enum Tag { kMap = 0, kFirstButton = 1 };
constexpr int kLastButton = 18;  // a page may hold fewer

constexpr std::string_view kButtonName = "Button_Fight";
constexpr float kRecordScale = 0.5F;

// Empty for a stage that keeps the layout's picture.
std::string_view FlagOf(const _tagRES_BATTLE& stage, bool cleared, bool next) {
    if (stage.enabled && stage.starStage) return {};
    // A stage that is not enabled looks like a cleared one, whatever the record says.
    if (!stage.enabled || cleared) return "n_icon_end.png";
    return next ? "n_icon_start.png" : "n_icon_stagelocked.png";
}

}  // namespace

BattleMapView::BattleMapView(Campaign campaign, int page, std::function<void(const _tagRES_BATTLE&)> onChosen)
    : Screen({.name = "BattleMapView",
              .type = eUITYPE::BattleMap,
              .layout = "BattleMapView_" + std::to_string(page + 1) + ".json"}),
      m_campaign(campaign), m_page(page), m_onChosen(std::move(onChosen)) {}

void BattleMapView::InitView() {
    const Vec2 middle = Get(kMap).getSize().center();
    for (int tag = kFirstButton; tag <= kLastButton; ++tag) {
        auto* button = dynamic_cast<Button*>(GetWidgetByTag(tag));
        if (!button) continue;
        const _tagRES_BATTLE* stage = FindStage(m_campaign.StageAt(m_page, tag));
        button->setEnabled(stage != nullptr);
        if (!stage) continue;
        // Table positions count from the map's corner and button positions from its middle: on a
        // map of 800 by 600, the point 100, 50 becomes -300, -250.
        button->setPosition(Vec2{static_cast<float>(stage->mapX), static_cast<float>(stage->mapY)} - middle);
        UpdateFightButtonState(*stage, *button);
    }
}

void BattleMapView::UpdateFightButtonState(const _tagRES_BATTLE& stage, Button& button) const {
    const BattleRecord* record = FindStageRecord(stage.id);
    const bool next = stage.id == m_campaign.GetTheNextBattleID();
    if (const std::string_view flag = FlagOf(stage, record != nullptr, next); !flag.empty()) {
        button.setPicture(flag);
        return;
    }
    button.setBright(record || next);
    if (!record) return;
    if (auto* stars = BattleRecordView::AddBattleRecordView(record->GetStarLvl(), &button, {})) {
        stars->setScale(kRecordScale);
        stars->setPosition(Vec2{0, -button.getSize().height / 2} - stars->getContentSize().center());
    }
}

void BattleMapView::SetFightingGuide(uint32_t stageId) {
    Widget* button = Campaign::PageOf(stageId) == m_page ? GetWidgetByTag(Campaign::NumberOf(stageId)) : nullptr;
    // Zeroed before the comparison, so that a stage of another chapter and no stage at all count
    // as the same, and a repeated call does not build the light anew.
    if (!button) stageId = 0;
    if (std::exchange(m_guideStage, stageId) == stageId) return;
    if (m_guideLight) m_guideLight->removeFromParent();
    if (!button) return;
    m_guideLight = LightObjectView::CreateLightObject(&Get(kMap), "uieffect_stage_target", button->getPosition(),
                                                      {.type = ELightType::Kept});
    // The stage's picture and number stay readable over its glow.
    if (m_guideLight) button->setZOrder(m_guideLight->getZOrder() + 1);
}

void BattleMapView::OnTap(int tag) {
    const _tagRES_BATTLE* stage = FindStage(m_campaign.StageAt(m_page, tag));
    // The name is tested as well as the tag, so that another widget with a stage's number as its
    // tag starts nothing.
    if (!stage || !Get(tag).getName().starts_with(kButtonName) || !Campaign::IsUnlocked(*stage)) return;
    if (stage->id == m_guideStage || m_campaign.IsReached(*stage)) m_onChosen(*stage);
}
