// Built as a file of the model, which may not see the screens, by a path from this folder.
#include "../../../src/View/Framework/GuiMgr.h"
