/*
 * Shows messages the server sends as plain text and keeps the home page's red dot for prize mail
 * in step. The text is whatever follows the packet's fixed part, and an empty one shows no tip.
 */
#include "Model/Protocol/Tips.h"
#include "Network/PacketHandler.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/HomePageView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGS_Tips {
namespace {

// Ends a wait without a tip.
constexpr std::string_view kCloseOnly = "close";

void OnCG_TIPSMSG_G2C(const Received<MSG_CG_TIPSMSG_G2C>& push) {
    const std::string text(push.RestText());
    if (!text.empty() && text != kCloseOnly) FloatMsgView::AddTips(text);
    // Outside the test above, so an empty text or "close" ends the wait as well.
    TimeLostView::CloseTimeLostView(push);
}

void OnCG_MSG_GETPRIZE_G2C(const Received<MSG_CG_MSG_GETPRIZE_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    const std::string text(reply.RestText());
    logInfo("Prize message taken: %s", text.c_str());
    if (!text.empty()) FloatMsgView::AddTips(text);
    // The dot goes out at once, without waiting for the flag push below, which can light it again.
    if (HomePageView* home = GuiMgr::Find<HomePageView>()) home->SetPrizeMailRedPointShow(false);
}

void OnCG_MSG_GETPRIZEFLAG_G2C(const Received<MSG_CG_MSG_GETPRIZEFLAG_G2C>& push) {
    if (HomePageView* home = GuiMgr::Find<HomePageView>()) home->SetPrizeMailRedPointShow(push->waiting != 0);
}

const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCG_TIPSMSG_G2C, OnCG_MSG_GETPRIZE_G2C, OnCG_MSG_GETPRIZEFLAG_G2C>();

}  // namespace
}  // namespace HandlerFromGS_Tips
