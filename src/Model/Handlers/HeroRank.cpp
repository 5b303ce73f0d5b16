// The replies to a summon, a star-up and an advance.
#include "Controller/SoundMgr.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Protocol/HeroReplies.h"
#include "Network/PacketHandler.h"
#include "Platform/Analytics/DataAnalysis.h"
#include "View/Framework/GuiMgr.h"
#include "View/Hero/HeroAddStarView.h"
#include "View/Hero/HeroDetailedView.h"
#include "View/Hero/HeroListView.h"
#include "View/Hero/HeroMessages.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGameServer {
namespace {

enum Text : uint32_t { kSummonRefused = 10131, kSummonReason = 11184 };

constexpr const char* kSuccessSound = "ui_evolution_success.mp3";

// A template because each reply has its own Received type, which CloseTimeLostView is handed. It
// ends the wait before it shows the tip, and callers return its void result to leave in one
// statement.
template <class T>
void Refuse(const Received<T>& reply, uint32_t message) {
    TimeLostView::CloseTimeLostView(reply);
    ShowTip(message);
}

void OnCG_SUMMON_BUY_G2C(const Received<MSG_CG_SUMMON_BUY_G2C>& reply) {
    DataAnalysis* analytics = DataAnalysis::singleton();
    // Results other than Done and Refused show nothing, but still reach the reset at the end.
    if (reply->result == SummonResult::Done) {
        if (HeroListView* list = GuiMgr::Find<HeroListView>()) list->reload();
        // The reply is not asked which hero was summoned: the id was left with the analytics
        // object earlier. An id without a row in the hero table sends no report.
        if (const auto* hero = ParserManager::singleton()->Get_RES_HERO_Data(analytics->getSummonHeroId()))
            analytics->sendGetHero(std::to_string(hero->id), hero->name.c_str(), 1, GetMSG(kSummonReason));
    } else if (reply->result == SummonResult::Refused) {
        ShowTip(kSummonRefused);
    }
    // Must stay after the report, which reads this id. Clearing it on every result keeps a refused
    // summon's hero from being reported with a later one.
    analytics->setSummonHeroId(0);
}

void OnCG_HERO_STAR_UPGRADE_G2C(const Received<MSG_CG_HERO_STAR_UPGRADE_G2C>& reply) {
    switch (reply->result) {
    // Only Done leaves the switch and goes on to the sound and the effects. The three refusals
    // close the wait and show their tip; an unlisted value returns without doing either.
    case StarResult::Done: break;
    case StarResult::NotEnoughSouls: return Refuse(reply, HeroMsg::kNotEnoughSouls);
    case StarResult::NotEnoughSilver: return Refuse(reply, HeroMsg::kNoSilverForStar);
    case StarResult::AtTop: return Refuse(reply, HeroMsg::kAtTopStar);
    default: return;
    }
    SoundMgr::singleton()->playEffect(kSuccessSound);
    HeroAddStarView::ShowObject(*GuiMgr::singleton(), reply->heroId, reply->oldStar, reply->newStar);
    if (HeroListView* list = GuiMgr::Find<HeroListView>()) list->UpdateSelectedHero();
    // The detail screen takes the new data before it starts the effect, so the effect plays over
    // the hero's new state.
    if (HeroDetailedView* detail = GuiMgr::Find<HeroDetailedView>()) {
        detail->UpdateDataAfterEvolution();
        detail->OnShowEvolutionEffect();
    }
}

void OnCG_HERO_ADVANCE_ADVHERO_G2C(const Received<MSG_CG_HERO_ADVANCE_ADVHERO_G2C>& reply) {
    // Just these two results are refusals; whatever else arrives is handled as an advance that
    // succeeded.
    if (reply->result == AdvanceResult::AtTop) return Refuse(reply, HeroMsg::kAtTopQuality);
    if (reply->result == AdvanceResult::SlotsNotFilled) return Refuse(reply, HeroMsg::kSlotsNotFilled);
    SoundMgr::singleton()->playEffect(kSuccessSound);
    if (HeroDetailedView* detail = GuiMgr::Find<HeroDetailedView>()) {
        // With the detail screen open, the whole reply goes to it and the wait is not closed here.
        // The other branch closes it, as there is no screen to hand the reply to.
        detail->OnShowAdvanceEffect(*reply);
    } else {
        TimeLostView::CloseTimeLostView(reply);
    }
}

const bool kRegistered = PacketHandler::_ResisterHandler_CG<OnCG_SUMMON_BUY_G2C, OnCG_HERO_STAR_UPGRADE_G2C,
                                                            OnCG_HERO_ADVANCE_ADVHERO_G2C>();

}  // namespace
}  // namespace HandlerFromGameServer
