// Built as a file of the model, which may not see the screens.
#include "View/Framework/GuiMgr.h"
