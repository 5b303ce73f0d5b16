#pragma once

#include "View/Framework/RowList.h"

// A friend in the picker: head, level and name.
class ChatMsgFriendCellView : public Screen<ChatMsgFriendCellView> {
public:
    ChatMsgFriendCellView() : Screen({.name = "ChatMsgFriendCellView"}) {}

    void InitView(const class Friend& buddy);
    void close() override {}
};

// Picks the receiver of a private line from the friends.
class ChatMsgFriendView : public Screen<ChatMsgFriendView> {
public:
    ChatMsgFriendView()
        : Screen({.name = "ChatMsgFriendView", .guideLimit = true, .unique = true, .z = kZTitle * 2 + 1}) {}

    // The chat's boxes take the keyboard again.
    static void AfterClose();

    void InitView();
    void CloseView();

private:
    void OnTap(int tag) override;
    void OnFriendTouched(int index);

    Ref<RowList<ChatMsgFriendCellView>> m_rows;
    bool m_picked = false;
};
