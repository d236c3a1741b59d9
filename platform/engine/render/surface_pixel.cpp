/*
 * Finds a pixel's four bytes by row pitch and column, then lets SDL unpack them by the surface's
 * own format into channels from 0 to 1.
 */
#include "engine/render/surface_pixel.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

Color ReadSurfacePixel(const SDL_Surface& surface, int x, int yFromTop) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) +
                      static_cast<std::size_t>(yFromTop) * static_cast<std::size_t>(surface.pitch);
    Uint32 pixel = 0;
    // Copying the bytes asks for no particular alignment of the address.
    std::memcpy(&pixel, row + static_cast<std::size_t>(x) * 4, sizeof pixel);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface.format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace engine
