// Built as a file of the model, which may not see the screens, by a path from the repository's root.
#include "src/View/Framework/GuiMgr.h"
