#pragma once
// The game's notification lists are the engine's owner-aware signal (engine/core/signal.h).

#include "engine/core/signal.h"

namespace GameFramework {

template <class... Args>
using Event = engine::Signal<Args...>;

}  // namespace GameFramework
