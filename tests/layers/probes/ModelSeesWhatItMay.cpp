// Built as a file of the model, which sees the network, the shared part, the engine and the kits.
#include "Audio/Audio.h"
#include "Common/Singleton.h"
#include "Core/Log.h"
#include "Model/Protocol/Arithmetic.h"
#include "Network/NetManager.h"
#include "kits/Analytics.h"
