#pragma once
// The app's place in a phone's life, told by its desktop window. On a phone an app that loses the
// screen (another app in front, the home button, the screen switched off) is paused: it hears
// OnApplicationFocus(false) and OnApplicationPause(true), its sounds hold and its player loop
// stops until it comes back. The window plays the same part: losing the focus or being minimised
// pauses the app; getting both back resumes it. No SDL in here, so tests can drive it.

namespace engine {

class Engine;

class AppLifecycle {
  public:
    // Each change reaches `engine` (the focus and pause callbacks) and its audio.
    void SetFocused(Engine& engine, bool focused);
    void SetMinimised(Engine& engine, bool minimised);

    // While paused the host runs no frames.
    bool paused() const { return paused_; }

  private:
    void Apply(Engine& engine);

    bool focused_ = true;
    bool minimised_ = false;
    bool paused_ = false;
};

}  // namespace engine
