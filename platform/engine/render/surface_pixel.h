#pragma once
// Reads one pixel of a 32-bit SDL surface as a colour. Internal to the render module; the caller
// checks the bounds. `yFromTop` counts rows from the surface's top.

#include "engine/core/math.h"

struct SDL_Surface;

namespace engine {

Color ReadSurfacePixel(const SDL_Surface& surface, int x, int yFromTop);

}  // namespace engine
