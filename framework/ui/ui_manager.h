#pragma once
// Stand-in for the screen manager, holding only the toast call the ad facade needs. The real
// screen manager replaces this file; it shows the toast and emits the same `toast` trace event.

#include "engine/core/trace.h"
#include "framework/mono_singleton.h"

#include <string>

namespace GameFramework {

class UIManager : public MonoSingleton<UIManager> {
  public:
    // Shows a short message to the player.
    void Popup(const std::string& text) { engine::Trace::Emit("toast", {{"text", text}}); }
};

}  // namespace GameFramework
