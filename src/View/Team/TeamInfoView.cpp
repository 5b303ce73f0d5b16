/*
 * Lets the player put together the line-up of one kind. Taps change the shared Team at once, and
 * InitTeamList then redraws places, bond marks, power and list from it, so the screen keeps no
 * line-up of its own apart from m_opening, the copy that the back button restores. m_listed holds
 * the hero ids of the open tab, and the table's callbacks look heroes up in it by row. InitView
 * has to come first, since it sets m_team and builds the table that the other methods use.
 */
#include "View/Team/TeamInfoView.h"

#include "Actions/Actions.h"
#include "Controller/SoundMgr.h"
#include "Data/GetMSG.h"
#include "Model/Battle/Scene.h"
#include "Model/Bond/HeroXianYuanInfoManager.h"
#include "Model/Faction/FactionMember.h"
#include "Model/Hero/Hero.h"
#include "Model/Lookup.h"
#include "Model/Player/Player.h"
#include "Model/Team/Team.h"
#include "View/FactionWar/FactionFightHomePageView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Framework/RowList.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Guide/NewbieGuideSteps.h"
#include "View/Guide/NewbieGuideUI.h"
#include "View/Stage/GuiMgrStage.h"
#include "View/Team/ActiveXianYuanView.h"
#include "View/Team/HeroCellViewInTeamInfo.h"
#include "View/Team/LineUpRules.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/Tabs.h"

namespace {
enum Tag {
    kTable = 2,
    kBackButton = 4,
    kLevelRule = 5,
    kLevelRuleText = 51,
    kRearPlace = 22,
    kFrontPlace = 26,
    kFightButton = 27,
    kSaveButton = 28,
    kAllTab = 31,
    kFrontTab = 32,
    kMiddleTab = 33,
    kBackTab = 34,
    kPower = 211,
    kFrontBondMark = 1001633,
    kBondsButton = 1001725,
};
enum Text : uint32_t { kFourthHeroHint = 10443, kClimbRule = 10448, kWarRule = 11058, kBondsHint = 11173 };

constexpr int kColumns = 5;
constexpr float kHeadInterval = 0.025F;
constexpr float kHeadFadeSeconds = 0.1F;
constexpr uint8_t kBondGuideLevel = 5;
// The guide's corner while she points at the bonds: over the list's empty right side, clear of the line-up below.
constexpr Vec2 kBondsSpeaker{560, 230};
// Her corner while she points at a new hero: over the list's empty rows, clear of the power and the line-up below.
constexpr Vec2 kFourthHeroSpeaker{300, 200};
// The heroes that the opening gives.
constexpr uint32_t kFirstHeroes[] = {205000, 225000, 238000};

// A tab's open look is tagged with its own tag and a 1 after it.
constexpr Tab kTabs[] = {{kAllTab, kAllTab * 10 + 1},
                         {kFrontTab, kFrontTab * 10 + 1},
                         {kMiddleTab, kMiddleTab * 10 + 1},
                         {kBackTab, kBackTab * 10 + 1}};

// The tabs after the first map to the positions by their distance from kFrontTab: 32 gives value
// 0, 33 gives 1 and 34 gives 2. The tags therefore have to stay consecutive and in the enum's
// order.
eHeroPostion PositionOf(int tab) {
    return tab == kAllTab ? eHeroPostion::Any : static_cast<eHeroPostion>(tab - kFrontTab);
}
}  // namespace

void TeamInfoView::InitView(TEAM_TYPE team) {
    using enum TEAM_TYPE;
    m_team = team;
    // The war and the mirror begin empty at each opening, while the tower's three line-ups are
    // loaded from what was saved.
    if (team == FactionWar || team == ArenaMirror) Team::singleton()->ClearTeamer(team);
    if (team == TowerPhysical || team == TowerMagic || team == TowerFar) Team::singleton()->LoadTeamData(team);

    EnableWidgt(kSaveButton, IsSavingOnly());
    EnableWidgt(kFightButton, !IsSavingOnly());
    // InitTeamList refreshes m_table, so the table has to exist by then.
    InitTable();
    InitTeamList();
    // Taken after InitTeamList has dropped the unavailable heroes, so that going back does not
    // bring them in again.
    m_opening = GetAllSelectHero();
}

void TeamInfoView::InitTable() {
    Widget& area = Get(kTable);
    if (m_team == TEAM_TYPE::ZorevEvadid || m_team == TEAM_TYPE::FactionWar) {
        SetWidgetVisible(kLevelRule, true);
        SetText(kLevelRuleText, GetMSG(m_team == TEAM_TYPE::ZorevEvadid ? kClimbRule : kWarRule));
        area.setSize({area.getSize().width, area.getSize().height - Get(kLevelRule).getSize().height});
    }
    // The callbacks read m_team and m_listed through this at the time of the call, so another tab
    // needs a new m_listed and count but no new table.
    m_table = RowList<HeroCellViewInTeamInfo>::In(
        area, [this](HeroCellViewInTeamInfo& cell, int index) { cell.InitView(m_team, m_listed[index]); },
        {.columns = kColumns, .gap = 10});
    m_table->OnTapped([this](HeroCellViewInTeamInfo&, int index) { HeadClicked(m_listed[index]); });
    AddScrollViewTopBottomBorder(*m_table);
    OnEvent_FilterBTClicked(kAllTab);

    // A null from GetRow ends the loop. The heads fade in one after another: the cell at index 8
    // starts after 0.2 seconds and is done at 0.3. Switching tabs does not repeat this.
    for (int index = 0; GameUILayer* cell = m_table->GetRow(index); ++index) {
        cell->setOpacity(0);
        cell->runAction(
            act::sequence(act::delay(kHeadInterval * static_cast<float>(index)), act::fadeIn(kHeadFadeSeconds)));
    }
}

std::vector<uint32_t> TeamInfoView::GetAllSelectHero() const {
    std::vector<uint32_t> heroIds(Team::singleton()->GetTeamerNum(m_team));
    for (size_t i = 0; i < heroIds.size(); ++i) heroIds[i] = Team::singleton()->GetHeroIDByIndex(m_team, i);
    return heroIds;
}

void TeamInfoView::SetLineUp(const std::vector<uint32_t>& heroIds) const {
    Team::singleton()->ClearTeamer(m_team);
    for (const uint32_t heroId : heroIds) Team::singleton()->AddTeamer(m_team, heroId);
}

void TeamInfoView::InitTeamList() {
    // Comes first, because the bonds, places and power below are read from what remains in Team.
    DropUnavailableHeroes(m_team);
    const auto bonds = HeroXianYuanInfoManager::singleton()->GetActivedXianYuanFromHeros(GetAllSelectHero());
    for (int position = 0; position < static_cast<int>(kTeamSize); ++position) {
        const Hero* hero = Team::singleton()->GetHeroByIndex(m_team, position);
        // The marks' tags go up by 2 per place and the places' tags go down by 1: position 3 has
        // mark 1001639 and place 23.
        SetWidgetVisible(kFrontBondMark + 2 * position, hero && bonds.contains(hero->GetID()));
        if (hero) {
            HeroHeadView::In(Get(kFrontPlace - position)).InitView(*hero);
        } else {
            PlaceInWidget(Get(kFrontPlace - position), nullptr);
        }
    }
    SetNumber(kPower, Team::singleton()->GetFightValue(m_team));
    // The heads in the list carry the chosen mark, so they have to follow the change too.
    m_table->Refresh();

    NewbieGuide* guide = NewbieGuide::singleton();
    // Starts the guide to the bonds if it was not started before, once a player of level 5 or more
    // has an active bond here.
    if (!bonds.empty() && Player::singleton()->GetRoleLevel() >= kBondGuideLevel &&
        !guide->HasStepActived(GSN_YUANFEN_OPEN_UI))
        guide->SetStepActive(GSN_YUANFEN_OPEN_UI, true);
}

void TeamInfoView::OnTap(int tag) {
    if (tag >= kRearPlace && tag <= kFrontPlace) {
        // The tags run against the positions: 26 is position 0 and 22 is position 4.
        RemoveHero(Team::singleton()->GetHeroIDByIndex(m_team, kFrontPlace - tag));
    } else if (tag >= kAllTab && tag <= kBackTab) {
        OnEvent_FilterBTClicked(tag);
        SoundMgr::singleton()->playEffect("ui_filter.mp3");
    } else if (tag == kFightButton || tag == kSaveButton) {
        OnEvent_OKBTClicked();
    } else if (tag == kBondsButton) {
        OnEvent_XianYuanBTClicked();
    } else if (tag == kBackButton) {
        OnEvent_BackClicked();
    }
}

void TeamInfoView::OnEvent_FilterBTClicked(int tab) {
    ShowOpenTab(*this, kTabs, tab, OpenTabButton::Hidden);
    // Replaced before SetCount, so that cells filled for the new count index the new list.
    m_listed = ListHeroesFor(m_team, PositionOf(tab));
    m_table->SetCount(static_cast<int>(m_listed.size()));
    m_table->ScrollTo(0);
}

void TeamInfoView::HeadClicked(uint32_t heroId) {
    // A blocked hero does not react in the list, not even to be taken out; a tap on the hero's
    // place below still does that.
    if (GetPickObstacle(m_team, heroId) != PickObstacle::None) return;
    if (Team::singleton()->IsTeamMember(m_team, heroId)) return RemoveHero(heroId);
    if (!Team::singleton()->AddTeamer(m_team, heroId)) return;
    SoundMgr::singleton()->playEffectAfterStopEffect(Hero::GetHeroVoiceName(heroId, HeroVoice::Ready));
    InitTeamList();
}

void TeamInfoView::RemoveHero(uint32_t heroId) {
    // Id 0 counts as no hero and ends here without a sound or a redraw.
    if (heroId == 0) return;
    Team::singleton()->RemoveTeamer(m_team, heroId);
    SoundMgr::singleton()->playEffect("ui_del_queue.mp3");
    InitTeamList();
}

void TeamInfoView::OnEvent_XianYuanBTClicked() {
    // An open bonds screen is closed first, because its InitView is meant to run once and the
    // line-up may have changed since.
    GuiMgr::Close<ActiveXianYuanView>();
    GuiMgr::OpenOn<ActiveXianYuanView>(*this,
                                       [this](ActiveXianYuanView& bonds) { bonds.InitView(GetAllSelectHero()); });
}

void TeamInfoView::OnEvent_BackClicked() {
    using enum eSceneType;
    // Undoes the edits in Team alone: nothing is sent, and nothing is redrawn since the screen
    // closes below.
    SetLineUp(m_opening);
    SoundMgr::singleton()->playEffect("ui_close.mp3");

    GuiMgr* gui = GuiMgr::singleton();
    // The feature screens that a line-up is opened from, by the battles that go back to them.
    constexpr eSceneType kFeatures[] = {Arena, ZorevEvadid, FriendCopy, FactionMember, Escort, Explore, ArenaMirror};
    // The first match in the order of kFeatures wins when more than one of the screens is found.
    const eSceneType* found =
        std::ranges::find_if(kFeatures, [](eSceneType battle) { return GuiMgr::FindByOrigin(battle) != nullptr; });
    const std::optional<eSceneType> origin =
        found == std::end(kFeatures) ? std::nullopt : std::optional<eSceneType>(*found);
    // The war's teams are made from the war's page, which needs no stage information either.
    const bool fromWar = GuiMgr::Find<FactionFightHomePageView>() != nullptr;
    if (!origin && !fromWar) OpenFightInfoView(gui->getBattleIDOfFightView());
    if (origin == FactionMember) Scene::singleton()->Choices().duelist = nullptr;
    GuiMgr::Close<TeamInfoView>();
    // An empty origin is unequal to Escort too, so the way back to the stage also reloads the
    // title.
    if (origin != Escort && !fromWar) gui->ReLoadTitleUI(false);
}

void TeamInfoView::SetNewbieGuidePoints() {
    AimAtListedHero(GSN_EARLY_FIGHT_SELECT_HERO_1, 0);
    AimAtListedHero(GSN_EARLY_FIGHT_SELECT_HERO_2, 1);
    AimAtListedHero(GSN_EARLY_FIGHT_SELECT_HERO_3, 2);
    SetGuidePoint(GSN_EARLY_FIGHT_FIGHT_FIRST_STAGE, CenterOf(kFightButton));
    SetGuidePoint(GSN_YUANFEN_OPEN_UI, CenterOf(kBondsButton));
    ActiveFourthHeroGuide();
}

void TeamInfoView::AimAtListedHero(GuideStep step, size_t index) {
    // A row the table does not have sets no point, as with two heroes listed and index 2.
    if (const GameUILayer* cell = m_table->GetRow(static_cast<int>(index)))
        SetGuidePoint(step, cell->getWorldBox().center());
}

void TeamInfoView::ActiveFourthHeroGuide() {
    constexpr size_t kFirstTeamSize = std::size(kFirstHeroes);
    NewbieGuide* guide = NewbieGuide::singleton();
    // Goes on for an Attack line-up that opened with at most three heroes while the list offers
    // more than three.
    if (m_team != TEAM_TYPE::Attack || m_opening.size() > kFirstTeamSize || m_listed.size() <= kFirstTeamSize) return;
    const auto newcomer = std::ranges::find_if(
        m_listed, [this](uint32_t id) { return !Contains(kFirstHeroes, id) && !Contains(m_opening, id); });
    const auto index = static_cast<size_t>(newcomer - m_listed.begin());
    // Covers a failed search as well: the index is then the size of the list, which is above 3. A
    // newcomer further back than the fourth head is not pointed at.
    if (index > kFirstTeamSize) return;
    // Aimed at every opening, since a step that was activated earlier may not have been shown yet.
    AimAtListedHero(GSN_FOURTH_HERO_SELECT_HERO, index);
    if (!guide->HasStepActived(GSN_FOURTH_HERO_SELECT_HERO)) guide->SetStepActive(GSN_FOURTH_HERO_SELECT_HERO, true);
}

GuideDisplay TeamInfoView::GetGuideUI(GuideStep step) {
    if (step == GSN_FOURTH_HERO_SELECT_HERO)
        return {NewbieGuideUI::Create(step, {.speaker = eGUIDEUI_ROLE_DIALOGUE_TYPE::XianZi,
                                             .text = GetMSG(kFourthHeroHint),
                                             .guidePoint = GetGuideStepObj()->GetGuidePoint(step),
                                             .speakerPoint = kFourthHeroSpeaker})};
    // The two steps handled here have a speaker with a text; the others get what PointAt makes.
    if (step != GSN_YUANFEN_OPEN_UI) return PointAt(step);
    return {NewbieGuideUI::Create(step, {.speaker = eGUIDEUI_ROLE_DIALOGUE_TYPE::XianZi,
                                         .text = GetMSG(kBondsHint),
                                         .guidePoint = GetGuideStepObj()->GetGuidePoint(step),
                                         .speakerPoint = kBondsSpeaker})};
}

bool TeamInfoView::ExecuteGuideStepOperation(GuideStep step) {
    if (step == GSN_EARLY_FIGHT_SELECT_HERO_1) {
        // Empties the Attack line-up so that the guided picks start from nothing: HeadClicked
        // would take out a hero who is already in it instead of adding one.
        Team::singleton()->ClearTeamer(TEAM_TYPE::Attack);
        InitTeamList();
    } else if (step == GSN_EARLY_FIGHT_FIGHT_FIRST_STAGE) {
        NewbieGuide::singleton()->SetStepActive(GSN_FOURTH_HERO_SELECT_HERO, false);
    }
    return false;
}
