#pragma once
// The mouse (and any touch screen) of a desktop window as the finger on the game's screen. The
// window shows the screen's picture fitted inside it (engine/core/picture_fit.h), so window points
// are mapped through that fit. A press on the bars around the picture is nobody's touch: it is
// dropped, and so is its release. A drag that leaves the picture stays on its edge, as a finger
// stops at the edge of a phone's glass. A press held while the app pauses stays held: its release
// comes later and ends it. No SDL in here, so tests can drive it.

#include "engine/core/input.h"
#include "engine/core/picture_fit.h"

#include <optional>
#include <vector>

namespace engine {

class WindowPointer {
  public:
    // The mouse's pointer id; touches use their finger ids.
    static constexpr long long kMouse = -1;

    // The engine event for a window event at `windowPoint` (window pixels from the top left) in
    // a window of `window` showing a screen of `screen`; nullopt when it is dropped.
    std::optional<PointerEvent> Translate(PointerEvent::Kind kind, Vec2 windowPoint,
                                          PixelSize window, PixelSize screen,
                                          long long pointer = kMouse);

  private:
    bool IsPressed(long long pointer) const;
    std::vector<long long> pressed_;
};

}  // namespace engine
