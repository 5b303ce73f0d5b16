/*
 * Opens and closes the chat window with its friend picker, and passes a received line to the view
 * that can show it. Opening the window hides the town's chat button, but only when the window
 * really opened.
 */
#include "View/Chat/GuiMgrChat.h"

#include "Model/Notices/ChatNotices.h"
#include "View/Chat/ChatMsgFriendView.h"
#include "View/Chat/ChatMsgView.h"
#include "View/Chat/MicroChatTips.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/HomePageView.h"

namespace {
// Of HomePage.json.
enum HomeTag { kChatButton = 19 };
}

ChatMsgView* OpenChatMsgView() {
    ChatMsgView* chat = GuiMgr::Open<ChatMsgView>([](ChatMsgView& view) { view.InitView(); });
    if (chat) ShowTownChatButton(false);
    return chat;
}

void CloseChatMsgView() {
    GuiMgr::Close<ChatMsgFriendView>();
    GuiMgr::Close<ChatMsgView>();
}

bool OpenChatMsgFriendView() {
    return GuiMgr::Open<ChatMsgFriendView>([](ChatMsgFriendView& view) { view.InitView(); }) != nullptr;
}

void ShowTownChatButton(bool shown) {
    HomePageView* home = GuiMgr::Find<HomePageView>();
    if (!home) return;
    home->SetWidgetVisible(kChatButton, shown);
    home->Get(kChatButton).setTouchEnabled(shown);
}

void NoticeChatReceived(const ChatMsg& line) {
    // An open chat window takes the line alone; the town is told only when there is no such
    // window.
    if (ChatMsgView* chat = GuiMgr::Find<ChatMsgView>()) return chat->Refresh();
    if (HomePageView* home = GuiMgr::Find<HomePageView>()) {
        home->NewChat();
        MicroChatTips::ShowObject(line);
    }
}
