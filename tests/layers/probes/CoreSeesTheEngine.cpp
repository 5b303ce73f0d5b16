// Built as a file of the engine's core, which may not see the rest of the engine.
#include "Audio/Audio.h"
