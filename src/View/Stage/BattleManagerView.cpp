/*
 * Runs the paged stage map for one campaign at a time. InitPageContents lays an empty holder for
 * each chapter up to the furthest allowed, and pageViewEvent, which is also the page listener,
 * loads the maps around the current page, drops the others and sets title, arrows and light. The
 * page last seen is kept in Player, separately for normal and elite. A tapped stage comes back
 * from its map to OnStageChosen, which leads to a story dialogue or to the fight's details.
 */
#include "View/Stage/BattleManagerView.h"

#include "Common/Msg.h"
#include "Controller/GameController.h"
#include "Controller/SoundMgr.h"
#include "Data/ParserManager.h"
#include "Model/Player/Player.h"
#include "View/BattleResult/DialogView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Guide/NewbieGuideUI.h"
#include "View/Stage/BattleMapView.h"
#include "View/Stage/GuiMgrStage.h"
#include "View/Widgets/FloatMsgView.h"

namespace {

enum Tag {
    kPages = 11,
    kNormal = 13,
    kElite = 14,
    kPrevious = 15,
    kNext = 16,
    kRightEdge = 18,
    kLeftEdge = 19,
    kNormalFrame = 20,
    kEliteFrame = 21,
    kTitle = 122,
    kNormalSelected = 131,
    kEliteSelected = 141,
};

enum Text : uint32_t {
    kChapterTitle = 10059,
    kStageNeedsLevel = 10169,
    kGuideFirstStage = 10345,
    kChapterNeedsLevel = 10447,
    kFirstChapterNumeral = 10452,
    kGuideElite = 11174,
    kGuideTenthStage = 11191,
    kGuideSixthStage = 11200,
};

constexpr float kTurnPause = 0.8F;
constexpr uint32_t kLevelOfMissingChapter = 99;
constexpr uint8_t kEliteGuideLevel = 11;
constexpr uint32_t kSixthStage = 10106;
constexpr uint32_t kTenthStage = 10110;

}  // namespace

bool BattleManagerView::init() {
    Pages().setPageListener([this] { pageViewEvent(); });
    return true;
}

void BattleManagerView::InitView(uint32_t battleId, bool jump) {
    m_jumpTarget = jump ? battleId : 0;
    // A jump follows the stage's own type, so it can open elite even if the player last looked at
    // normal. A jump to stage 0 counts as no jump.
    const bool elite = HasJumpTarget() ? GameController::GetBattleType(battleId) == kBattleElite
                                       : Player::singleton()->getPreBattleType() == BATTLE_FILTER_TYPE::Elite;
    m_campaign = Campaign(elite ? BATTLE_FILTER_TYPE::Elite : BATTLE_FILTER_TYPE::Normal);
    InitPageContents(battleId);
    schedule("guides", 1, [this](float) { ActivateGuides(); });
}

void BattleManagerView::onExit() {
    RememberPage();
    Screen::onExit();
}

void BattleManagerView::RememberPage() const {
    Player& player = *Player::singleton();
    // The page is kept as its first stage's id, which InitPageContents turns back into a page.
    const uint32_t firstStage = m_campaign.StageAt(Pages().getCurrentPage(), 1);
    player.setPreBattleType(m_campaign.GetType());
    m_campaign.IsElite() ? player.setPreBattleMapNumJingYing(firstStage) : player.setPreBattleMapNum(firstStage);
}

void BattleManagerView::OnTap(int tag) {
    switch (tag) {
    case kNormal: OnEvent_ChangeBattleType(BATTLE_FILTER_TYPE::Normal); break;
    case kElite: OnEvent_ChangeBattleType(BATTLE_FILTER_TYPE::Elite); break;
    case kPrevious:
    case kLeftEdge: TurnPage(-1); break;
    case kNext:
    case kRightEdge: TurnPage(1); break;
    }
}

// Normal and elite

void BattleManagerView::OnEvent_ChangeBattleType(BATTLE_FILTER_TYPE type) {
    SoundMgr::singleton()->playEffect("ui_filter.mp3");
    // Has to come before the new campaign is set, because it saves the page under the campaign
    // still held.
    RememberPage();
    m_jumpTarget = 0;
    m_campaign = Campaign(type);
    const Player& player = *Player::singleton();
    InitPageContents(m_campaign.IsElite() ? player.getPreBattleMapNumJingYing() : player.getPreBattleMapNum());
}

void BattleManagerView::JudgeButtonShow() {
    for (const Tag tag : {kNormalFrame, kNormalSelected, kElite}) SetWidgetVisible(tag, !m_campaign.IsElite());
    for (const Tag tag : {kEliteFrame, kEliteSelected, kNormal}) SetWidgetVisible(tag, m_campaign.IsElite());
    ShowJingyingButton();
}

void BattleManagerView::ShowJingyingButton() {
    const bool open = Campaign::IsEliteOpen();
    Get(kElite).setTouchEnabled(open);
    Get(kElite).setBright(open);
}

// Pages

PageView& BattleManagerView::Pages() const {
    return Get<PageView>(kPages);
}

BattleMapView* BattleManagerView::MapOf(int page) const {
    const Widget* holder = Pages().getPage(page);
    return holder ? holder->getNodeByTag<BattleMapView>(page) : nullptr;
}

void BattleManagerView::InitPageContents(uint32_t stageId) {
    JudgeButtonShow();
    Pages().removeAllPages();
    const _tagRES_BATTLE* furthest = m_campaign.FurthestAllowedStage();
    if (!furthest) {
        // Sent to an elite stage before any is open.
        if (!m_campaign.IsElite()) return;
        // Called for its tip alone. InitPageContents then runs again for a default campaign; that
        // one must not be elite, or the calls would not end.
        LevelAllows(0);
        m_campaign = Campaign();
        m_jumpTarget = 0;
        return InitPageContents(0);
    }
    const int lastPage = Campaign::PageOf(furthest->id);
    InsertPagesUpTo(lastPage);
    const int wanted = Campaign::PageOf(stageId);
    // A negative page skips the level test, and with it the tip, and opens the last page. A high
    // level does not lead past that page either: wanted 4 with lastPage 2 opens 2.
    const int page = wanted >= 0 && LevelAllows(wanted) ? std::min(wanted, lastPage) : lastPage;

    // There is no turning to the first page shown.
    Pages().scrollToPage(page);
    Pages().scrollTo({-Pages().getSize().width * static_cast<float>(page), 0});
    pageViewEvent();
}

void BattleManagerView::InsertPagesUpTo(int page) {
    // With 2 pages and page 3 wanted, 3 + 1 - 2 = 2 holders are added; with enough pages the count
    // is 0 or less and nothing happens.
    for (int missing = page + 1 - Pages().getPageCount(); missing > 0; --missing) {
        Panel* holder = make<Panel>();
        holder->setSize(Pages().getSize());
        Pages().addPage(holder);
    }
}

void BattleManagerView::InitMap(int page) {
    Widget* holder = Pages().getPage(page);
    if (!holder || MapOf(page)) return;
    auto* map = BattleMapView::CreateGameUILayer(m_campaign, page, [this](const auto& stage) { OnStageChosen(stage); });
    // The page number doubles as the tag by which MapOf finds the map.
    if (map) holder->addNode(map, 0, page)->InitView();
}

void BattleManagerView::DelMap(int page) {
    if (BattleMapView* map = MapOf(page)) map->removeFromParent();
}

// A chapter without a first stage counts as closed, and the tip then names level 99. As each
// refusal shows a tip, a caller that should stay silent has to test the level itself.
bool BattleManagerView::LevelAllows(int page) const {
    const _tagRES_BATTLE* first = FindStage(m_campaign.StageAt(page, 1));
    if (first && Player::singleton()->GetRoleLevel() >= first->requiredLevel) return true;
    FloatMsgView::AddTips(FormatMSG(kChapterNeedsLevel, first ? first->requiredLevel : kLevelOfMissingChapter));
    return false;
}

void BattleManagerView::Move2Page(int page) {
    if (!LevelAllows(page)) return;
    InsertPagesUpTo(page);  // the level may have come while the map was open
    // Needs the holder to be there, and comes before the turn so that the chapter slides in with
    // its picture.
    InitMap(page);
    Pages().scrollToPage(page);
}

void BattleManagerView::TurnPage(int step) {
    const int page = Pages().getCurrentPage() + step;
    // The limit is the campaign's last chapter, not the pages made so far; Move2Page refuses by
    // level or adds what is lacking.
    if (page < 0 || page > m_campaign.GetMaxPage()) return;
    SoundMgr::singleton()->playEffect("ui_filter.mp3");
    // Keeps quick taps from turning again in the same direction for 0.8 seconds; the way back
    // stays open.
    Get(step > 0 ? kNext : kPrevious).setTouchEnabled(false);
    Get(step > 0 ? kRightEdge : kLeftEdge).setTouchEnabled(false);
    scheduleOnce("turning", kTurnPause, [this] {
        for (const Tag tag : {kPrevious, kNext, kLeftEdge, kRightEdge}) Get(tag).setTouchEnabled(true);
    });
    Move2Page(page);
}

void BattleManagerView::pageViewEvent() {
    const int current = Pages().getCurrentPage();
    for (int page = 0; page < Pages().getPageCount(); ++page) {
        // On page 3 of 0 to 5, maps 2, 3 and 4 are kept and 0, 1 and 5 removed.
        std::abs(page - current) <= 1 ? InitMap(page) : DelMap(page);
    }
    const _tagRES_BATTLE* first = FindStage(m_campaign.StageAt(current, 1));
    // The numerals are consecutive texts, so page 2 takes text 10454.
    const std::string& numeral = GetMSG(kFirstChapterNumeral + current);
    SetText(kTitle, first ? FormatMSG(kChapterTitle, numeral.c_str(), first->chapterName.c_str()) : "");
    SetWidgetVisible(kPrevious, current > 0);
    SetWidgetVisible(kNext, current < m_campaign.GetMaxPage());
    AddFightingGuide();
}

void BattleManagerView::AddFightingGuide() {
    const uint32_t stageId = HasJumpTarget() ? m_jumpTarget : m_campaign.GetTheNextBattleID();
    for (int page = 0; page < Pages().getPageCount(); ++page) {
        // Each loaded map gets the same stage, and those of other chapters put their light out.
        if (BattleMapView* map = MapOf(page)) map->SetFightingGuide(stageId);
    }
}

void BattleManagerView::OnBattleRecord(bool isNew) {
    for (int page = 0; page < Pages().getPageCount(); ++page) {
        if (BattleMapView* map = MapOf(page)) map->InitView();
    }
    pageViewEvent();
    const _tagRES_BATTLE* next = FindStage(m_campaign.GetTheNextBattleID());
    // Goes on when the next stage lies in a later chapter than the furthest one, as after the last
    // stage of a chapter. The level is tested here so that Move2Page shows no tip.
    if (!isNew || !next || Campaign::PageOf(next->id) <= Campaign::PageOf(m_campaign.GetMaxBattleID())) return;
    if (Player::singleton()->GetRoleLevel() >= next->requiredLevel) Move2Page(Campaign::PageOf(next->id));
}

// Opening a stage

void BattleManagerView::OnStageChosen(const _tagRES_BATTLE& stage) {
    // Neighbouring maps are loaded too, and a tap that lands on one during a turn is dropped.
    if (Campaign::PageOf(stage.id) != Pages().getCurrentPage()) return;
    m_clickedId = stage.id;
    const uint32_t story = DialogView::KeyOf(stage.id, DIALOGVIEW_TYPE::BeforeStageInfo);
    // A stage without a record shows its story first, if it has one. OpenFightInfoView goes by
    // m_clickedId, so it can be called later without the stage.
    if (!FindStageRecord(stage.id) && ParserManager::singleton()->Get_RES_DialogMessage_Data(story)) {
        if (DialogView* dialogue = GuiMgr::OpenOn<DialogView>(*this)) dialogue->InitView(story);
    } else {
        OpenFightInfoView();
    }
}

void BattleManagerView::OpenFightInfoView() {
    const _tagRES_BATTLE* stage = FindStage(m_clickedId);
    if (stage && Player::singleton()->GetRoleLevel() < stage->requiredLevel) return ShowTip(kStageNeedsLevel);
    GuiMgr& gui = *GuiMgr::singleton();
    // The leading :: picks the free function over this method of the same name. If it opens
    // nothing, the map stays visible.
    if (!::OpenFightInfoView(m_clickedId)) return;
    GuiMgr::Hide<BattleManagerView>();
    gui.ReLoadTitleUI(false);
}

// The guide

void BattleManagerView::ActivateGuides() {
    const auto activate = [](GuideStep step, bool due) {
        NewbieGuide& guide = *NewbieGuide::singleton();
        if (due && !guide.HasStepActived(step)) guide.SetStepActive(step, true);
    };
    // Taken from a default campaign, so that it does not change with the one on show.
    const uint32_t cleared = Campaign().GetMaxBattleID();
    activate(GSN_JINGYING_OPEN_UI, GetWidgetVisible(kElite) && Player::singleton()->GetRoleLevel() >= kEliteGuideLevel);
    // Equality makes this guide due while the tenth stage is the furthest one, and no longer once
    // the player is past it.
    activate(GSN_10STAGE_TIPS, cleared == kTenthStage);
    activate(GSN_6STAGE_TIPS, cleared == kSixthStage);
}

void BattleManagerView::SetNewbieGuidePoints() {
    SetGuidePoint(GSN_JINGYING_OPEN_UI, CenterOf(kElite));
}

GuideDisplay BattleManagerView::GetGuideUI(GuideStep step) {
    if (step == GSN_EARLY_FIGHT_START_FIRST_STAGE) return PointAt(step, kGuideFirstStage);
    if (step == GSN_JINGYING_OPEN_UI) return PointAt(step, kGuideElite);
    // Steps other than the three named fall to the sixth stage's text.
    return {NewbieGuideUI::Pointing(step, {}, step == GSN_10STAGE_TIPS ? kGuideTenthStage : kGuideSixthStage)};
}
