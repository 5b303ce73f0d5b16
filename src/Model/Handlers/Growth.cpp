// The replies about skills, experience items and the fete.
#include "Common/Msg.h"
#include "Controller/SoundMgr.h"
#include "Model/Handlers/Refresh.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/GrowthReplies.h"
#include "Network/PacketHandler.h"
#include "View/Framework/GuiMgr.h"
#include "View/Growth/ExpUseView.h"
#include "View/Growth/ItemFeteView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGameServer {
namespace {

void OnCG_HERO_SKILLUPGRADE_G2C(const Received<MSG_CG_HERO_SKILLUPGRADE_G2C>& reply) {
    // The lookup gives null for a hero the player does not hold, so the level is set only on a
    // held one. The sound below plays in both cases.
    if (Hero* hero = Player::singleton()->GetHeroInfoFormHeroListByID(reply->heroId))
        hero->SetSkillLevel(reply->slot, reply->level);
    SoundMgr::singleton()->playEffect("ui_skill_upgrade.mp3");
}

void OnCG_HERO_SKILLUPGRADE_ERO(const Received<MSG_CG_HERO_SKILLUPGRADE_ERO>& reply) {
    // A result other than Done stops here: nothing is refreshed, and this handler leaves the wait
    // open.
    if (reply->result != SkillResult::Done) return;
    RefreshTitleBar();
    // The wait is closed only when RefreshSkillList returns true; the title bar has been refreshed
    // by then either way.
    if (RefreshSkillList()) TimeLostView::CloseTimeLostView(reply);
}

void OnCG_STORE_BUY_SKILL_G2C(const Received<MSG_CG_STORE_BUY_SKILL_G2C>& reply) {
    if (reply->bought == 0) return ShowTip(Msg::kNotEnoughDiamonds);
    RefreshSkillList();
}

void OnCG_EXPUSE_G2C(const Received<MSG_CG_EXPUSE_G2C>& reply) {
    // Closed ahead of the switch, so that each result ends the wait, even one that has no case
    // below.
    TimeLostView::CloseTimeLostView(reply);
    switch (reply->result) {
    case ExpUseResult::Done:
        SoundMgr::singleton()->playEffect("ui_use_exp.mp3");
        if (ExpUseView* view = GuiMgr::Find<ExpUseView>()) view->OnUseConfirmed();
        break;
    case ExpUseResult::NoItem: ShowTip(ExpUseView::kNoItemLeft); break;
    case ExpUseResult::AtLevelCap: ShowTip(ExpUseView::kAtLevelCap); break;
    }
}

void OnCG_ITEMFETE_FETE_G2C(const Received<MSG_CG_ITEMFETE_FETE_G2C>& reply) {
    if (ItemFeteView* view = GuiMgr::Find<ItemFeteView>()) {
        // Only an open screen takes the result. With none open the reply is just logged, and the
        // sound plays after either branch.
        view->SetFeteResult(reply->result, reply->materialId, reply->amount);
    } else {
        logWarning("A fete's result came after its screen had closed");
    }
    SoundMgr::singleton()->playEffect("ui_jilian_upgrade.mp3");
}

// The initializer runs during static initialization and registers the handlers named as template
// arguments; a handler left out of the list is not registered by it.
const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCG_HERO_SKILLUPGRADE_G2C, OnCG_HERO_SKILLUPGRADE_ERO, OnCG_STORE_BUY_SKILL_G2C,
                                       OnCG_EXPUSE_G2C, OnCG_ITEMFETE_FETE_G2C>();

}  // namespace
}  // namespace HandlerFromGameServer
