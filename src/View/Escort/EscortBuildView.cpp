/*
 * Shows the grade of the convoy about to be sent, the items it brings and what the next refresh
 * costs. InitView serves the first opening, with 0, as well as a later grade; it settles m_grade,
 * which both requests then send to the server. A tap changes no grade locally: each request goes
 * out behind a TimeLostView opened with a message key.
 */
#include "View/Escort/EscortBuildView.h"

#include "Common/Msg.h"
#include "Data/ParserManager.h"
#include "Model/Escort/EscortRules.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Requests/PackSend.h"
#include "Model/Team/Team.h"
#include "Render/Sprite.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/Money.h"
#include "View/Widgets/Rewards.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag {
    kBuildButton = 397,
    kGradePanel = 418,
    kRefreshButton = 433,
    kFirstItem = 438,
    kFourthItem = 441,
    kSecondItem = 443,
    kThirdItem = 445,
    kFreeRefreshLabel = 447,
    kCloseButton = 449,
};
// made in code
enum NodeTag { kEffectNode = 100010, kGradePictureNode = 13358 };
enum Text : uint32_t { kFreeRefreshes = 716, kRefreshPrice = 720, kNoDefence = 11069 };

constexpr int kItemPanels[] = {kFirstItem, kSecondItem, kThirdItem};
constexpr Vec2 kGradePicturePosition{85, 115};
constexpr float kGradePictureScale = 0.8F;
constexpr int kSameGradeZ = 5;
constexpr int kHigherGradeZ = 6;

uint32_t RefreshesUsed() {
    return Player::singleton()->GetOtherState(eOTHERSTATE_TYPE::EscortRefreshes);
}

// What the next paid refresh costs.
_tagMoneyPrice RefreshPrice() {
    // The first paid refresh gets number 1: with 3 free ones, a count of 3 gives 3 - 2 = 1. Both
    // callers ask only after the free ones are used up, as a smaller count would give 0 or wrap.
    _tagMoneyPrice price = GetIncPrice(kGradeRefreshCostType, RefreshesUsed() - (kFreeGradeRefreshes - 1));
    // An amount of 0 counts as no price found, and the fixed one in diamonds is used.
    if (price.amount == 0) price = {kGradeRefreshFallbackPrice, ItemId::kDiamond};
    return price;
}
}  // namespace

void EscortBuildView::InitView(uint8_t grade) {
    const uint32_t used = RefreshesUsed();
    SetText(kFreeRefreshLabel, used < kFreeGradeRefreshes ? FormatMSG(kFreeRefreshes, kFreeGradeRefreshes - used)
                                                          : FormatMSG(kRefreshPrice, RefreshPrice().amount));

    // Drops the last flourish, so that effects do not pile up on the panel.
    Get(kGradePanel).removeNodeByTag(kEffectNode);
    // An unchanged grade leaves the items and the picture as drawn and plays only a flourish.
    if (grade == m_grade) {
        ShowGradeEffect(SpecialEffect::EscortBuild, kSameGradeZ);
        return;
    }
    if (grade > m_grade) {
        ShowGradeEffect(SpecialEffect::EscortBuildSecond, kHigherGradeZ);
        m_grade = grade;
    }
    // m_grade is at least 1 throughout, so a grade of 0 never matches it above and arrives here. A
    // stored level of 0 is replaced by 1.
    if (grade == 0) {
        const uint8_t last = Player::singleton()->GetOtherState(eOTHERSTATE_TYPE::EscortBuildingLevel);
        m_grade = last != 0 ? last : 1;
    }
    ShowGrade();
}

void EscortBuildView::ShowGradeEffect(SpecialEffect effect, int z) {
    Widget& panel = Get(kGradePanel);
    const Size size = panel.getContentSize();
    LightObjectView* light =
        LightObjectView::CreateLightObject(effect, &panel, {size.width / 2, size.height / 2}, {.rotation = 0});
    if (!light) return;
    light->setTag(kEffectNode);
    light->setZOrder(z);
}

void EscortBuildView::ShowGrade() {
    const auto* row = ParserManager::singleton()->Get_RES_HUSONGTULV_DATA_Data(m_grade);
    if (!row) return;
    for (size_t index = 0; index < std::size(kItemPanels); ++index) {
        Widget& panel = Get(kItemPanels[index]);
        panel.removeAllNodes();
        // A count of 100 with a rob count of 20 is shown as 100 + 3 * 20 = 160.
        const TableReward& reward = row->rewards[index];
        if (reward.itemId == 0) continue;
        // The whole convoy: what it brings and what its robbers would take.
        ShowReward(panel, reward.itemId, reward.count + 3 * row->robRewards[index].count).EnableTip();
    }
    Widget& panel = Get(kGradePanel);
    panel.removeNodeByTag(kGradePictureNode);
    if (Sprite* picture = Sprite::create(row->image)) {
        picture->setPosition(kGradePicturePosition);
        picture->setScale(kGradePictureScale);
        panel.addNode(picture, 0, kGradePictureNode);
    }
}

void EscortBuildView::OnTap(int tag) {
    switch (tag) {
    case kBuildButton: OnEventBuild(); break;
    case kRefreshButton: OnEventRefresh(); break;
    case kCloseButton: GuiMgr::Close<EscortBuildView>(); break;
    }
}

void EscortBuildView::OnEventBuild() {
    const Team& teams = *Team::singleton();
    bool defended = false;
    // One hero in the defence team is enough; an id of 0 is an empty position.
    for (size_t position = 0; position < kTeamSize; ++position)
        defended |= teams.GetHeroIDByIndex(TEAM_TYPE::Defence, position) != 0;
    if (!defended) return ShowTip(kNoDefence);
    TimeLostView::OpenTimeLostView({MSG_CG_HUSONG_CREATE_G2C::kKey});
    PackSend::singleton()->SendRequestCreateNewHuSong(m_grade);
}

void EscortBuildView::OnEventRefresh() {
    // The free count is tested first, so the price is worked out only when it applies.
    if (RefreshesUsed() >= kFreeGradeRefreshes && Player::singleton()->GetRoleToken() < RefreshPrice().amount)
        return PromptMoneyFetchingUIOpening(ItemId::kDiamond);
    TimeLostView::OpenTimeLostView({MSG_CG_HUSONG_REFRESHTULVID_G2C::kKey});
    PackSend::singleton()->SendRequestRefreshHuSongTulv(m_grade);
}
