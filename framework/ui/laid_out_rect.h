#pragma once
// An interface element's rectangle as the next canvas pass will lay it out: from its root canvas,
// sized to the screen, down to the element. A rectangle read directly is the last pass's, which a
// screen not drawn since it was made (headless runs draw only for screenshots) has never had.

#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

#include <optional>

namespace GameFramework {

// Nothing when the element is not under a root canvas through rect transforms only.
std::optional<engine::Rect> LaidOutRect(const engine::RectTransform& element);

}  // namespace GameFramework
