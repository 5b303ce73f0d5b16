// What the hero detail screen shows. Its requests and their effects are in HeroDetailedViewGrowth.cpp.
#include "View/Hero/HeroDetailedView.h"

#include "Common/Msg.h"
#include "Controller/SoundMgr.h"
#include "Data/ParserManager.h"
#include "Model/Hero/HeroAdvanceMgr.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Arithmetic.h"
#include "View/Framework/GuiMgr.h"
#include "View/Growth/HeroSkillListView.h"
#include "View/Growth/HeroWuXingView.h"
#include "View/Growth/HeroXianYuanView.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Hero/EquipmentView.h"
#include "View/Hero/HeroDesView.h"
#include "View/Hero/HeroDetailedTags.h"
#include "View/Hero/HeroDisplay.h"
#include "View/Hero/HeroEquipListView.h"
#include "View/Hero/HeroListView.h"
#include "View/Hero/HeroTableView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/ItemView.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/StarLevelView.h"
#include "View/Widgets/Tabs.h"

using namespace HeroDetailedTags;

namespace {
enum Text : uint32_t {
    kNoPicture = 10134,
    kGuideTapSlot = 10350,
    kGuideClose = 10352,
    kGuideAdvance = 10379,
    kGuideAddStar = 10380,
    kElementsLocked = 11135,
};

// In the order of the side panels, from the first after none.
constexpr Tab kSideTabs[] = {{kDescriptionTab, kDescriptionOpen},
                             {kSkillsTab, kSkillsOpen},
                             {kBondsTab, kBondsOpen},
                             {kEquipListTab, kEquipListOpen}};

// The glow on a button that may be used, made in code.
enum NodeTag { kGlow = 100001 };

// By quality, from 1.
constexpr int kNamePlates[] = {10341, 10342,  10343,  10344,  10345,  10346,  10347, 10348,
                               10349, 103410, 103411, 103412, 103413, 103414, 103415};

// The picture's tag is the slot's tag with a 1 appended: slot 2 gives (1010 + 2) * 10 + 1 = 10121.
constexpr int SlotStateTag(int slot) {
    return (kFirstSlot + slot) * 10 + 1;
}

// File names of the two pictures laid over a slot; an empty name stands for no picture.
struct SlotLook {
    const char* state;
    const char* plus;
};

// The yellow plus marks an item that is owned or can be made but not worn yet, the green one an
// item that can be worn now. Statuses not named here get the "no equipment" picture without a
// plus.
SlotLook LookOf(eEQUIP_STATUS status) {
    using enum eEQUIP_STATUS;
    switch (status) {
    case Worn: return {"", ""};
    case Wearable: return {"n_icon_equip.png", "n_icon_add_equip_green.png"};
    case OwnedLevelLow: return {"n_icon_lvl_limint.png", "n_icon_add_equip_yellow.png"};
    case MakeableLevelLow:
    case Makeable: return {"n_icon_synthesis.png", "n_icon_add_equip_yellow.png"};
    default: return {"n_icon_no_equip.png", ""};
    }
}

// A pose without a voice plays silently.
struct Pose {
    const char* action;
    std::optional<HeroVoice> voice = {};
};
constexpr Pose kPoses[] = {
    {"run", HeroVoice::Run},      {"attack1"}, {"attack2"}, {"attack2_1"}, {"attack3", HeroVoice::Skill},
    {"victory", HeroVoice::Ready}};
size_t nextPose = 0;  // shared by all heroes

constexpr float kFigureScale = 1.5F;
constexpr float kFigureY = 62;
constexpr Vec2 kStarsPosition{40, 8};
constexpr float kRedPointSeconds = 0.1F;
constexpr const char* kStandTimer = "stand";
}  // namespace

HeroDetailedView::HeroDetailedView()
    : Screen({.name = "HeroDetailedView",
              .type = eUITYPE::HeroDetailed,
              .guideLimit = true,
              .unique = true,
              .z = kZPopup}) {}

HeroDetailedView::~HeroDetailedView() = default;

void HeroDetailedView::InitView(Hero& hero, HeroListView& list) {
    m_list = &list;
    const std::vector<uint32_t>& listed = list.getHeroTable()->GetHeroIds();
    // Copies the ids up to the first 0, or all of them if there is none: {5, 9, 0, 12} becomes {5,
    // 9}. Being a copy, it keeps its order even if the list changes while this screen is open.
    m_heroIds.assign(listed.begin(), std::ranges::find(listed, 0u));
    // Has to come before the side panel is opened, which is filled from m_hero.
    setHeroDetaile(&hero);
    // On a fresh screen no panel is open, so the toggle opens this one. A call while the
    // description is showing would close it.
    ToggleSidePanel(SidePanel::Description);
}

bool HeroDetailedView::init() {
    // setHeroDetaile uses the stars without a check, so init reports failure when they could not
    // be made.
    m_stars = StarLevelView_1::AddHeroStarLevelView(&Get(kStage), kStarsPosition, 0);
    schedule("red point", kRedPointSeconds, [this](float) { updateRedPoint(); });
    return m_stars;
}

void HeroDetailedView::OpenEquipmentView(uint32_t itemId, uint32_t heroId, eEQUIP_POS_INDEX slot,
                                         eEQUIP_STATUS status) {
    GuiMgr::OpenOn<EquipmentView>(*this, [&](EquipmentView& view) { view.InitView(itemId, heroId, slot, status); });
}

eEQUIP_STATUS HeroDetailedView::getEquipmentStatus(eEQUIP_POS_INDEX slot) const {
    // What the hero wears decides first; the slot's own status is asked for only when it is empty.
    return m_hero->GetItemEquiped(slot) != 0 ? eEQUIP_STATUS::Worn : m_hero->GetItemPosStatus(slot);
}

// Switches the whole screen to a hero, including the parts that ShowValues leaves alone: stars,
// career, arrows and figure. m_hero must be set first, as everything called below reads it. The
// stars change here without their effect.
void HeroDetailedView::setHeroDetaile(Hero* hero) {
    m_hero = hero;
    m_stars->SetStarLevel(hero->GetStarLevel());
    const auto* affinity = ParserManager::singleton()->Get_RES_WUXING_HERO_Data(hero->GetID());
    if (const auto* element =
            affinity ? ParserManager::singleton()->Get_RES_WUXING_TYPE_Data(affinity->element) : nullptr) {
        Get<Button>(kElementButton).setPicture(element->buttonImage.c_str());
        Get<Button>(kElementButton).setPressedPicture(element->pressedButtonImage.c_str());
    }
    SetPicture(kCareer, Hero::GetHeroMainPropertyTypeIcon(hero->GetID()));
    SetWidgetVisible(kPreviousButton, Neighbour(-1));
    SetWidgetVisible(kNextButton, Neighbour(1));
    setHeroSkeleton();
    ShowValues();
    updateRedPoint();
    FillSidePanel();
}

// The part that can be refreshed for the same hero without restarting its figure. The stars are
// left out on purpose of UpdateDataAfterEvolution, which finds a new star by comparing the number
// on screen with the hero's; setting them here would make the two equal and lose the effect.
void HeroDetailedView::ShowValues() {
    setHeroNameAndQuality();
    SetNumber(kLevel, m_hero->GetLevel());
    SetNumber(kFightPower, m_hero->GetFightPower());
    SetText(kExp, StringWithFormat("%d/%d", m_hero->GetExp(), m_hero->GetMaxExp()));
    SetAddStarProgress();
    setEquipWidgets();
    OnUpdateEvolutionBtnEffect();
}

void HeroDetailedView::UpdateHeroData() {
    ShowValues();
    // The skills and bonds panels are not refilled here; they keep what they show until the hero
    // is switched or the panel is opened again.
    if (m_sidePanelKind == SidePanel::Description || m_sidePanelKind == SidePanel::EquipList) FillSidePanel();
    if (HeroAdvanceMgr::CanAdvance(*m_hero)) NewbieGuide::singleton()->SetStepActive(GSN_HERO_ADVANCE_EXECUTE, true);
}

void HeroDetailedView::UpdateDataAfterEvolution() {
    // Without a new star nothing is played, so repeated calls are harmless to the display.
    if (m_stars->getStarNum() == m_hero->GetStarLevel()) return;
    m_stars->SetStarLevel(m_hero->GetStarLevel());
    m_stars->ShowEffect();
}

void HeroDetailedView::OnBackFromBattle() {
    // The same hero is set again to redraw everything that the battle could have changed.
    setHeroDetaile(m_hero);
    EquipmentView* equipment = GuiMgr::Find<EquipmentView>();
    // An open equipment window gets the slot's status as it is now, since new items may have
    // changed it. A preview is left as it is.
    if (equipment && equipment->getStatus() != eEQUIP_STATUS::Preview)
        equipment->refresh(getEquipmentStatus(equipment->getIndex()));
}

void HeroDetailedView::setHeroNameAndQuality() {
    ShowNameAndAdvance(Get<Label>(kName), Get<Label>(kAdvanceStep), m_hero->GetID(), m_hero->GetQuality());
    // One plate at most is visible: quality 3 enables index 2, which is tag 10343. A quality of 0
    // or above 15 shows none.
    for (size_t i = 0; i < std::size(kNamePlates); ++i) EnableWidgt(kNamePlates[i], i + 1 == m_hero->GetQuality());
}

void HeroDetailedView::SetAddStarProgress() {
    const bool atTop = m_hero->GetStarLevel() >= kMaxStarLevel;
    const uint32_t owned = m_hero->GetSoulNum();
    // The price is that of the next star, so a hero with 3 stars asks for the price of 4. At the
    // top there is no next star: the lookup is skipped, and the text and the bright look of the
    // sources button are turned off.
    const uint32_t needed = atTop ? 0 : Hero::GetSoulNumToAddStar(m_hero->GetStarLevel() + 1u);
    Get<ProgressBar>(kSoulBar).setPercent(static_cast<int>(SoulPercent(owned, needed)));
    EnableWidgt(kSoulText, !atTop);
    SetText(kSoulText, StringWithFormat("%d/%d", owned, needed));
    Get(kSoulSourcesButton).setBright(!atTop);
}

void HeroDetailedView::setHeroSkeleton() {
    // The timer's callback plays "stand" on whatever m_skeleton holds then. Left running, it would
    // cut into the new figure's pose, or use a null pointer if the new figure could not be made.
    unschedule(kStandTimer);
    if (m_skeleton) m_skeleton->removeFromParent();
    m_skeleton = Get(kStage).addNode(SkeletonView::CreateArmature(m_hero->GetID(), "stand"));
    // Without a figure the screen goes on working: taps on the stage and PlayPose check for it.
    if (!m_skeleton) return;
    // The figure's own scale is in fixed point, so one equal to kFixedPointOne results in 1.5.
    m_skeleton->setScale(kFigureScale * static_cast<float>(m_skeleton->getSkeletonData()->scale) / kFixedPointOne);
    m_skeleton->SetClr(m_skeleton->getSkeletonData()->tint);
    m_skeleton->setPosition({Get(kStage).getSize().width / 2, kFigureY});
}

void HeroDetailedView::setEquipWidgets() {
    for (eEQUIP_POS_INDEX slot = 0; slot < kEquipSlots; ++slot) ShowSlot(slot);
    // The advance glow is renewed together with the slots, so that both reflect the same state of
    // the hero.
    ShowGlow(kAdvanceButton, HeroAdvanceMgr::CanAdvance(*m_hero));
}

// Draws a slot from the item meant for it, whether worn or not. An item that isn't worn appears
// grey, and the star level is set only for a worn one.
void HeroDetailedView::ShowSlot(eEQUIP_POS_INDEX slot) {
    const auto place = static_cast<int>(slot);
    const uint32_t itemId = m_hero->GetItemCanEquip(slot);
    const eEQUIP_STATUS status = getEquipmentStatus(slot);
    const bool worn = status == eEQUIP_STATUS::Worn;

    Widget& button = Get(kFirstSlot + place);
    ItemView& icon = ItemView::In(button);
    icon.InitView(itemId);
    icon.setGrey(!worn);
    if (worn) icon.SetStarLev(m_hero->GetItemLvl(slot));

    // A slot with no item meant for it borrows the look of a worn one, whose two names are empty,
    // so neither picture suggests that something is missing.
    const SlotLook look = LookOf(itemId != 0 ? status : eEQUIP_STATUS::Worn);
    SetPicture(SlotStateTag(place), look.state);
    SetPicture(kFirstSlotPlus + place, look.plus);
    SetWidgetVisible(kFirstSlotGlow + place, status == eEQUIP_STATUS::Wearable);
}

// The tag lets the glow be found again: a repeated call with shown set adds no second glow, and a
// call without it removes the one that is there.
void HeroDetailedView::ShowGlow(int buttonTag, bool shown) const {
    Widget& button = Get(buttonTag);
    if (!shown) return button.removeNodeByTag(kGlow);
    if (button.getNodeByTag(kGlow)) return;
    if (Node* glow = LightObjectView::Decorate(SpecialEffect::AdvanceButtonGlow, &button, {})) glow->setTag(kGlow);
}

void HeroDetailedView::updateRedPoint() {
    // The timer from init may fire before InitView has set a hero, hence the check for null.
    SetWidgetVisible(kSkillRedPoint, m_hero && HasSkillToUpgrade(*m_hero));
}

void HeroDetailedView::OnTap(int tag) {
    // Slots are handled ahead of the switch because they form a range: tag 1012 becomes slot 2.
    if (tag >= kFirstSlot && tag < kFirstSlot + int{kEquipSlots}) return OnEventEquipBtnClicked(tag - kFirstSlot);
    switch (tag) {
    case kAdvanceButton: OnEventAdvanceBtnClicked(); break;
    case kStarButton: OnEventEvolutionBtnClicked(); break;
    case kSoulSourcesButton: OnEventCollectBtnClicked(); break;
    case kElementButton: OnEventWuXingBtnClicked(); break;
    case kStage: OnEvent_AniChanged(); break;
    case kPreviousButton: ShowNeighbour(-1); break;
    case kNextButton: ShowNeighbour(1); break;
    case kPictureTab: ShowTip(kNoPicture); break;
    case kDescriptionTab: ToggleSidePanel(SidePanel::Description); break;
    case kSkillsTab: ToggleSidePanel(SidePanel::Skills); break;
    case kBondsTab: ToggleSidePanel(SidePanel::Bonds); break;
    case kEquipListTab: ToggleSidePanel(SidePanel::EquipList); break;
    case kCloseButton:
    case kBackArea: OnEventCloseBtnClicked(); break;
    }
}

void HeroDetailedView::OnEventCloseBtnClicked() {
    GuiMgr::Close<HeroDetailedView>();
    if (m_list) m_list->UpdateSelectedHero();
}

// Gives null past either end of the list, for a hero that isn't in it, or when the player doesn't
// hold the neighbour. With {5, 9, 12} and 9 shown, -1 leads to index 0 and hero 5; from 5 it leads
// to index -1 and null. The arithmetic is signed so that -1 can be tested. setHeroDetaile uses the
// same result to show or hide the arrows.
Hero* HeroDetailedView::Neighbour(int direction) const {
    const auto shown = std::ranges::find(m_heroIds, m_hero->GetID());
    const auto index = shown - m_heroIds.begin() + direction;
    if (shown == m_heroIds.end() || index < 0 || index >= std::ssize(m_heroIds)) return nullptr;
    return Player::singleton()->GetHeroInfoFormHeroListByID(m_heroIds[index]);
}

void HeroDetailedView::ShowNeighbour(int direction) {
    Hero* hero = Neighbour(direction);
    if (!hero) return;
    SoundMgr::singleton()->playEffect("ui_filter.mp3");
    setHeroDetaile(hero);
}

void HeroDetailedView::ToggleSidePanel(SidePanel kind) {
    if (m_sidePanel) m_sidePanel->removeFromParent();
    // Choosing the open kind again closes it. The kind must be set before MakeSidePanel, which
    // takes no argument and reads it.
    m_sidePanelKind = m_sidePanelKind == kind ? SidePanel::None : kind;
    m_sidePanel = Get(kSideHost).addNode(MakeSidePanel());
    // A panel that could not be made counts as closed, so its tab isn't shown as open and the next
    // tap tries again.
    if (!m_sidePanel) m_sidePanelKind = SidePanel::None;
    FillSidePanel();

    const auto shown = static_cast<size_t>(m_sidePanelKind);
    // None has value 0 and no tab, hence the shift by one: Skills is 2 and uses kSideTabs[1]. A
    // new kind needs its tab at the matching place.
    ShowOpenTab(*this, kSideTabs, shown == 0 ? 0 : kSideTabs[shown - 1].button);
}

GameUILayer* HeroDetailedView::MakeSidePanel() {
    switch (m_sidePanelKind) {
    case SidePanel::Description: return HeroDesView::CreateGameUILayer();
    case SidePanel::EquipList: return HeroEquipListView::CreateGameUILayer();
    case SidePanel::Skills: return HeroSkillListView::CreateGameUILayer();
    case SidePanel::Bonds: return HeroXianYuanView::CreateGameUILayer();
    default: return nullptr;
    }
}

// The panel's actual type picks the way to fill it. With no panel open every cast gives null and
// nothing happens, so callers need not check.
void HeroDetailedView::FillSidePanel() {
    GameUILayer* panel = m_sidePanel;
    if (auto* description = dynamic_cast<HeroDesView*>(panel)) description->InitView(*m_hero);
    if (auto* equipList = dynamic_cast<HeroEquipListView*>(panel)) equipList->InitView(*this, *m_hero);
    if (auto* skills = dynamic_cast<HeroSkillListView*>(panel)) skills->InitView(*m_hero);
    if (auto* bonds = dynamic_cast<HeroXianYuanView*>(panel)) bonds->InitView(*this, *m_hero);
}

HeroSkillListView* HeroDetailedView::getHeroSkillListView() const {
    return dynamic_cast<HeroSkillListView*>(m_sidePanel.get());
}

void HeroDetailedView::OnEventWuXingBtnClicked() {
    // The elements open only above the highest advance quality; up to and including it a tip is
    // shown instead.
    if (m_hero->GetQuality() <= kMaxAdvanceQuality) return ShowTip(kElementsLocked);
    if (HeroWuXingView* elements = addChild(HeroWuXingView::CreateGameUILayer())) elements->InitView(m_hero->GetID());
}

void HeroDetailedView::OnEvent_AniChanged() {
    // A pose under way isn't interrupted; only a standing or running figure takes the next one.
    if (!m_skeleton || (m_skeleton->getActionName() != "stand" && m_skeleton->getActionName() != "run")) return;
    // Goes through the poses at most once, passing over those that this figure lacks. If nextPose
    // is 3 and "attack2_1" is missing, "attack3" plays with its voice and nextPose becomes 5;
    // after "victory" it wraps to 0.
    for (size_t tried = 0; tried < std::size(kPoses); ++tried) {
        const Pose& pose = kPoses[std::exchange(nextPose, (nextPose + 1) % std::size(kPoses))];
        if (!m_skeleton->HasAction(pose.action)) continue;
        PlayPose(pose.action);
        if (pose.voice) SoundMgr::singleton()->playEffect(Hero::GetHeroVoiceName(m_hero->GetID(), *pose.voice));
        return;
    }
}

// Anything but running ends in standing.
void HeroDetailedView::PlayPose(std::string_view action) {
    // Running has no timer and goes on until another pose is chosen or the figure is replaced. An
    // action that fails to play sets no timer either.
    if (!m_skeleton || !m_skeleton->Play(action) || action == "run") return;
    scheduleOnce(kStandTimer, m_skeleton->GetRunningSequenceTime(action), [this] { m_skeleton->Play("stand"); });
}

void HeroDetailedView::OnOpen() {
    GameUILayer::OnOpen();
    NewbieGuide* guide = NewbieGuide::singleton();
    // Unlike the star step below, this one is activated on every opening while the guide stands at
    // it.
    if (guide->GetExecuteProgress() == GSN_EARLY_EQUIP_SELECT_EQUIP_SLOT)
        guide->SetStepActive(GSN_EARLY_EQUIP_SELECT_EQUIP_SLOT, true);
    // Back from a battle, a pop-up covers the button that the guide would point at.
    if (!std::exchange(m_wasOpen, true) && m_hero->CanAddStar()) guide->SetStepActive(GSN_HERO_ADDSTAR_EXECUTE, true);
}

void HeroDetailedView::SetNewbieGuidePoints() {
    eEQUIP_POS_INDEX slot = 0;
    while (slot < kEquipSlots && getEquipmentStatus(slot) != eEQUIP_STATUS::Wearable) ++slot;
    // If no slot is wearable, the search ends at kEquipSlots, and the remainder turns that into
    // slot 0, so the point still lies on a real slot.
    SetGuidePoint(GSN_EARLY_EQUIP_SELECT_EQUIP_SLOT, CenterOf(kFirstSlot + static_cast<int>(slot % kEquipSlots)));
    SetGuidePoint(GSN_EARLY_EQUIP_CLOSE_HERO_INFO, CenterOf(kCloseButton));
    SetGuidePoint(GSN_SKILL_CLICK_BUTTON, CenterOf(kSkillsTab));
    SetGuidePoint(GSN_HERO_ADVANCE_EXECUTE, CenterOf(kAdvanceButton));
    SetGuidePoint(GSN_HERO_ADDSTAR_EXECUTE, CenterOf(kStarButton));
}

GuideDisplay HeroDetailedView::GetGuideUI(GuideStep step) {
    switch (step) {
    case GSN_EARLY_EQUIP_SELECT_EQUIP_SLOT: return PointAt(step, kGuideTapSlot);
    case GSN_EARLY_EQUIP_CLOSE_HERO_INFO: return PointAt(step, kGuideClose);
    case GSN_HERO_ADVANCE_EXECUTE: return PointAt(step, kGuideAdvance);
    case GSN_HERO_ADDSTAR_EXECUTE: return PointAt(step, kGuideAddStar);
    // Other steps are pointed at without a message of their own.
    default: return PointAt(step);
    }
}

void HeroDetailedView::OnGuideStepFinished(GuideStep step) {
    // Finishing the closing step moves the guide on from here; for other steps nothing is done.
    if (step == GSN_EARLY_EQUIP_CLOSE_HERO_INFO) NewbieGuide::singleton()->ActiveNextStep(step);
}
