#pragma once
// A callback run before every frame's drawing while started: for interface components that lay
// themselves out from values any code may change at any point of a frame (a label's text, the
// banner's size), so that what is drawn, and what the next frame's pointer tests see, follows.
// Start it in OnEnable and stop it in OnDisable.

#include "engine/core/engine.h"

#include <functional>

namespace GameFramework {

class BeforeDrawing {
  public:
    BeforeDrawing() = default;
    BeforeDrawing(const BeforeDrawing&) = delete;
    BeforeDrawing& operator=(const BeforeDrawing&) = delete;
    ~BeforeDrawing() { Stop(); }

    void Start(std::function<void()> callback);
    void Stop();

  private:
    engine::Engine::HookId m_Hook = 0;
};

}  // namespace GameFramework
