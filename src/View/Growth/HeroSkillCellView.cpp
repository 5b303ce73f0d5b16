/*
 * Shows one skill slot of a hero and asks the server to upgrade it. InitView picks the open or the
 * locked form, and both go through ShowSkill, which first clears what the row held before. m_hero
 * is set only for an open skill and so decides whether the add button acts, while m_skill decides
 * whether there is anything to describe. An upgrade request leaves the shown level and cost as
 * they are until the row is filled again.
 */
#include "View/Growth/HeroSkillCellView.h"

#include "Actions/Actions.h"
#include "Common/Msg.h"
#include "Controller/SoundMgr.h"
#include "Data/ParserManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/GrowthReplies.h"
#include "Model/Protocol/GrowthRules.h"
#include "Model/Requests/PackSend.h"
#include "Services/Files.h"
#include "View/Growth/SkillTexts.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/Money.h"
#include "View/Widgets/TimeLostView.h"
#include "View/Widgets/TipsView.h"

namespace {
enum Tag {
    kBack = 1,
    kNote = 2,
    kSkillPanel = 11,
    kAddButton = 12,
    kIcon = 13,
    kName = 14,
    kCondition = 15,
    kUpgradeParts = 16,
    kNoteText = 20,
    kLevel = 21,
    kCost = 22,
};

enum Text : uint32_t {
    kOpensAtQuality2 = 10111,
    kOpensAtQuality4 = 10112,
    kOpensAtQuality8 = 10113,
    kNoSkillPoints = 10116,
    kAtHeroLevel = 10533,
    kHeroLevelTooLow = 10560,
};

constexpr float kNoteSeconds = 1;
constexpr Vec2 kNoteStart{200, 23};
constexpr Vec2 kNoteEnd{200, 62};

// Falls back to a stock icon when the skill's own picture is not among the files.
std::string IconOf(const _tagRES_HERO_SKILL& skill) {
    const std::string name = StringWithFormat("skill_%d.png", skill.icon);
    return Files::instance().exists(name) ? name : "skill_20100001.png";
}

std::string ConditionText(eHERO_QUALITY quality) {
    switch (quality) {
    case 2: return GetMSG(kOpensAtQuality2);
    case 4: return GetMSG(kOpensAtQuality4);
    case 8: return GetMSG(kOpensAtQuality8);
    default: return {};
    }
}

// A skill's description over its values, as tall as they need.
class SkillTipView : public Screen<SkillTipView> {
public:
    SkillTipView() : Screen({.name = "SkillTipView"}) {}

    // The texts are set before the layout, which reads the label heights. Labels stack upwards
    // from the bottom margin: values 40 high and a description 60 high sit at 18 and 68, and the
    // tip becomes 146 high. An empty label takes no room.
    void InitView(std::string description, const std::vector<std::string>& lines) {
        std::string values;
        for (const std::string& line : lines) values += (values.empty() ? "" : "\n") + line;
        SetText(kDescription, std::move(description));
        SetText(kValues, values);

        float top = kMargin;
        for (const int tag : {kValues, kDescription}) {
            Label& label = Get<Label>(tag);
            if (label.getText().empty()) continue;
            label.setPositionY(top);
            top += label.getSize().height + kGap;
        }
        SetSize({getContentSize().width, top - kGap + kMargin});
    }

private:
    enum TipTag { kDescription = 1, kValues = 2 };
    static constexpr float kMargin = 18;
    static constexpr float kGap = 10;
};
}  // namespace

bool HeroSkillCellView::ShowSkill(uint32_t heroId, size_t slot) {
    // Cleared before anything can return, so a reused row cannot upgrade the hero it showed
    // earlier.
    m_hero = nullptr;
    m_slot = slot;
    // The slot is checked before the lookup; one out of range gives ID 0.
    const uint32_t skillId = slot < kSkillSlots ? Hero::GetSkillTypeCode(heroId, slot) : 0;
    m_skill = ParserManager::singleton()->Get_RES_HERO_SKILL_Data(skillId);
    HideTips();
    EnableWidgt(kBack, m_skill);
    if (!m_skill) return false;
    SetPicture(kIcon, IconOf(*m_skill));
    SetText(kName, m_skill->name);
    return true;
}

void HeroSkillCellView::InitView(Hero& hero, size_t slot) {
    if (!hero.GetSkillOpenState(slot)) return InitUnActiveView(hero.GetID(), slot);
    if (!ShowSkill(hero.GetID(), slot)) return;
    // Must follow ShowSkill, which clears m_hero, and precede InitActiveView, which reads it.
    m_hero = &hero;
    InitActiveView();
}

void HeroSkillCellView::InitUnActiveView(uint32_t heroId, size_t slot) {
    if (!ShowSkill(heroId, slot)) return;
    Get(kIcon).setGrey(true);
    EnableWidgt(kUpgradeParts, false);
    SetText(kCondition, ConditionText(Hero::GetSkillOpenCondition(slot)));
    // A skill that comes with the hero has no condition under its name: the name alone is centred.
    if (Get<Label>(kCondition).getText().empty()) Get(kName).setPositionY(Get(kBack).getSize().height / 2);
}

void HeroSkillCellView::InitActiveView() {
    const bool upgradable = Player::singleton()->GetRoleLevel() >= kSkillUpgradeRoleLevel;
    const uint32_t level = m_hero->GetSkillLevel(m_slot);
    // Until the role may upgrade skills the icon is grey, except in the anger slot, which keeps
    // its colour once open.
    Get(kIcon).setGrey(!upgradable && m_slot != kAngerSkillSlot);
    EnableWidgt(kUpgradeParts, upgradable);
    SetText(kCondition, "");
    SetText(kLevel, StringWithFormat("Lv. %d", level));
    SetNumber(kCost, CostCount());

    // A skill must stay more than its slot's lag below the hero. With a lag of, say, 3 and a hero
    // at 20, level 16 can be raised and 17 cannot. The button still takes taps, so that
    // OnEventAddSkillUp can give the reason.
    const bool forbidden = level + kSkillLevelLag[m_slot] >= m_hero->GetLevel();
    Get<Button>(kAddButton).setPicture(forbidden ? "n_bt_forbidden.png" : "skill_add.png");
    Get<Button>(kAddButton).setPressedPicture(forbidden ? "n_bt_forbidden_pressed.png" : "skill_add_pressed.png");
}

uint32_t HeroSkillCellView::CostCount() const {
    return m_hero ? SkillUpgradeCost(m_slot, m_hero->GetSkillLevel(m_slot)) : 0;
}

Vec2 HeroSkillCellView::GetAddButtonCenter() const {
    return CenterOf(kAddButton);
}

void HeroSkillCellView::touchEvent(Widget* sender, TouchPhase phase) {
    // Moving the finger keeps the tip open; a new touch or the end of one closes it.
    if (phase != TouchPhase::Moved) CloseTips();
    if (phase == TouchPhase::Began && sender->getTag() == kSkillPanel) OnEventTips();
    GameUILayer::touchEvent(sender, phase);
}

void HeroSkillCellView::OnTap(int tag) {
    if (tag == kAddButton && m_hero) OnEventAddSkillUp();
}

void HeroSkillCellView::onExit() {
    // The row can go away while its icon is still held, so the tip is closed here too.
    CloseTips();
    GameUILayer::onExit();
}

// The order of the checks picks the message. With a lag of 3 and a hero at 20, skill level 20
// reports the hero's level as reached, while 17 to 19 report that the hero is too low. A hero
// below the lag itself, or a skill at the role's limit, ends the tap without a message. Points and
// silver are checked last.
void HeroSkillCellView::OnEventAddSkillUp() {
    const Player* player = Player::singleton();
    const uint32_t level = m_hero->GetSkillLevel(m_slot);
    const uint32_t heroLevel = m_hero->GetLevel();
    const uint32_t lag = kSkillLevelLag[m_slot];
    if (level >= heroLevel) return ShowTip(kAtHeroLevel);
    if (heroLevel < lag) return;
    if (level + lag >= heroLevel) return ShowTip(kHeroLevelTooLow);
    if (player->getResPlayer() && level == player->getResPlayer()->heroLevelLimit) return;
    if (player->GetOtherState(eOTHERSTATE_TYPE::SkillPoints) == 0) return ShowTip(kNoSkillPoints);
    if (!CanPayOrPrompt({CostCount(), ItemId::kSilver})) return;

    if (m_onUpgrading) m_onUpgrading();
    SoundMgr::singleton()->playEffect("ui_skill_upgrade.mp3");
    TimeLostView::OpenTimeLostView({MSG_CG_HERO_SKILLUPGRADE_ERO::kKey});
    PackSend::singleton()->SendRequestSkillUpgrade(m_hero, m_slot);
}

void HeroSkillCellView::OnEventTips() {
    SkillTipView* tip = m_skill ? SkillTipView::CreateGameUILayer() : nullptr;
    if (!tip) return;
    // A locked row has no skill level to compute values from, so its tip holds the description
    // alone.
    tip->InitView(m_skill->description, m_hero ? SkillValueLines(*m_skill, m_slot, m_hero->GetSkillLevel(m_slot))
                                               : std::vector<std::string>());
    m_tip = FloatTipBeside(*this, tip);
}

void HeroSkillCellView::CloseTips() {
    if (m_tip) m_tip->removeFromParent();
}

// Builds one sequence in which each note sets its text, returns to the start and rises for a
// second; two notes take two seconds. The text is captured by value because the steps run after
// the loop has ended.
void HeroSkillCellView::ShowTips() {
    HideTips();
    if (!m_skill) return;
    std::vector<Action*> steps;
    for (const std::string& note : SkillGrowthNotes(*m_skill)) {
        steps.push_back(act::call([this, note] {
            SetText(kNoteText, note);
            Get(kNote).setPosition(kNoteStart);
            SetWidgetVisible(kNote, true);
        }));
        steps.push_back(act::moveTo(kNoteSeconds, kNoteEnd));
    }
    steps.push_back(act::hide());
    Get(kNote).runAction(act::sequence(std::move(steps)));
}

void HeroSkillCellView::HideTips() {
    // Stopped before hiding, or a pending step would make the note visible again.
    Get(kNote).stopAllActions();
    SetWidgetVisible(kNote, false);
}
