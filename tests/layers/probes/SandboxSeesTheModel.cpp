// Built as a file of the sandbox, which shares only the shared part with the client.
#include "Model/Lookup.h"
