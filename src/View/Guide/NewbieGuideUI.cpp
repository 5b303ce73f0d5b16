/*
 * Shows one guide step's dialogue and reports when the player is done with it. The step and its
 * dialogue are stored before the view enters the scene; onEnter then reveals those of the panels
 * hidden by init that the mode calls for. The speaker's panel is filled first, then the text box
 * or the guide area is placed. A tap or the timer ends in Finish, which hands the stored step to
 * NewbieGuide.
 */
#include "View/Guide/NewbieGuideUI.h"

#include "Data/GetMSG.h"
#include "View/Framework/GuiMgr.h"
#include "View/Framework/Layering.h"
#include "View/GameView.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Login/LoadingView.h"
#include "View/Widgets/LightObjectView.h"

namespace {
enum Tag {
    kRoot = 0,
    kGuideArea = 2,
    kTextBox = 3,
    kTextBoxImage = 31,
    kTextBoxText = 32,
    kHeroPanel = 1,
    kHeroText = 11,
    kHeroPortrait = 12,
    kHeroName = 13,
    kGuidePanel = 4,
    kGuideText = 41,
    kGuidePortrait = 42,
    kEnemyPanel = 5,
    kEnemyPortrait = 51,
    kEnemyName = 52,
    kEnemyText = 53,
};

struct SpeakerTags {
    eGUIDEUI_ROLE_DIALOGUE_TYPE speaker;
    Tag panel, portrait, text;
    std::optional<Tag> name;
};

constexpr SpeakerTags kSpeakers[] = {
    {eGUIDEUI_ROLE_DIALOGUE_TYPE::WuKong, kHeroPanel, kHeroPortrait, kHeroText, kHeroName},
    {eGUIDEUI_ROLE_DIALOGUE_TYPE::Enemy, kEnemyPanel, kEnemyPortrait, kEnemyText, kEnemyName},
    {eGUIDEUI_ROLE_DIALOGUE_TYPE::XianZi, kGuidePanel, kGuidePortrait, kGuideText, std::nullopt},
};

constexpr float kFirstStageLift = 150;
// Half the side of the square kept clear round the pointer: a guide point at (500, 300) claims x
// 430 to 570 and y 230 to 370.
constexpr float kPointerRoom = 70;
}  // namespace

NewbieGuideUI* NewbieGuideUI::Create(GuideStep step, GuideDialogue dialogue) {
    NewbieGuideUI* view = CreateGameUILayer();
    if (view) view->SetGuideParam(step, std::move(dialogue));
    return view;
}

NewbieGuideUI* NewbieGuideUI::Pointing(GuideStep step, std::optional<Vec2> point, uint32_t message) {
    if (message == 0) return Create(step, {.guidePoint = point});
    return Create(step, {.speaker = eGUIDEUI_ROLE_DIALOGUE_TYPE::XianZi, .text = GetMSG(message), .guidePoint = point});
}

bool NewbieGuideUI::init() {
    for (const Tag panel : {kTextBox, kHeroPanel, kGuidePanel, kEnemyPanel, kGuideArea}) SetWidgetVisible(panel, false);
    setTouchGroupPriorityValue(kTouchGuideDialogue);
    return true;
}

void NewbieGuideUI::SetGuideParam(GuideStep step, GuideDialogue dialogue) {
    m_step = step;
    m_dialogue = std::move(dialogue);
}

void NewbieGuideUI::SetShowPeriod(float seconds) {
    m_timed = true;
    scheduleOnce("period", seconds, [this] { Finish(); });
}

void NewbieGuideUI::EnableTouchHandle(bool enabled) {
    SetRootTouchEnabled(enabled);
    Get(kGuideArea).setTouchEnabled(enabled);
}

void NewbieGuideUI::onEnter() {
    GameUILayer::onEnter();
    if (m_dialogue.mode == eGUIDEUI_MODE::Speaker) SetGuideRoleInfo();
    SetUI();
}

void NewbieGuideUI::SetGuideRoleInfo() {
    // Speaker None has no row, so the search stops at the table's end and no panel is shown; SetUI
    // still marks the guide point.
    const auto* tags = std::ranges::find(kSpeakers, m_dialogue.speaker, &SpeakerTags::speaker);
    if (tags == std::end(kSpeakers)) return;
    SetWidgetVisible(tags->panel, true);
    if (!m_dialogue.image.empty()) SetPicture(tags->portrait, m_dialogue.image);
    if (!m_dialogue.text.empty()) SetText(tags->text, m_dialogue.text);
    if (!m_dialogue.name.empty() && tags->name) SetText(*tags->name, m_dialogue.name);
    Widget& panel = Get(tags->panel);
    // The lift comes before PlaceGuide, whose overlap test reads the panel's box as it then
    // stands. A given speakerPoint replaces the lifted position.
    if (m_step == GSN_EARLY_FIGHT_START_FIRST_STAGE) panel.setPositionY(panel.getPosition().y + kFirstStageLift);
    if (tags->panel == kGuidePanel) PlaceGuide();
}

void NewbieGuideUI::PlaceGuide() {
    Widget& panel = Get(kGuidePanel);
    bool mirror = m_dialogue.speakerPoint && m_dialogue.mirror;
    if (m_dialogue.speakerPoint) {
        panel.setPosition(*m_dialogue.speakerPoint);
    } else if (m_dialogue.guidePoint) {
        const Rect pointer(*m_dialogue.guidePoint - Vec2{kPointerRoom, kPointerRoom},
                           {2 * kPointerRoom, 2 * kPointerRoom});
        // Without a speakerPoint the panel moves only if its box meets the pointer's square. It
        // then goes to the mirrored x: in a view 1000 wide, a panel at x 200 goes to 800.
        mirror = panel.getWorldBox().intersects(pointer);
        if (mirror) panel.setPositionX(getContentSize().width - panel.getPosition().x);
    }
    if (!mirror) return;
    panel.setScaleX(-1);
    // The text sits inside the flipped panel, so a second flip cancels the first and keeps it
    // readable.
    Get(kGuideText).setScaleX(-1);
}

void NewbieGuideUI::SetUI() {
    if (m_dialogue.mode == eGUIDEUI_MODE::TextBox) {
        SetWidgetVisible(kTextBox, true);
        SetPicture(kTextBoxImage, m_dialogue.image);
        SetText(kTextBoxText, m_dialogue.text);
        return;
    }
    if (!m_dialogue.guidePoint) return;
    const Vec2 point = getRootPanel()->toLocal(*m_dialogue.guidePoint);
    Widget& area = Get(kGuideArea);
    area.setVisible(true);
    // Half the area's size is taken off to centre it on the point: an area of 100 by 80 for the
    // point (500, 300) is placed at (450, 260).
    area.setPosition(point - area.getSize().center());
    if (m_dialogue.mode == eGUIDEUI_MODE::Speaker)
        LightObjectView::Decorate(SpecialEffect::GuidePointer, getRootPanel(), point);
}

void NewbieGuideUI::OnTap(int tag) {
    // The loading screen would swallow the tap that the step passes on, and the guide would stall.
    if (GuiMgr::Find<LoadingView>()) return;
    if (!m_timed && (tag == kGuideArea || (tag == kRoot && !m_dialogue.guidePoint))) Finish();
}

void NewbieGuideUI::Finish() const {
    NewbieGuide::singleton()->FinishCurrentGuideStep(m_step);
}
