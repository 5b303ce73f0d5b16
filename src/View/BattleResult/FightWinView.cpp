/*
 * Presents a won battle and takes the player out of it. InitView works out the role's gain and
 * fills in its texts and the banner at once, then timers reveal the gains, the heroes, the drops
 * and the buttons half a second apart. m_roleGain carries the role's progress from the first step
 * to the later bar. Scene and the battle screen are read again as the steps run, not copied at the
 * start. OnEvent_GoBTClicked ends it all, reporting the win before it leaves the scene.
 */
#include "View/BattleResult/FightWinView.h"

#include "Actions/Actions.h"
#include "Common/Format.h"
#include "Controller/SoundMgr.h"
#include "Data/ParserManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Platform/Channel/ChannelPlatformSelector.h"
#include "Platform/Channel/PlatformControllerBase.h"
#include "View/Battle/FightSceneView.h"
#include "View/Battle/GuiMgrFight.h"
#include "View/BattleResult/DialogView.h"
#include "View/BattleResult/FightStatisticsView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Stage/BattleManagerView.h"
#include "View/StageActivity/StageActivityView.h"
#include "View/Widgets/BarActions.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/Rewards.h"

namespace {
enum Tag {
    kBanner = 3,
    kGoButton = 6,
    kRoleExpGain = 41,
    kCoins = 42,
    kHeroes = 43,
    kDrops = 44,
    kRoleBar = 45,
    kRoleLevel = 46,
    kNoDrops = 47,
    kRoleBarText = 451,
    kDropsBox = 1023,
    kGainsBox = 1024,
    kCurrencyIcon = 10240,
    kStatisticsButton = 1001387,
};
enum HeroTag { kHead = 1, kExp = 2, kExpBar = 3, kExpGain = 4, kExpFull = 5 };
enum Text : uint32_t { kGoHint = 10347 };

constexpr float kStepSeconds = 0.5F;
constexpr float kPopSeconds = 0.25F;
constexpr float kPopInterval = 0.06F;
constexpr float kSecondsPerPercent = 0.0125F;
constexpr float kLevelUpDelay = 1.2F;
constexpr float kHeroPitch = 148;
constexpr float kDropPitch = 112;
constexpr uint32_t kExploreContribution = 5;
constexpr uint32_t kFriendCopyStageStep = 100;  // a friend copy's fights are numbered within their stage's hundred
constexpr Vec2 kBannerRaysOffset{0, 30};
constexpr float kBannerRaysScale = 0.9F;

// The stage that ends with a last word before the player leaves.
constexpr uint32_t kEpilogueStage = 10109;
constexpr float kEpilogueSeconds = 2.5F;

eSceneType BattleKind() {
    return Scene::singleton()->getSceneType();
}

// The kinds listed here show bare heads in ShowTeamHeroInfo, with no experience.
bool GivesHeroExp(eSceneType kind) {
    using enum eSceneType;
    return kind != Arena && kind != FactionMember && kind != FactionWar && kind != Escort && kind != Replay;
}

// Null for a battle that is not a stage of the map or of an activity.
const _tagRES_BATTLE* FoughtStage() {
    const GuiMgr* gui = GuiMgr::singleton();
    const ParserManager* tables = ParserManager::singleton();
    // The map, when open, decides alone; the activities are asked after it.
    if (const BattleManagerView* map = GuiMgr::Find<BattleManagerView>()) return FindStage(map->getCurFightIDClicked());
    const bool activity = gui->GetMemoryUI(eUITYPE::PeachActivity) || gui->GetMemoryUI(eUITYPE::TowerActivity);
    return activity ? tables->Get_RES_BATTLE_Data(gui->getBattleIDOfFightView()) : nullptr;
}

void FadeIn(Widget& widget) {
    widget.setVisible(true);
    widget.setOpacity(0);
    widget.runAction(act::fadeIn(kPopSeconds));
}

// Centres the nodes side by side in a panel, shrunk if they are many, and pops them up in turn.
void PopUpInRow(Widget& panel, const std::vector<Node*>& nodes, float pitch) {
    const auto count = static_cast<float>(nodes.size());
    // Five heroes at a pitch of 148 need 740; a panel 592 wide gives a scale of 0.8. The count is
    // raised to 1 for an empty list, which would divide by zero.
    const float scale = std::min(1.0F, panel.getSize().width / (pitch * std::max(count, 1.0F)));
    float place = 0;
    for (Node* node : nodes) {
        Node* holder = panel.addChild(make<Panel>());
        // Places are counted from the middle: three nodes stand at -1, 0 and 1 pitches.
        holder->setPosition(panel.getLocalBox().center() + Vec2{(place - (count - 1) / 2) * pitch * scale, 0});
        // Moves the centre of the node's box onto the holder's origin, wherever its anchor is, so
        // the pop grows from the middle.
        node->setPosition(node->getPosition() - node->getBoundingBox().center());
        holder->addChild(node);
        holder->setScale(0);
        // The place goes up here, after the position has used it; each node starts 0.06 seconds
        // after the one before.
        holder->runAction(
            act::sequence(act::delay(kPopInterval * place++), act::scaleTo(kPopSeconds, scale, Ease::BackOut)));
    }
}

// Past a level-up the bar runs to its end and starts again.
void FillBar(ProgressBar& bar, const ExpGain& gain) {
    const auto fill = [](int from, int to) {
        // Unchanged progress still gets the time of one percent, so the duration is not zero.
        return LoadingBarProgressFromTo::create(kSecondsPerPercent * static_cast<float>(std::max(to - from, 1)),
                                                static_cast<float>(from), static_cast<float>(to));
    };
    const int from = gain.before.Percent();
    const int to = gain.after.Percent();
    bar.setPercent(from);
    // From 80 percent over a level-up to 30, the bar takes 0.25 seconds to fill and 0.375 more
    // from empty. Several levels at once still make one turn.
    bar.runAction(gain.LevelledUp() ? act::sequence(fill(from, 100), fill(0, to)) : fill(from, to));
}
}  // namespace

FightWinView::FightWinView()
    : Screen({.name = "FightWinView",
              .type = eUITYPE::FightWin,
              .guideLimit = true,
              .unique = true,
              .z = FightSceneView::kPanelZOrder}) {}

// Both experience parts start hidden; the fuller overload calls this first and then shows one of
// them.
void FightWinHeroView::InitView(const Hero& hero) {
    HeroHeadView& head = HeroHeadView::In(Get(kHead));
    head.InitView(hero);
    head.EnableTip();
    SetWidgetVisible(kExp, false);
    SetWidgetVisible(kExpFull, false);
}

void FightWinHeroView::InitView(const Hero& hero, uint32_t amount, const ExpGain& gain) {
    InitView(hero);
    SetWidgetVisible(gain.full ? kExpFull : kExp, true);
    SetText(kExpGain, StringWithFormat("EXP+%d", amount));
    FillBar(Get<ProgressBar>(kExpBar), gain);
    if (!gain.LevelledUp()) return;
    SoundMgr::singleton()->playEffect("ui_hero_levelup.mp3");
    scheduleOnce(kLevelUpDelay, [this] {
        LightObjectView::CreateLightObject(SpecialEffect::HeroLevelUp, this, Get(kHead).getBoundingBox().center());
    });
}

void FightWinView::InitView() {
    // Reports the win to one activity at most: Peach is asked first, and Tower if Peach is not
    // kept.
    for (const eSceneType activity : {eSceneType::Peach, eSceneType::Tower}) {
        const eUITYPE kept = activity == eSceneType::Peach ? eUITYPE::PeachActivity : eUITYPE::TowerActivity;
        if (GuiMgr::singleton()->GetMemoryUI(kept)) {
            if (StageActivityView* screen = FindStageActivityView(activity)) screen->BattleIsSuccess(true);
            break;
        }
    }
    const bool campaign = BattleKind() == eSceneType::Campaign;
    const _tagRES_BATTLE* stage = FoughtStage();
    InitRoleExp(stage ? stage->staminaCost : 0);
    // Must follow InitRoleExp, which has just written the amount into this label.
    if (!stage || (!campaign && BattleKind() != eSceneType::CampaignAlternate)) SetText(kRoleExpGain, "0");
    InitCurrency();

    const FightSceneView* battle = GuiMgr::Find<FightSceneView>();
    // Stars are given in the campaign alone, and there for stages whose starStage is set; other
    // wins get the plain title.
    const bool graded = campaign && battle && stage && stage->starStage != 0;
    OnShowSpecialEffect(graded ? StarsForDeaths(battle->getSelfDeadNum()) : 0);
    if (campaign) scheduleUpdate();

    // The steps come at 0.5, 1, 1.5 and 2 seconds, with the buttons last, once the rest has begun
    // to show.
    scheduleOnce(1 * kStepSeconds, [this] { ShowTeamExpAndMoneyAdd(); });
    scheduleOnce(2 * kStepSeconds, [this] { ShowTeamHeroInfo(); });
    scheduleOnce(3 * kStepSeconds, [this] { ShowDropItem(); });
    scheduleOnce(4 * kStepSeconds, [this] { ShowNextButton(); });
}

void FightWinView::InitRoleExp(uint32_t amount) {
    Player* player = Player::singleton();
    // Worked out once and kept for the bar that ShowTeamExpAndMoneyAdd fills later; the texts
    // already show the end result.
    m_roleGain = GainRoleExp(player->GetRoleLevel(), player->GetRoleExp(), amount);
    const ExpProgress& after = m_roleGain.after;
    player->SetRoleLevel(after.level);
    SetText(kRoleExpGain, StringWithFormat("+%d", amount));
    SetText(kRoleLevel, StringWithFormat("LV:%d", after.level));
    SetText(kRoleBarText, StringWithFormat("%u/%u", after.exp, after.needed));
}

void FightWinView::InitCurrency() {
    if (BattleKind() == eSceneType::FriendCopy) {
        // Integer division cuts a fight's number to its stage: 1203 becomes 1200.
        const uint32_t stageId = Scene::singleton()->getFightID() / kFriendCopyStageStep * kFriendCopyStageStep;
        const auto* stage = ParserManager::singleton()->Get_RES_FRIENDCOPYGUANKA_DATA_Data(stageId);
        SetPicture(kCurrencyIcon, "n_icon_baozi30.png");
        SetNumber(kCoins, stage ? stage->reward : 0);
    } else if (BattleKind() == eSceneType::Explore) {
        SetPicture(kCurrencyIcon, SmallRewardPicture(ItemId::kFactionContribution));
        SetNumber(kCoins, kExploreContribution);
    } else {
        const FightSceneView* battle = GuiMgr::Find<FightSceneView>();
        SetText(kCoins, StringWithFormat("+%d", battle ? battle->getDropMoney() : 0));
    }
}

void FightWinView::OnShowSpecialEffect(uint8_t stars) {
    using enum SpecialEffect;
    // Indexed by the number of stars, which must be 0 to 3.
    constexpr SpecialEffect kBanners[] = {WinTitle, WinOneStar, WinTwoStars, WinThreeStars};
    // A win without stars gets no rays.
    if (stars > 0) LightObjectView::Decorate(PopupRays, &Get(kBanner), kBannerRaysOffset, kBannerRaysScale);
    LightObjectView::Decorate(kBanners[stars], &Get(kBanner), {});
}

void FightWinView::ShowTeamExpAndMoneyAdd() {
    FadeIn(Get(kGainsBox));
    FillBar(Get<ProgressBar>(kRoleBar), m_roleGain);
}

void FightWinView::ShowTeamHeroInfo() {
    const Scene* scene = Scene::singleton();
    const FightSceneView* battle = GuiMgr::Find<FightSceneView>();
    const _tagRES_PLAYER* role = Player::singleton()->getResPlayer();
    const uint32_t fighters = scene->GetFightingHeroNum(eCampType::Own);
    // Shared evenly with the remainder dropped: 100 among 3 gives 33. No battle or no fighters
    // gives 0.
    const uint32_t share = battle && fighters > 0 ? battle->getDropExp() / fighters : 0;

    std::vector<Node*> views;
    for (size_t slot = 0; slot < kTeamSize; ++slot) {
        const MoveObject* unit = scene->GetFightingHeroByIndex(eCampType::Own, slot);
        // Empty slots are skipped and leave no gap, since PopUpInRow spaces the views it is given.
        Hero* hero = unit && unit->getMoveObjID() != 0 ? unit->getHero() : nullptr;
        FightWinHeroView* view = hero ? FightWinHeroView::CreateGameUILayer() : nullptr;
        if (!view) continue;
        if (GivesHeroExp(BattleKind())) {
            view->InitView(*hero, share, GainHeroExp(*hero, share, role ? role->heroLevelLimit : 0));
        } else {
            view->InitView(*hero);
        }
        views.push_back(view);
    }
    PopUpInRow(Get(kHeroes), views, kHeroPitch);
}

void FightWinView::ShowDropItem() {
    std::map<uint32_t, uint32_t> counts;
    // Ends at the first index without a drop. Drops of one item are added up: 2 and 3 of it make a
    // single icon of 5, and the map sorts the icons by item id.
    for (size_t i = 0; const _tagDropInfo* drop = Scene::singleton()->FindDropItem(i); ++i) {
        if (drop->itemId != 0) counts[drop->itemId] += drop->count;
    }
    std::vector<Node*> icons;
    icons.reserve(counts.size());
    for (const auto& [itemId, count] : counts) icons.push_back(CreateRewardIcon(itemId, count, true));

    FadeIn(Get(kDropsBox));
    SetWidgetVisible(kNoDrops, icons.empty());
    PopUpInRow(Get(kDrops), icons, kDropPitch);
    if (!icons.empty()) SoundMgr::singleton()->playEffect("battle_loot.mp3");
}

void FightWinView::ShowNextButton() {
    for (const Tag button : {kGoButton, kStatisticsButton}) {
        EnableWidgt(button, true);
        FadeIn(Get(button));
    }
    // Set once the button that the guide points at is enabled and fading in.
    NewbieGuide::singleton()->SetStepActive(GSN_EARLY_FIGHT_CLOSE_WININFO, true);
}

void FightWinView::update(float) {
    // Runs in the campaign, where InitView turns updates on, and hides the battle's go button
    // again at each frame.
    if (FightSceneView* battle = GuiMgr::Find<FightSceneView>()) battle->SetShowGoButton(false);
}

void FightWinView::OnTap(int tag) {
    if (tag == kGoButton) OnGoTapped();
    if (tag == kStatisticsButton)
        GuiMgr::OpenOn<FightStatisticsView>(*this, [](FightStatisticsView& view) { view.InitView(); });
}

void FightWinView::OnGoTapped() {
    // The epilogue stage alone waits for its story; elsewhere the button leaves at once.
    if (FightSceneView::ClickedStage() != kEpilogueStage) return OnEvent_GoBTClicked(true);
    if (DialogView* story = GuiMgr::OpenOn<DialogView>(*this))
        story->InitView(DialogView::KeyOf(kEpilogueStage, DIALOGVIEW_TYPE::AfterGo));
    // The dialogue resumes nothing for AfterGo, so this timer does the leaving, whether or not the
    // story opened or was read to its end.
    scheduleOnce("leave", kEpilogueSeconds, [this] { OnEvent_GoBTClicked(true); });
}

void FightWinView::OnEvent_GoBTClicked(bool restore) {
    if (FightSceneView* battle = GuiMgr::Find<FightSceneView>()) battle->SendFightingOverSynch(true);
    DealWithEixtScene(true, restore);
    if (PlatformControllerBase* channel = ChannelPlatformSelector::singleton()->GetController()) channel->countBattle();
}

void FightWinView::SetNewbieGuidePoints() {
    // The same step that ShowNextButton makes active; it points at the middle of the go button.
    SetGuidePoint(GSN_EARLY_FIGHT_CLOSE_WININFO, CenterOf(kGoButton));
}

GuideDisplay FightWinView::GetGuideUI(GuideStep step) {
    return PointAt(step, kGoHint);
}
