// The first include of every game header: the engine's core, usable without its namespace.
#pragma once

#include "engine/engine.h"

namespace game {
using namespace engine;
}
