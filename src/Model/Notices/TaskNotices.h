#pragma once

#include <cstdint>

enum class eMISSION_CLASSIFY_TYPE : uint32_t;

// What the task list tells the task screen. The kind is None while the screen is closed.
eMISSION_CLASSIFY_TYPE ShownTaskKind();
void RebuildTaskScreen();
