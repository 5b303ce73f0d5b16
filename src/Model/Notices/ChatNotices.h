// What the chat asks of the screens, which define it.
#pragma once

#include <string>

// The rows that a line of rich text takes in the chat screen; at least 1.
int ChatLineCount(const std::string& richText);
