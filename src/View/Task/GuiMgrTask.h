#pragma once

#include <cstdint>

enum class eMISSION_CLASSIFY_TYPE : uint32_t;

// The tasks of one kind, with the title bar's matching entry in focus.
bool OpenTaskView();
bool OpenTaskView(eMISSION_CLASSIFY_TYPE kind);
