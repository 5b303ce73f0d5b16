// What the chat asks of the screens, which define it.
#pragma once

#include <string>

class ChatMsg;

// The rows that a line of rich text takes in the chat screen; at least 1.
int ChatLineCount(const std::string& richText);

// A line has come: the open chat shows it, or else the town marks it and shows it in its ticker.
void NoticeChatReceived(const ChatMsg& line);
