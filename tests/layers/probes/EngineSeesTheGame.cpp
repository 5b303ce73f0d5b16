// Built as a file of the engine, which knows nothing of the game, by a path from this folder.
#include "../../../src/Common/Singleton.h"
