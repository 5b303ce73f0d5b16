/*
 * Fills and closes four small screens: the rules text, a friend's line-up, the friendly-army prize
 * and the notice shown between two armies in battle. The first three get their content from a call
 * made as they open, out of a table, a Friend or two amounts, and keep none of it in fields. The
 * last fills in nothing; its button closes it and hands control back to the battle screen.
 */
#include "View/FriendCopy/FriendCopyPopups.h"

#include "Common/Format.h"
#include "Data/ParserManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Friend/FriendManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Protocol/Social.h"
#include "Render/Sprite.h"
#include "View/Battle/FightSceneView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/StaticControl.h"
#include "View/Widgets/TextScrollViewContentArrange.h"
#include "Widgets/Layouts.h"

namespace {
enum RuleTag { kRuleScroll = 1, kRuleClose = 0, kRuleCloseToo = 2 };
// Hero slots count down from 9: position 0 uses tag 9 and position 4 uses tag 5. A sixth position
// would land on tag 4, the fight value's widget.
enum TeamTag { kTeamHead = 1, kTeamName = 2, kTeamFightValue = 4, kTeamLevel = 101, kTeamHeroLast = 9 };
enum PrizeTag {
    kPrizeDiamonds = 16302,
    kPrizeSilver = 16305,
    kPrizeHint = 16306,
    kPrizeClose = 16275,
    kDiamondRow = 16301,
    kSilverRow = 16304
};
enum LoseTag { kNext = 16275 };

constexpr Color3 kRuleColour{255, 208, 137};
constexpr float kRuleFontSize = 22;
constexpr int kRuleGap = 10;
constexpr float kMaskedHeadScale = 0.5F;
constexpr float kTeamHeroScale = 0.58F;
constexpr float kStarScale = 1.5F;
constexpr float kStarShift = -5;
}  // namespace

void FriendCopyRuleView::ShowRule() {
    if (FriendCopyRuleView* view = GuiMgr::Open<FriendCopyRuleView>()) view->InitContent();
}

void FriendCopyRuleView::InitContent() {
    ShowContent();
}

void FriendCopyRuleView::ShowContent() {
    auto& scroll = Get<ScrollView>(kRuleScroll);
    scroll.setClipping(true);
    TextScrollViewContentArrange arrange;
    arrange.SetScrollView(scroll);
    const ParserManager& tables = *ParserManager::singleton();
    const float width = scroll.getSize().width;
    for (uint32_t id = 0; id < tables.friendcopy_rule().Size(); ++id) {
        const _tagRES_FRIENDCOPY_RULE* rule = tables.Get_RES_FRIENDCOPY_RULE_Data(id);
        // Ids are tried from 0 to the row count less one. A gap is skipped, but a row whose id
        // equals the count or exceeds it is not reached, so the ids need to be dense from 0.
        if (!rule) continue;
        auto* text = make<Label>();
        text->setFont("BDZongYi-A001.ttf");
        text->setFontSize(kRuleFontSize);
        text->setColor(kRuleColour);
        text->setTextArea({width, 0});
        text->setAnchor({0, 0.5F});
        text->setText(std::string(rule->text));
        arrange.AddContentElem(text, kRuleGap, false);
    }
    arrange.Rearrange();
}

void FriendCopyRuleView::OnTap(int tag) {
    if (tag == kRuleClose || tag == kRuleCloseToo) GuiMgr::Close<FriendCopyRuleView>();
}

void FriendTeamInfoView::InitView(Friend* shown) {
    if (!shown) return;
    SetText(kTeamName, shown->GetName());
    SetNumber(kTeamFightValue, shown->GetFriendFightValue());
    SetNumber(kTeamLevel, shown->GetLevel());
    // Emptied first, so that filling the view twice doesn't stack two heads.
    Get(kTeamHead).removeAllNodes();
    Sprite* head = Sprite::create(Hero::GetHeroHeadName(shown->GetHeadCode()));
    if (Sprite* masked = StaticControl::createMaskedSprite(head, "n_bg_player2.png", kMaskedHeadScale)) {
        masked->setPosition(Get(kTeamHead).getLocalBox().center());
        Get(kTeamHead).addNode(masked);
    }
    InitTeamInfo(shown);
}

void FriendTeamInfoView::InitTeamInfo(Friend* shown) {
    for (size_t position = 0; position < kFriendTeamSize; ++position) {
        Widget& slot = Get(kTeamHeroLast - static_cast<int>(position));
        slot.removeAllNodes();
        const Hero* hero = shown->GetHero(position);
        // The slot is cleared by now, so a missing hero, or one with ID 0, leaves it empty.
        if (!hero || hero->GetID() == 0) continue;
        if (HeroHeadView* view = HeroHeadView::AddHeroHead(HeroLook(*hero), Node::kNoTag, kTeamHeroScale)) {
            view->ScaleStar(kStarScale, kStarShift);
            // Centred in its socket.
            Place(kTeamHeroLast - static_cast<int>(position), view);
        }
    }
}

void FriendTeamInfoView::touchEvent(Widget* sender, TouchPhase phase) {
    GameUILayer::touchEvent(sender, phase);
    if (phase == TouchPhase::Began) GuiMgr::Close<FriendTeamInfoView>();
}

void FriendArmyPrizeView::InitView(uint32_t diamonds, uint32_t silver) {
    // The two rows appear together: 0 diamonds and 500 silver shows both "0" and "500". Only when
    // both amounts are 0 do the rows give way to the hint.
    const bool any = diamonds != 0 || silver != 0;
    SetText(kPrizeDiamonds, StringWithFormat("%u", diamonds));
    SetText(kPrizeSilver, StringWithFormat("%u", silver));
    SetWidgetVisible(kDiamondRow, any);
    SetWidgetVisible(kSilverRow, any);
    SetWidgetVisible(kPrizeHint, !any);
}

void FriendArmyPrizeView::OnTap(int tag) {
    if (tag == kPrizeClose) GuiMgr::Close<FriendArmyPrizeView>();
}

void FriendArmyFightingLoseView::OnTap(int tag) {
    if (tag == kNext) OnEvent_Next();
}

void FriendArmyFightingLoseView::OnEvent_Next() {
    // The view closes itself first, so nothing after this line may use its members. Without a
    // battle screen the tap just closes the notice.
    GuiMgr::Close<FriendArmyFightingLoseView>();
    if (FightSceneView* battle = GuiMgr::Find<FightSceneView>()) battle->BringOnSecondArmy();
}
