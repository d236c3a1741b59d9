// The static facades over the current Engine: Time, Input, Screen and Application.
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"

#include <fmt/format.h>

namespace engine {
namespace {
// Looked up afresh on each call, since the current engine can be replaced; with no engine,
// Engine::Current() throws InvalidOperationException.
const TimeState& T() {
    return Engine::Current().time();
}
const InputState& I() {
    return Engine::Current().input();
}
AppEnvironment& Env() {
    return Engine::Current().environment();
}
}  // namespace

// The clock adds up in double and is narrowed only on reading. After 100,000 seconds neighbouring
// floats lie about 0.008 s apart, so small differences between two readings get lost.
float Time::time() {
    return static_cast<float>(T().time);
}
float Time::deltaTime() {
    const TimeState& t = T();
    // Inside a fixed step this gives the step length, 0.02 by default, so the same movement code
    // suits both FixedUpdate and Update.
    return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(T().unscaledDeltaTime);
}
float Time::fixedDeltaTime() {
    return static_cast<float>(T().fixedDeltaTime);
}
float Time::fixedTime() {
    return static_cast<float>(T().fixedTime);
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    Engine::Current().SetTimeScale(scale);
}
float Time::realtimeSinceStartup() {
    // Reads the same clock as unscaledTime(), which moves only with Engine::Frame: two calls
    // within one frame return the same value, so it cannot time work inside a frame.
    return static_cast<float>(T().unscaledTime);
}
std::int64_t Time::frameCount() {
    return T().frameCount;
}
float Time::maximumDeltaTime() {
    return static_cast<float>(T().maximumDeltaTime);
}

bool Input::GetMouseButtonDown(int button) {
    // Only button 0 is tracked; other numbers read as false instead of throwing.
    return button == 0 && I().buttonDown;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && I().button;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && I().buttonUp;
}
Vec3 Input::mousePosition() {
    return Vec3(I().position);
}
int Input::touchCount() {
    return static_cast<int>(I().touches.size());
}
Touch Input::GetTouch(int index) {
    const auto& touches = I().touches;
    // Valid indexes run from 0 to touchCount() - 1: with two touches, 0 and 1 return a copy and 2
    // throws.
    if (index < 0 || static_cast<std::size_t>(index) >= touches.size()) {
        throw ArgumentOutOfRangeException("index", std::to_string(index),
                                          "Touch index out of range.");
    }
    return touches[static_cast<std::size_t>(index)];
}
bool Input::multiTouchEnabled() {
    return I().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    Engine::Current().SetMultiTouchEnabled(enabled);
}
void Input::QueueEvent(const PointerEvent& event) {
    // Polling right after this call still sees the old state, because the queue is applied at the
    // next input stage.
    Engine::Current().QueuePointerEvent(event);
}

int Screen::width() {
    return Env().screenWidth;
}
int Screen::height() {
    return Env().screenHeight;
}
Resolution Screen::currentResolution() {
    const AppEnvironment& e = Env();
    return {e.screenWidth, e.screenHeight, e.refreshRate};
}

int Application::targetFrameRate() {
    return Env().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    Env().targetFrameRate = fps;
}
const std::string& Application::persistentDataPath() {
    return Env().persistentDataPath;
}
const std::string& Application::dataPath() {
    return Env().dataPath;
}
const std::string& Application::streamingAssetsPath() {
    return Env().streamingAssetsPath;
}
bool Application::isFocused() {
    return Engine::Current().focused();
}
bool Application::isHeadless() {
    return Env().headless;
}

void Application::OpenURL(const std::string& url) {
    bool web = url.starts_with("https://") || url.starts_with("http://");
    // Traced before the check, so refused addresses are recorded too; `opened` tells only whether
    // the prefix was accepted.
    Trace::Emit("open_url", {{"url", url}, {"opened", web}});
    if (!web) {
        Log::Warning("OpenURL: only http and https addresses are opened; ignored '" + url + "'");
        return;
    }
    // Without an openUrl handler in the environment, an accepted address is traced and nothing
    // more happens.
    if (const auto& open = Env().openUrl) {
        open(url);
    }
}

}  // namespace engine
