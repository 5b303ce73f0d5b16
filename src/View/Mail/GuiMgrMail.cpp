/*
 * Opens the wait for the refresh reply before it sends the request.
 */
#include "View/Mail/GuiMgrMail.h"

#include "Model/Protocol/Mail.h"
#include "Model/Requests/PackSend.h"
#include "View/Widgets/TimeLostView.h"

void OpenMailBox() {
    TimeLostView::OpenTimeLostView({MSG_CG_MAIL_REFRESH_G2C::kKey});
    PackSend::singleton()->SendMailRefresh();
}
