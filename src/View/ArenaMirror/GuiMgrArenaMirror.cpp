/*
 * Guards the way into the mirror screen with one flag. EnterArenaMirror raises it and sends the
 * request, and opening the screen or StopEnteringArenaMirror lowers it again.
 */
#include "View/ArenaMirror/GuiMgrArenaMirror.h"

#include "Model/Protocol/ArenaRecords.h"
#include "Model/Requests/PackSend.h"
#include "View/Arena/ArenaView.h"
#include "View/ArenaMirror/ArenaMirrorView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/TimeLostView.h"

namespace {
// From the entrance's touch to the mirror screen's opening, or a refusal.
bool s_entering = false;
}  // namespace

void EnterArenaMirror() {
    s_entering = true;
    TimeLostView::OpenTimeLostView({MSG_CG_ARENAMIRROR_MIRRORBASEINFO_G2C::kKey});
    PackSend::singleton()->SendArenaMirrorCreateInfo();
}

bool IsEnteringArenaMirror() {
    // The flag alone is not enough: once the arena screen has gone, the entrance no longer counts.
    return s_entering && GuiMgr::Find<ArenaView>() != nullptr;
}

void StopEnteringArenaMirror() {
    s_entering = false;
}

bool OpenArenaMirrorView() {
    // Lowered before the opening is tried, so a screen that fails to open ends the entering too.
    StopEnteringArenaMirror();
    ArenaMirrorView* mirror = GuiMgr::Open<ArenaMirrorView>();
    if (!mirror) return false;
    mirror->InitView();
    GuiMgr::singleton()->ReLoadTitleUI(false);
    return true;
}

void CloseArenaMirrorView() {
    GuiMgr::Close<ArenaMirrorView>();
}
