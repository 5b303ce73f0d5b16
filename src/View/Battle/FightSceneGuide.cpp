// The two scripted battles that a new player opens with, and the guide's steps in the first stage.
#include "View/Battle/FightSceneView.h"

#include "Controller/GameController.h"
#include "Data/GetMSG.h"
#include "Model/Battle/Scene.h"
#include "Model/Hero/Hero.h"
#include "Model/Protocol/ServerConstants.h"
#include "View/Battle/AngerSkillView.h"
#include "View/Battle/FightSceneTags.h"
#include "View/Battle/GuiMgrFight.h"
#include "View/Battle/MoveObjectView.h"
#include "View/Battle/NewbieScript.h"
#include "View/Framework/GuiMgr.h"
#include "View/GameView.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Guide/NewbieGuideSteps.h"
#include "View/Guide/NewbieGuideUI.h"
#include "View/Home/HomePageView.h"
#include "View/Login/LoadingView.h"

namespace {
enum Text : uint32_t { kGoOn = 10346, kFirstHeadText = 10357, kRegentName = 10377, kTouchTheHead = 10442 };

using enum eGUIDEUI_ROLE_DIALOGUE_TYPE;
constexpr uint32_t kRaidLeader = 405000;
constexpr uint32_t kRegent = 406000;

// One spoken line of the guide. The speaker is a hero id that also selects the portrait, and the
// text is a message id.
struct Line {
    GuideStep step;
    uint32_t speaker;
    uint32_t text;
};

// GetGuideUI searches this table by step; a step missing here gets the arrow on the go button or
// the dialogue about touching a head.
constexpr Line kLines[] = {
    {GSN_EARLY_DIALOGUE_BEFORE_BATTLE, kNewbieLeadHero, 10340},
    {GSN_EARLY_ENEMY_DIALOGUE_BEFORE_BATTLE, kRaidLeader, 10365},
    {GSN_EARLY_WUKONG_SAY, kRaidLeader, 10373},
    {GSN_EARLY_BATTLE2_RULAI_SAY, kRegent, 10375},
    {GSN_EARLY_BATTLE2_WUKONG_SAY, kNewbieLeadHero, 10374},
    {GSN_EARLY_BATTLE2_RULAI_SAY_ONCEMORE, kRegent, 10376},
};

// Before each of the five guided casts, unless "newbie_guide_param" says otherwise.
constexpr float kFillSeconds[] = {1.0F, 1.3F, 5.0F, 5.0F, 5.0F};

std::string PortraitOf(uint32_t heroId) {
    return "portrait_" + std::to_string(heroId) + ".png";
}

// The steps are compared as a range and elsewhere reached by adding an offset to the first, so the
// five ids must stay consecutive and in order.
bool IsHeadStep(GuideStep step) {
    return step >= GSN_EARLY_ACTIVE_SKILL_1 && step <= GSN_EARLY_ACTIVE_SKILL_5;
}

// The server chooses the order in which the heads light up.
size_t HeadOfFill(size_t fill) {
    // Each fill reads its own constant, counted from the first. The remainder keeps any value
    // inside the team: in a team of five, 7 becomes head 2.
    return GetConstValue(kConstFirstNewbieAngerPosition + static_cast<uint32_t>(fill)) % kTeamSize;
}

float SecondsBefore(GuideStep headStep) {
    const auto setting = NewbieGuide::singleton()->GetGuideParam(headStep);
    // The second guided cast keeps its 1.3 s even when a setting exists; the other four take the
    // setting's number when there is one.
    const bool configurable = headStep != GSN_EARLY_ACTIVE_SKILL_2;
    return setting && configurable ? setting->number : kFillSeconds[headStep - GSN_EARLY_ACTIVE_SKILL_1];
}
}  // namespace

GuideDisplay FightSceneView::GetGuideUI(GuideStep step) {
    if (const Line* line = std::ranges::find(kLines, step, &Line::step); line != std::end(kLines)) {
        // The regent's name comes from the message table, while every other speaker's is looked up
        // by hero id.
        return {NewbieGuideUI::Create(
            step, {.speaker = line->speaker == kNewbieLeadHero ? WuKong : Enemy,
                   .name = line->speaker == kRegent ? GetMSG(kRegentName) : Hero::GetHeroName(line->speaker),
                   .image = PortraitOf(line->speaker),
                   .text = GetMSG(line->text)})};
    }
    if (step == GSN_EARLY_FIGHT_START_NEXT_WAVE) {
        SetGuidePoint(step, CenterOf(FightTag::kGo));
        return PointAt(step, kGoOn);
    }

    // The guide keeps to the sky, so that the heads stay in sight.
    constexpr Vec2 kAboveTheField{20, 360};
    GuideDialogue dialogue{.speaker = XianZi, .text = GetMSG(kTouchTheHead), .speakerPoint = kAboveTheField};
    if (IsHeadStep(step)) {
        // The step's distance from the first one is the number of the fill, which HeadOfFill turns
        // into a head. Step GSN_EARLY_ACTIVE_SKILL_3 is fill 2, whichever head that lights.
        const size_t head = HeadOfFill(step - GSN_EARLY_ACTIVE_SKILL_1);
        // The point must be stored before the dialogue reads it back below, or the guide would
        // point to an earlier place.
        if (m_heads[head]) SetGuidePoint(step, m_heads[head]->GetHeadCenter());
        if (m_ownViews[head]) dialogue.image = PortraitOf(m_ownViews[head]->getMoveData().getMoveObjID());
        // The text follows the head and not the order of the fills: head 3 uses message 10357 + 3
        // = 10360 even if it lights up first.
        dialogue.text = GetMSG(kFirstHeadText + static_cast<uint32_t>(head));
    }
    dialogue.guidePoint = GetGuideStepObj()->GetGuidePoint(step);
    NewbieGuideUI* ui = NewbieGuideUI::Create(step, std::move(dialogue));
    if (IsHeadStep(step)) return {ui};
    // In the first stage the fight goes on, and the touch on the head is the player's own.
    if (ui) ui->EnableTouchHandle(false);
    return {.dialogue = ui, .touchEnabled = false};
}

bool FightSceneView::ExecuteGuideStepOperation(GuideStep step) {
    // The field freezes while the guide waits for the touch, and OnGuideStepFinished sets it going
    // again when the head step ends.
    if (IsHeadStep(step)) StopAllAni();
    return false;
}

void FightSceneView::OnGuideStepFinished(GuideStep step) {
    // This line ends the first wave, so the battle moves on and neither the animations nor the
    // fill timer are handled here.
    if (step == GSN_EARLY_WUKONG_SAY) return MoveOn();
    // The guided casts begin after this dialogue, so the fills are counted from zero again.
    if (step == GSN_EARLY_ENEMY_DIALOGUE_BEFORE_BATTLE) m_angerFills = 0;
    if (step == GSN_EARLY_ENEMY_DIALOGUE_BEFORE_BATTLE || IsHeadStep(step) ||
        step == GSN_EARLY_BATTLE2_RULAI_SAY_ONCEMORE) {
        ResumeAllAni();
    }
    // Finishing a step arms the timer only if a head step follows. After GSN_EARLY_ACTIVE_SKILL_1
    // it is set to 1.3 s, and after GSN_EARLY_ACTIVE_SKILL_5 it stays unset.
    if (const auto next = static_cast<GuideStep>(step + 1); IsHeadStep(next)) m_nextAngerFill = SecondsBefore(next);
}

void FightSceneView::UpdateFirstNewbieBattle(float dt) {
    if (m_loadingReleaseTime > 0) {
        m_loadingReleaseTime -= dt;
        if (LoadingView* loading = GuiMgr::Find<LoadingView>()) loading->DisableCloseDelay();
    }
    // An empty timer means that no fill is due, and once every head has had its turn the counter
    // blocks further ones.
    if (!m_nextAngerFill || m_angerFills >= kTeamSize) return;
    *m_nextAngerFill -= dt;
    if (*m_nextAngerFill > 0) return;
    // Cleared so that each fill happens once; the next one is armed when the guide finishes the
    // current step.
    m_nextAngerFill.reset();
    // The counter is raised after its value has been used, so the step below subtracts one again:
    // the first fill uses 0, leaves 1 and activates GSN_EARLY_ACTIVE_SKILL_1.
    MoveObject* unit = Scene::singleton()->GetFightingHeroByIndex(eCampType::Own, HeadOfFill(m_angerFills++));
    if (unit->IsAlive() && unit->getCurAnger() != kFullAnger) {
        // A full bar makes the unit's head glow, and the head then activates the guide's step
        // itself.
        unit->ChangeAnger(eOPERATE::Set, kFullAnger);
    } else {
        // No head will light up to start the step, and the guide must not wait for ever.
        NewbieGuide::singleton()->SetStepActive(static_cast<GuideStep>(GSN_EARLY_ACTIVE_SKILL_1 + m_angerFills - 1),
                                                true);
    }
}

void FightSceneView::LeaveFirstNewbieBattle() {
    // The battle's screen is closed before the comic starts, and nothing after this call uses a
    // member of the view.
    CloseFightSceneView();
    if (HomePageView* home = GuiMgr::Find<HomePageView>()) home->playComic2();
}
