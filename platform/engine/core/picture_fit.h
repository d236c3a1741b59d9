#pragma once
// How the game's screen, a phone-shaped picture of a fixed size in pixels, sits in a desktop
// window: scaled by one factor to the largest size that fits, centred, with dark bars on the two
// other sides. The picture is never stretched, so the play field and the interface keep their
// proportions at any window size. Pure arithmetic: the window backend maps the pointer with it,
// the renderer places the picture with it.

#include "engine/core/math.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

struct PictureFit {
    // The picture's place in the output, in output pixels from the TOP left (as windows count).
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Output pixels per screen pixel; 0 when there is nothing to draw into.
    float scale = 0.0f;

    bool empty() const { return width <= 0 || height <= 0; }
};

// Fits a screen of `screen` pixels into an output of `output` pixels. An empty screen or output
// (a minimised window) gives an empty fit.
PictureFit FitPicture(PixelSize screen, PixelSize output);

// A point of the output (pixels from the top left) as a screen point (pixels from the BOTTOM
// left, as engine::Input counts). Points in the bars map beyond the screen's edges; `Clamp` below
// brings them back onto it.
Vec2 OutputToScreen(const PictureFit& fit, PixelSize screen, Vec2 output);
bool IsOnScreen(PixelSize screen, Vec2 point);
Vec2 ClampToScreen(PixelSize screen, Vec2 point);

// The first size of the window for a screen of `screen` pixels on a display whose free area is
// `usable`: the screen's own size when it fits, else the largest size of the same shape that does.
// Never larger than the screen, never smaller than 1x1.
PixelSize FitWindowToDisplay(PixelSize screen, PixelSize usable);

}  // namespace engine
