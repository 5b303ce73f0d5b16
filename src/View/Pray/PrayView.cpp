/*
 * Builds the pray screen from three columns, each a chain in which a card and a purchase panel
 * take turns. The cards are made in init and the panels one tick later. Refreshes go only to the
 * face on show, because a hidden one updates itself on entering. Faces report their opening here,
 * and the screen answers by setting guide points and starting steps; it also supplies what the
 * guide displays.
 */
#include "View/Pray/PrayView.h"

#include "Data/GetMSG.h"
#include "Model/Pray/PrayMgr.h"
#include "Platform/Analytics/DataAnalysis.h"
#include "View/Guide/NewbieGuideSteps.h"
#include "View/Guide/NewbieGuideUI.h"
#include "View/Pray/PrayHeroPurchaseView.h"
#include "View/Pray/PrayPurchaseView.h"
#include "View/Pray/PrayTitleView.h"

namespace {
enum Text : uint32_t { kGuideSecondDraw = 10343 };

constexpr Vec2 kFacePosition{-27, 0};
constexpr Vec2 kSpeakerPosition{10, 290};  // over the silver card, clear of the diamond card's text and button
}  // namespace

bool PrayView::init() {
    for (const ePRAY_TYPE type : {ePRAY_TYPE::Coin, ePRAY_TYPE::Diamond, ePRAY_TYPE::Hero}) {
        Column& column = ColumnOf(type);
        column.card = PrayTitleView::CreateGameUILayer(*PrayMgr::singleton()->GetPrayInterface(type));
        // Fails the whole screen, since the later code uses the card pointers without a check.
        if (!column.card) return false;
        column.chain = make<UIChainMgr>(&Get(static_cast<int>(type)));  // a draw's place is tagged with its kind
        column.chain->addUIChainAble(column.card, kFacePosition);
        // Called while the card is the chain's only face, so the card is what the player sees
        // first.
        column.chain->showNext(nullptr);
    }
    // Nobody sees these yet, so they need not hold up the first frame.
    scheduleOnce(0, [this] { AddPurchasePanels(); });
    return true;
}

// Until this has run, the purchase pointers are null and the chains hold only their cards.
void PrayView::AddPurchasePanels() {
    PrayMgr* manager = PrayMgr::singleton();
    for (const ePRAY_TYPE type : {ePRAY_TYPE::Coin, ePRAY_TYPE::Diamond}) {
        Column& column = ColumnOf(type);
        column.purchase = PrayPurchaseView::CreateGameUILayer(*manager->GetPrayInterface(type));
        column.chain->addUIChainAble(column.purchase, kFacePosition);
    }
    // The hero panel is of another class, so only the chain keeps it and the column's purchase
    // pointer stays null.
    ColumnOf(ePRAY_TYPE::Hero)
        .chain->addUIChainAble(PrayHeroPurchaseView::CreateGameUILayer(manager->GetHeroPray()), kFacePosition);
}

void PrayView::onExit() {
    GameUILayer::onExit();
    // A purchase whose reply was lost must not keep the buttons dead.
    PrayMgr::singleton()->ClearPurchaseInfo();
}

PrayView::Column& PrayView::ColumnOf(ePRAY_TYPE type) {
    // Coin maps to 0, diamond to 1 and hero to 2; a type outside the three makes at() throw.
    return m_columns.at(static_cast<size_t>(type) - static_cast<size_t>(ePRAY_TYPE::Coin));
}

PrayPanel* PrayView::ShownFace(ePRAY_TYPE type) {
    if (type != ePRAY_TYPE::Coin && type != ePRAY_TYPE::Diamond) return nullptr;
    const Column& column = ColumnOf(type);
    // The chain takes the hidden face out of the tree, so a card with a parent is the one on show.
    // Otherwise the panel is returned, which may be null before AddPurchasePanels; callers check
    // for that.
    if (column.card->getParent()) return column.card;
    return column.purchase;
}

void PrayView::UpdateCoinDiamondTips(ePRAY_TYPE type) {
    if (PrayPanel* face = ShownFace(type)) face->updateTips();
}

void PrayView::UpdateFreeInfo(ePRAY_TYPE type) {
    if (PrayPanel* face = ShownFace(type)) {
        // Both are needed: a draw that turns free changes the countdown line and the price
        // together.
        face->updateFreeInfo();
        face->updatePrice();
    }
}

void PrayView::OnPrayViewEnter(ePrayViewType view) {
    const Column& coin = ColumnOf(ePRAY_TYPE::Coin);
    const Column& diamond = ColumnOf(ePRAY_TYPE::Diamond);
    // The point is set before the step goes active, because GetGuideUI looks it up when the step
    // is displayed.
    const auto startAt = [this](GuideStep step, Vec2 point) {
        SetGuidePoint(step, point);
        SetGuideStepActive(step, true);
    };
    switch (view) {
    case ePrayViewType::CoinCard: startAt(GSN_EARLY_PRAY_CHECK_FIRST_HERO, coin.card->GetCheckBtnGuidePt()); break;
    case ePrayViewType::DiamondCard:  // this step waits for the first result to be closed
        SetGuidePoint(GSN_EARLY_PRAY_CHECK_SECOND_HERO, diamond.card->GetCheckBtnGuidePt());
        break;
    // The panel itself reports these two views, so its pointer is read only for a panel that
    // exists.
    case ePrayViewType::CoinPurchase:
        startAt(GSN_EARLY_PRAY_GET_FIRST_HERO, coin.purchase->GetBuyOneBtnGuidePt());
        break;
    case ePrayViewType::DiamondPurchase:
        startAt(GSN_EARLY_PRAY_GET_SECOND_HERO, diamond.purchase->GetBuyOneBtnGuidePt());
        break;
    }
}

// Steps that close a result get a touch area alone, and the second check adds a speaker with text.
// The other steps get the plain pointer at the end.
GuideDisplay PrayView::GetGuideUI(GuideStep step) {
    const std::optional<Vec2> point = GetGuideStepObj()->GetGuidePoint(step);
    switch (step) {
    case GSN_EARLY_PRAY_CLOSE_FIRST_HERO_RESULT:
    case GSN_EARLY_PRAY_CLOSE_SECOND_HERO_RESULT:
        return {NewbieGuideUI::Create(step, {.mode = eGUIDEUI_MODE::AreaOnly, .guidePoint = point})};
    case GSN_EARLY_PRAY_CHECK_SECOND_HERO:
        return {NewbieGuideUI::Create(step, {.speaker = eGUIDEUI_ROLE_DIALOGUE_TYPE::XianZi,
                                             .text = GetMSG(kGuideSecondDraw),
                                             .guidePoint = point,
                                             .speakerPoint = kSpeakerPosition})};
    // Only sends the event; the break leads on to the common pointer below.
    case GSN_EARLY_PRAY_CONFIRM_FIRST_HERO: DataAnalysis::singleton()->sendOpenNewPlayerFirstLottery(); break;
    case GSN_EARLY_PRAY_CONFIRM_SECOND_HERO: DataAnalysis::singleton()->sendOpenNewPlayerSecondLottery(); break;
    default: break;
    }
    return PointAt(step);
}
