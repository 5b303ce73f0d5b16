#pragma once

#include <cstdint>

// Opens the chat window on the world channel and takes the town's chat button away while it is open. Null when one
// is open already.
class ChatMsgView* OpenChatMsgView();
void CloseChatMsgView();
// The friend picker over the chat window. False when it is open already.
bool OpenChatMsgFriendView();
// The town's chat button, shown and touchable or neither.
void ShowTownChatButton(bool shown);
