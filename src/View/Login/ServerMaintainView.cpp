/*
 * Shows a web page in a panel over the launch screen. Both notice openers build an address from
 * the message table and the login server's IP and go through OpenServerMaintainView, which opens
 * nothing without the launch screen or while the account dialog is up. Closing the notice gives
 * the keys back to the game view and may start the SDK's login.
 */
#include "View/Login/ServerMaintainView.h"

#include "Common/Msg.h"
#include "Controller/GameController.h"
#include "Data/ParserManager.h"
#include "Network/NetManager.h"
#include "Platform/FMLayerWebView.h"
#include "Platform/Payment/PaymentInterface.h"
#include "View/Framework/GuiMgr.h"
#include "View/Framework/Layering.h"
#include "View/GameView.h"
#include "View/Login/AccountDialogs.h"
#include "View/Login/LaunchView1.h"

namespace {
enum Tag { kClose = 1, kPage = 2, kOk = 410 };
enum Text : uint32_t { kMaintenanceAddress = 10611, kGeneralAddress = 10625 };
}  // namespace

void ServerMaintainView::OpenServerMaintainView(const std::string& pageAddress) {
    LaunchView1* launch = GuiMgr::Find<LaunchView1>();
    if (!launch || GuiMgr::Find<ChangeAccountView>()) return;
    // Ahead of the launch screen's dialogs and of its mask, which may still be there.
    ServerMaintainView* view = GuiMgr::OpenOn<ServerMaintainView>(
        *launch, [](ServerMaintainView& notice) { notice.setTouchPriority(kTouchLaunchMask); });
    if (view) view->SetURL(pageAddress);
}

void ServerMaintainView::OpenMaintenanceNotice() {
    OpenServerMaintainView(FormatMSG(kMaintenanceAddress, NetManager::singleton()->GetLoginServerIP(),
                                     GameController::singleton()->OnLoadServer()));
}

void ServerMaintainView::OpenGeneralNotice() {
    // The numbers come from the table's first row, whichever server is chosen. With an empty table
    // no notice opens.
    const auto* first = ParserManager::singleton()->Get_RES_SERVER_LIST_DataByIndex(0);
    // This pass fills in the IP and turns each "%%d" into "%d", so that the later one can put in,
    // say, 3 and 7.
    const std::string address = FormatMSG(kGeneralAddress, NetManager::singleton()->GetLoginServerIP());
    if (address.empty() || !first) return;
    // What the first pass left of "%%d" takes the server's two numbers.
    OpenServerMaintainView(StringWithFormat(address, first->noticeValues[0], first->noticeValues[1]));
}

void ServerMaintainView::SetURL(const std::string& pageAddress) {
    Widget& panel = Get(kPage);
    FMLayerWebView* page = panel.addNode(FMLayerWebView::create());
    page->setContentSize(panel.getContentSize());
    page->SetURL(pageAddress);
    // The panel's box is read in world coordinates as it stands at this moment, so the view has to
    // be open and in place before SetURL is called.
    page->showWeb(panel.getWorldBox());
}

void ServerMaintainView::OnTap(int tag) {
    if (tag != kClose && tag != kOk) return;
    GameView::singleton()->setKeysEnabled(true);
    // The view may be gone after this line, so the rest must not touch its members.
    GuiMgr::Close<ServerMaintainView>();
    PaymentInterface* sdk = PaymentInterface::singleton();
    if (LaunchView1::ChannelSdk().useAutoLogin == 1 && !sdk->isLogin()) sdk->Login();
}
