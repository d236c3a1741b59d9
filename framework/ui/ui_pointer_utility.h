#pragma once
// Whether the pointer is over an element of the interface layer (a screen, a button, the dim
// mask): any graphic that takes part in pointer hits counts, whether or not it reacts to clicks.
// Needs the scene's EventSystem (engine::NullReferenceException without one). Main thread only;
// not reentrant (one shared result list, reused by every call).

#include "engine/ui/event_system.h"

#include <vector>

namespace GameFramework {

class UIPointerUtility {
  public:
    UIPointerUtility() = delete;

    static bool IsPointerOverUI();

  private:
    static std::vector<engine::RaycastResult> s_RaycastResults;
};

}  // namespace GameFramework
