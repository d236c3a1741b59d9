#pragma once
// The desktop window as a phone: an SDL window showing the game's screen (a fixed size in pixels)
// fitted inside it, whatever size the user drags it to. The mouse and touches become the finger
// (engine/backend/window_pointer.h); losing the focus or being minimised pauses the app as a
// phone would (engine/backend/app_lifecycle.h). Main thread only.

#include "engine/backend/app_lifecycle.h"
#include "engine/backend/window_pointer.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Engine;

class SdlWindow {
  public:
    // Opens a resizable window of the given size in pixels; nullptr with a reason in `error` on
    // failure.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height,
                                           std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* native() const { return window_; }
    // The display's refresh rate in Hz (60 when the display does not say).
    int refreshRate() const;
    PixelSize size() const;

    // Shrinks the window, keeping its shape, when it does not fit the free area of its display
    // (title bar included), and centres it there.
    void FitToDisplay();

    // Feeds pending events to the engine (pointer input, focus, minimising). Returns false once
    // the user has closed the window.
    bool PumpEvents(Engine& engine);
    // True while the app is paused (window without focus, or minimised): run no frames.
    bool paused() const { return lifecycle_.paused(); }
    // True once after the window was uncovered or resized, so a paused app can draw itself again.
    bool TakeRepaintRequest();
    // Sleeps until an event arrives or `milliseconds` pass.
    void WaitForEvents(int milliseconds);

  private:
    explicit SdlWindow(SDL_Window* window) : window_(window) {}
    void OnWindowEvent(Engine& engine, int event);

    SDL_Window* window_ = nullptr;
    AppLifecycle lifecycle_;
    WindowPointer pointer_;
    bool repaint_ = false;
};

}  // namespace engine
