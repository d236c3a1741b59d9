#include "engine/backend/sdl_window.h"

#include "engine/core/engine.h"
#include "engine/core/input.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height,
                                           std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    // Touch and mouse stay apart: touches come as fingers, the mouse as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_SHOWN);
    if (window == nullptr) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(window));
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlWindow::refreshRate() const {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        return mode.refresh_rate;
    }
    return 60;
}

bool SdlWindow::PumpEvents(Engine& engine) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    auto toScreen = [height](float x, float y) { return Vec2{x, static_cast<float>(height) - y}; };
    bool open = true;
    SDL_Event ev;
    while (SDL_PollEvent(&ev) != 0) {
        switch (ev.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT) {
                    Input::QueueEvent({ev.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down
                                                                      : PointerEvent::Kind::Up,
                                       toScreen(static_cast<float>(ev.button.x),
                                                static_cast<float>(ev.button.y))});
                }
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which != SDL_TOUCH_MOUSEID) {
                    Input::QueueEvent(
                        {PointerEvent::Kind::Move, toScreen(static_cast<float>(ev.motion.x),
                                                            static_cast<float>(ev.motion.y))});
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                PointerEvent::Kind kind = ev.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                                          : ev.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                                    : PointerEvent::Kind::Move;
                Input::QueueEvent({kind,
                                   toScreen(ev.tfinger.x * static_cast<float>(width),
                                            ev.tfinger.y * static_cast<float>(height)),
                                   true, static_cast<int>(ev.tfinger.fingerId)});
                break;
            }
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    engine.SetFocus(true);
                } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    engine.SetFocus(false);
                }
                break;
            default:
                break;
        }
    }
    return open;
}

}  // namespace engine
