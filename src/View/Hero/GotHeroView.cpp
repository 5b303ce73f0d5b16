/*
 * Presents a hero with an animated figure, a voice and effects, and adds the conversion text when
 * the hero was turned into soul stones. OpenGotHeroView builds and fills the view before attaching
 * it to the parent. Opening and leaving each prompt the guide with their own pair of steps. A tap
 * either plays the figure's next move or confirms and closes.
 */
#include "View/Hero/GotHeroView.h"

#include "Common/Msg.h"
#include "Controller/SoundMgr.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "View/Framework/GuiMgr.h"
#include "View/Framework/Layering.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Widgets/LightObjectView.h"

namespace {
enum Tag {
    kConfirmButton = 1,
    kFigurePanel = 2,
    kEffectPanel = 4,
    kConversion = 5,
    kNewTitle = 6,
    kConvertedTitle = 7,
    kName = 24
};
enum Text : uint32_t { kConverted = 10362 };

constexpr const char* kIdleMove = "run";
constexpr const char* kMoves[] = {"stand", "attack1", "attack2", "attack3"};
constexpr float kFigureScale = 1.6F;
constexpr float kFeetHeight = 14;
constexpr uint32_t kSoulsAtNoStars = 4;

// One pop-up goes on where the last one stopped.
size_t g_nextMove = 0;

// Activates whichever of the two draws' steps the guide is waiting at.
void ResumeGuideAt(GuideStep firstDraw, GuideStep secondDraw) {
    NewbieGuide* guide = NewbieGuide::singleton();
    const _GUIDE_PROGRESS next = guide->GetExecuteProgress();
    // With a step already showing, or the guide waiting at some other step, nothing is activated,
    // so opening this pop-up outside those two draws leaves the guide alone.
    if (!guide->IsGuiding() && (next == firstDraw || next == secondDraw)) guide->SetStepActive(next.Id(), true);
}
}  // namespace

GotHeroView* GotHeroView::OpenGotHeroView(Node* parent, uint32_t heroId, bool converted) {
    GotHeroView* view = parent ? CreateGameUILayer() : nullptr;
    if (!view) return nullptr;
    view->InitView(heroId, converted);
    if (!GuiMgr::FindByOrigin(eSceneType::ZorevEvadid)) return parent->addChild(view, kZPopup);
    // Over the climb's own reward pop-up.
    view->setTouchPriority(kTouchWait);
    return parent->addChild(view, kZPopup + 1);
}

std::string GotHeroView::GetConvertInfo(uint32_t heroId) {
    if (!Player::singleton()->GetHeroInfoFormHeroListByID(heroId)) return "Error hero id";
    // The cap on the stars also bounds the shift below. The amount doubles with each star: 4 at
    // none, 8 at one, 32 at three.
    const uint32_t stars = std::min<uint32_t>(Hero::GetInitStarLevel(heroId), kMaxStarLevel);
    return FormatMSG(kConverted, stars, kSoulsAtNoStars << stars);
}

SpecialEffect GotHeroView::GetHeroEffect(uint32_t heroId) {
    switch (heroId) {
    case 203000:
    case 204000:
    case 205000:
    case 213000: return SpecialEffect::HeroGained2;
    case 212000: return SpecialEffect::HeroGained3;
    case 207000:
    case 214000: return SpecialEffect::HeroGained4;
    case 206000:
    case 209000:
    case 210000: return SpecialEffect::HeroGained5;
    default: return SpecialEffect::HeroGained1;
    }
}

void GotHeroView::InitView(uint32_t heroId, bool converted) {
    Widget& stage = Get(kFigurePanel);
    if (SkeletonView* figure = stage.addNode(SkeletonView::CreateArmature(heroId, kIdleMove))) {
        figure->setPosition({stage.getSize().width / 2, kFeetHeight});
        figure->setScale(kFigureScale);
        // Without an armature m_figure stays empty, and ShowNextMove then does nothing.
        m_figure = figure;
    }
    SoundMgr::singleton()->playEffect(Hero::GetHeroVoiceName(heroId, HeroVoice::Run));
    SetText(kName, Hero::GetHeroName(heroId));
    SetWidgetVisible(kNewTitle, !converted);
    SetWidgetVisible(kConvertedTitle, converted);
    SetWidgetVisible(kConversion, converted);
    if (converted) SetText(kConversion, GetConvertInfo(heroId));
    LightObjectView::Decorate(SpecialEffect::HeroGainedLoop, &Get(kEffectPanel), {});
    LightObjectView::Decorate(GetHeroEffect(heroId), &Get(kEffectPanel), {});
}

void GotHeroView::OnOpen() {
    GameUILayer::OnOpen();
    ResumeGuideAt(GSN_EARLY_PRAY_CLOSE_FIRST_HERO_RESULT, GSN_EARLY_PRAY_CLOSE_SECOND_HERO_RESULT);
}

void GotHeroView::onExit() {
    GameUILayer::onExit();
    ResumeGuideAt(GSN_EARLY_PRAY_CONFIRM_FIRST_HERO, GSN_EARLY_PRAY_CONFIRM_SECOND_HERO);
    SoundMgr::singleton()->stopAllEffect();
}

void GotHeroView::OnTap(int tag) {
    if (tag == kFigurePanel && m_clickEnabled) ShowNextMove();
    if (tag != kConfirmButton) return;
    CloseWithStyle();
    if (m_onConfirmed) m_onConfirmed();
}

void GotHeroView::ShowNextMove() {
    if (!m_figure) return;
    // Takes the current index and stores the following one, wrapping round: at 3 it plays attack3
    // and leaves 0, so the next tap plays stand.
    const size_t move = std::exchange(g_nextMove, (g_nextMove + 1) % std::size(kMoves));
    m_figure->Play(kMoves[move]);
    // A return to the idle move may still be pending from the last tap; left in place, it would
    // cut this move short.
    m_figure->unschedule(kIdleMove);
    // The stand move gets no timer and stays until the next tap, while each attack goes back to
    // run after its own running time.
    if (move == 0) return;
    m_figure->scheduleOnce(kIdleMove, m_figure->GetRunningSequenceTime(kMoves[move]),
                           [figure = m_figure.get()] { figure->Play(kIdleMove); });
}
