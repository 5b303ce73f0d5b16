// Checked as a header of the shared part, which may not see the model; only a file of the tests reads it.
#pragma once

#include "Common/Singleton.h"
