/*
 * Keeps the player's mails in step with the server and shows the result. Single changes arrive as
 * pushes, which alter the MailManager first and then the mail screen if it is open; a whole list
 * arrives as a reply, which ends the wait and opens that screen if need be. The MailManager holds
 * the state, so the pushes work with no screen open.
 */
#include "Model/Protocol/Mail.h"
#include "Model/Mail/MailManager.h"
#include "Model/Player/Player.h"
#include "Network/PacketHandler.h"
#include "View/Framework/GuiMgr.h"
#include "View/Mail/MailView.h"
#include "View/Vip/VipView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGS_Mail {
namespace {

// The server's answers to the player's own mail actions come this way too; the tip after them ends their wait.
void OnCG_MAIL_G2C(const Received<MSG_CG_MAIL_G2C>& push) {
    MailManager& mails = *Player::singleton()->GetMailManager();
    MailView* view = GuiMgr::Find<MailView>();
    const uint32_t id = push->mail.id;
    switch (push->operation) {
    case eMAIL_OPERATION::Add:
        mails.AddMail(Mail(push->mail));
        if (view) view->RefreshCell();
        break;
    case eMAIL_OPERATION::Delete:
        mails.DelMail(id);
        // Deleting names the cell to remove, while the other two operations refresh the screen.
        if (view) view->DeleteCell(id);
        break;
    case eMAIL_OPERATION::Read:
        mails.ChangeMailStatus(id);
        if (view) view->RefreshCell();
        break;
    }
    // Runs after any operation, even an unlisted one, and does not depend on the mail screen.
    if (VipView* vip = GuiMgr::Find<VipView>()) vip->Refresh();
}

void OnCG_MAIL_REFRESH_G2C(const Received<MSG_CG_MAIL_REFRESH_G2C>& reply) {
    // With a count of 0 the manager is not called, so the mails it holds stay as they are.
    if (reply->count != 0)
        Player::singleton()->GetMailManager()->SerializeInfo(reply.Records<_tagCLIENT_MAIL_INFO_PACKET>(reply->count));
    TimeLostView::CloseTimeLostView(reply);
    // An open screen is only refreshed, so that no second one is opened over it.
    if (MailView* open = GuiMgr::Find<MailView>()) return open->RefreshCell();
    GuiMgr::Open<MailView>();
}

const bool kRegistered = PacketHandler::_ResisterHandler_CG<OnCG_MAIL_G2C, OnCG_MAIL_REFRESH_G2C>();

}  // namespace
}  // namespace HandlerFromGS_Mail
