// Built as a file of the network, which may not see the model.
#include "Model/Account/Account.h"
