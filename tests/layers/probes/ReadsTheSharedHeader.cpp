// Reads the shared header probe, as the client may.
#include "tests/layers/probes/SharedHeaderSeesTheModel.h"
