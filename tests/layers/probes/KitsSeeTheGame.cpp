// Built as a file of the kits, which know nothing of the game, by a path from the repository's root.
#include "src/Common/Singleton.h"
