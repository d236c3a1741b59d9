/*
 * Maps window pointer events onto the game's screen and drops those that are no touch there.
 * Translate fits the picture, converts the point, then checks it against pressed_, which holds the
 * pointers whose press was accepted.
 */
#include "engine/backend/window_pointer.h"

#include <algorithm>

namespace engine {

bool WindowPointer::IsPressed(long long pointer) const {
    return std::find(pressed_.begin(), pressed_.end(), pointer) != pressed_.end();
}

std::optional<PointerEvent> WindowPointer::Translate(PointerEvent::Kind kind, Vec2 windowPoint,
                                                     PixelSize window, PixelSize screen,
                                                     long long pointer) {
    PictureFit fit = FitPicture(screen, window);
    if (fit.empty()) {
        return std::nullopt;
    }
    Vec2 at = OutputToScreen(fit, screen, windowPoint);
    switch (kind) {
        case PointerEvent::Kind::Down:
            if (!IsOnScreen(screen, at) || IsPressed(pointer)) {
                return std::nullopt;
            }
            // Only accepted presses are listed, so the release of a press on the bars finds no
            // entry and is dropped too.
            pressed_.push_back(pointer);
            break;
        case PointerEvent::Kind::Up:
            if (!IsPressed(pointer)) {
                return std::nullopt;
            }
            // The position is not checked here: a release outside the picture still ends the
            // press, clamped to the edge below.
            std::erase(pressed_, pointer);
            break;
        case PointerEvent::Kind::Move:
            // A touch that is not down has nowhere to be; the mouse hovers.
            if (pointer != kMouse && !IsPressed(pointer)) {
                return std::nullopt;
            }
            break;
    }
    PointerEvent event{kind, ClampToScreen(screen, at)};
    if (pointer != kMouse) {
        event.touch = true;
        event.fingerId = static_cast<int>(pointer);
    }
    return event;
}

}  // namespace engine
