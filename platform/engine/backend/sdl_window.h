#pragma once
// The desktop window: an SDL window whose mouse, touch, focus and close events are turned into
// engine input. Main thread only.

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Engine;

class SdlWindow {
  public:
    // Opens a window of the given size in pixels; nullptr with a reason in `error` on failure.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height,
                                           std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* native() const { return window_; }
    // The display's refresh rate in Hz (60 when the display does not say).
    int refreshRate() const;

    // Feeds pending events to the engine (pointer input, focus). Returns false once the user has
    // closed the window.
    bool PumpEvents(Engine& engine);

  private:
    explicit SdlWindow(SDL_Window* window) : window_(window) {}
    SDL_Window* window_ = nullptr;
};

}  // namespace engine
