#pragma once

#include "Core/Color.h"
#include "Core/Geometry.h"
#include "Core/Log.h"
#include "Core/Object.h"

// The client is written against the engine throughout, so it sees the engine's names unqualified.
using namespace engine;
