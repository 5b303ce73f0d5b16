/*
 * Opens the sign-in screen empty and starts the wait before it sends the request.
 */
#include "View/Sign/GuiMgrSign.h"

#include "Model/Protocol/Sign.h"
#include "Model/Requests/PackSend.h"
#include "View/Framework/GuiMgr.h"
#include "View/Sign/SignView.h"
#include "View/Widgets/TimeLostView.h"

bool OpenSignView() {
    SignView* screen = GuiMgr::Open<SignView>();
    if (!screen) return false;
    // The reply ends the wait, and so builds the calendar.
    TimeLostView::OpenTimeLostView({MSG_CG_SIGN_REQUEST_G2C::kKey}, screen, [screen = Weak<SignView>(screen)] {
        // The screen may be gone when the wait ends, so the weak handle is checked first.
        if (SignView* open = screen.get()) open->InitView();
    });
    PackSend::singleton()->SendSignRequest();
    return true;
}
