// Built as a file of the shared part, which may not see the model.
#include "Common/Singleton.h"
