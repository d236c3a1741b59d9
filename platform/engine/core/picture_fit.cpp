/*
 * Places a picture of fixed size inside an output and turns output points back into the picture's
 * own pixels. OutputToScreen reads the placement that FitPicture made, so both need the same
 * screen size. Placements and output points count y from the top, screen points from the bottom.
 */
#include "engine/core/picture_fit.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Ratio(int a, int b) {
    return static_cast<float>(a) / static_cast<float>(b);
}

int Scaled(int length, float scale) {
    // At least 1, so a thin side never rounds away into an empty fit: length 3 at scale 0.1 rounds
    // to 0 and becomes 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(length) * scale)));
}

}  // namespace

PictureFit FitPicture(PixelSize screen, PixelSize output) {
    PictureFit fit;
    if (screen.width <= 0 || screen.height <= 0 || output.width <= 0 || output.height <= 0) {
        return fit;
    }
    // The smaller ratio wins, so both sides fit. A 1080x1920 screen in a 1920x1080 output has
    // ratios 1.78 and 0.5625: the picture is 608x1080 (607.5 rounded up) at x = 656, y = 0.
    fit.scale = std::min(Ratio(output.width, screen.width), Ratio(output.height, screen.height));
    // The side that limits the scale fills the output exactly; rounding must not leave a
    // one-pixel bar there or overflow the other.
    fit.width = std::min(output.width, Scaled(screen.width, fit.scale));
    fit.height = std::min(output.height, Scaled(screen.height, fit.scale));
    fit.x = (output.width - fit.width) / 2;
    fit.y = (output.height - fit.height) / 2;
    return fit;
}

Vec2 OutputToScreen(const PictureFit& fit, PixelSize screen, Vec2 output) {
    if (fit.empty()) {
        return {};
    }
    // Taken from the rounded size rather than from fit.scale, so the picture's far edges map to
    // the screen's edges despite the rounding.
    float sx = Ratio(screen.width, fit.width);
    float sy = Ratio(screen.height, fit.height);
    float x = (output.x - static_cast<float>(fit.x)) * sx;
    float yFromTop = (output.y - static_cast<float>(fit.y)) * sy;
    return {x, static_cast<float>(screen.height) - yFromTop};
}

bool IsOnScreen(PixelSize screen, Vec2 point) {
    return point.x >= 0.0f && point.y >= 0.0f && point.x <= static_cast<float>(screen.width) &&
           point.y <= static_cast<float>(screen.height);
}

Vec2 ClampToScreen(PixelSize screen, Vec2 point) {
    return {std::clamp(point.x, 0.0f, static_cast<float>(screen.width)),
            std::clamp(point.y, 0.0f, static_cast<float>(screen.height))};
}

PixelSize FitWindowToDisplay(PixelSize screen, PixelSize usable) {
    if (screen.width <= 0 || screen.height <= 0) {
        return {1, 1};
    }
    if (usable.width <= 0 || usable.height <= 0) {
        return screen;  // the display does not say: trust the size asked for
    }
    // The 1.0 caps the scale: a display with room to spare does not enlarge the window.
    float scale =
        std::min({1.0f, Ratio(usable.width, screen.width), Ratio(usable.height, screen.height)});
    return {std::min(usable.width, Scaled(screen.width, scale)),
            std::min(usable.height, Scaled(screen.height, scale))};
}

}  // namespace engine
