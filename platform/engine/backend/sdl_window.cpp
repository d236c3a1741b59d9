/*
 * Runs an SDL window and turns its events into engine input and pause state. Open starts the video
 * and event subsystems and the destructor gives them back. PumpEvents drains the queue: pointer
 * events pass through pointer_ into the Input queue, while window events go to OnWindowEvent,
 * which updates lifecycle_ or raises repaint_ for TakeRepaintRequest to read and clear. A paused
 * caller can sleep in WaitForEvents, which leaves the waking event queued for the next PumpEvents.
 */
#include "engine/backend/sdl_window.h"

#include "engine/core/engine.h"
#include "engine/core/input.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Room for the title bar and frame when the window manager does not say how much it takes.
constexpr int kFrameAllowance = 40;

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height,
                                           std::string& error) {
    // SDL counts the starts of each subsystem, so a success here must be matched by one
    // SDL_QuitSubSystem: on the failure path below, or in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    // Touch and mouse stay apart: touches come as fingers, the mouse as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The picture is scaled to the window: smooth the sprites rather than show blocky pixels.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A click that gives the window the focus is also a touch, as on a phone.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        // The reason is copied before the subsystems shut down, since later SDL calls may replace
        // it.
        error = std::string("cannot open the window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The window can shrink to a quarter of its opening size, so 1080 by 1920 stops at 270 by 480.
    // The floor of 1 covers sizes under 4, where the division gives 0, which SDL does not accept
    // as a minimum.
    SDL_SetWindowMinimumSize(window, std::max(1, width / 4), std::max(1, height / 4));
    return std::unique_ptr<SdlWindow>(new SdlWindow(window));
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The window goes last: once nothing else of SDL runs, let it release what it holds for the
    // whole process (its desktop-bus connection, loaded drivers).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

int SdlWindow::refreshRate() const {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window_);
    // SDL reports a rate of 0 when the display does not state one, so that case takes the fallback
    // as well as a failed query.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        return mode.refresh_rate;
    }
    return 60;
}

PixelSize SdlWindow::size() const {
    PixelSize s;
    SDL_GetWindowSize(window_, &s.width, &s.height);
    return s;
}

void SdlWindow::FitToDisplay() {
    // A failed lookup gives a negative index, which becomes the first display.
    int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        return;
    }
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) {
        // Only the height gives way to the allowance; the other three sides count as 0.
        top = kFrameAllowance;
    }
    PixelSize fitted =
        FitWindowToDisplay(size(), {usable.w - left - right, usable.h - top - bottom});
    // A window that already fits keeps its place as well as its size. Otherwise, with a free area
    // of 1920 by 1040 at the origin, a top border of 40 and a fitted size of 500 by 1000, the
    // window goes to x = (1920 - 500) / 2 = 710 and y = 40 + 0 = 40.
    if (fitted != size()) {
        SDL_SetWindowSize(window_, fitted.width, fitted.height);
        // Centred in the free area, which leaves out panels and docks.
        SDL_SetWindowPosition(window_,
                              usable.x + left + (usable.w - left - right - fitted.width) / 2,
                              usable.y + top + (usable.h - top - bottom - fitted.height) / 2);
    }
}

bool SdlWindow::TakeRepaintRequest() {
    return std::exchange(repaint_, false);
}

void SdlWindow::WaitForEvents(int milliseconds) {
    // With a null event SDL only waits and does not take the event off the queue.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

void SdlWindow::OnWindowEvent(Engine& engine, int event) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            lifecycle_.SetFocused(engine, true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            lifecycle_.SetFocused(engine, false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            lifecycle_.SetMinimised(engine, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // Being visible again clears only the minimised half of the pause; without focus the
            // app stays paused, which is why a repaint is asked for as well.
            lifecycle_.SetMinimised(engine, false);
            repaint_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            repaint_ = true;
            break;
        default:
            break;
    }
}

bool SdlWindow::PumpEvents(Engine& engine) {
    PixelSize window = size();
    PixelSize screen{engine.environment().screenWidth, engine.environment().screenHeight};
    auto send = [&](PointerEvent::Kind kind, float x, float y, long long pointer) {
        if (auto event = pointer_.Translate(kind, {x, y}, window, screen, pointer)) {
            Input::QueueEvent(*event);
        }
    };
    bool open = true;
    SDL_Event ev;
    while (SDL_PollEvent(&ev) != 0) {
        switch (ev.type) {
            case SDL_QUIT:
                // The loop goes on after a quit, so the events queued behind it are still handled.
                open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Mouse events that SDL makes up from touches are skipped, as the same touch also
                // arrives as a finger event. Only the left button acts as a finger.
                if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT) {
                    send(ev.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down
                                                        : PointerEvent::Kind::Up,
                         static_cast<float>(ev.button.x), static_cast<float>(ev.button.y),
                         WindowPointer::kMouse);
                }
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which != SDL_TOUCH_MOUSEID) {
                    send(PointerEvent::Kind::Move, static_cast<float>(ev.motion.x),
                         static_cast<float>(ev.motion.y), WindowPointer::kMouse);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                PointerEvent::Kind kind = ev.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                                          : ev.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                                    : PointerEvent::Kind::Move;
                // SDL gives finger positions as fractions of the window, so 0.5 across a window
                // 800 wide becomes 400, the unit the mouse already uses.
                send(kind, ev.tfinger.x * static_cast<float>(window.width),
                     ev.tfinger.y * static_cast<float>(window.height),
                     static_cast<long long>(ev.tfinger.fingerId));
                break;
            }
            case SDL_WINDOWEVENT:
                OnWindowEvent(engine, ev.window.event);
                // The size is read again so that pointer events later in this same drain map
                // through the new fit, not the one from before a resize.
                window = size();
                break;
            default:
                break;
        }
    }
    return open;
}

}  // namespace engine
