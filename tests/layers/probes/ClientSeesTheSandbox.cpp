// Built as a file of the client, which never knows that it talks to the sandbox.
#include "sandbox/Options.h"
