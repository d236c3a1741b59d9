/*
 * Each helper builds on the simpler one: a button is made from an image, and an image from a plain
 * element, so one object ends up carrying the rect, the image and the button. The constructor
 * creates the event system first, and hit queries later reach it through EventSystem::current().
 * Pointer helpers queue an event and run a frame at once, so a test can check the outcome as soon
 * as the call returns.
 */
#pragma once
// A 1080x1920 headless engine with an event system and one overlay canvas, and helpers to build
// interface elements and to press the pointer.

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

namespace engine {

inline AppEnvironment ScreenOf(int w, int h) {
    AppEnvironment env;
    env.screenWidth = w;
    env.screenHeight = h;
    return env;
}

class UiTest : public ::testing::Test {
  protected:
    // The initialiser list builds engine_ before the body runs, so an engine exists by the time
    // the first game object is created.
    explicit UiTest(int w = 1080, int h = 1920) : engine_(ScreenOf(w, h)) {
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        canvas_ = &MakeCanvas("Canvas", 0);
    }

    Canvas& MakeCanvas(const char* name, int order) {
        GameObject& go = GameObject::Create(name);
        go.AddComponent<RectTransform>();
        Canvas& c = go.AddComponent<Canvas>();
        c.sortingOrder = order;
        return c;
    }

    // An element centred at `center` (canvas units from the canvas centre) of `size`.
    RectTransform& Element(const char* name, Transform& parent, Vec2 center = {0, 0},
                           Vec2 size = {200, 100}) {
        GameObject& go = GameObject::Create(name);
        auto& rt = go.AddComponent<RectTransform>();
        // The element joins its parent before its size and position are set, so both are applied
        // in their final place in the tree.
        go.transform().SetParent(&parent, false);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(center);
        return rt;
    }
    Image& ImageAt(const char* name, Transform& parent, Vec2 center = {0, 0},
                   Vec2 size = {200, 100}) {
        return Element(name, parent, center, size).gameObject().AddComponent<Image>();
    }
    Button& ButtonAt(const char* name, Transform& parent, Vec2 center = {0, 0},
                     Vec2 size = {200, 100}, int* clicks = nullptr) {
        Image& image = ImageAt(name, parent, center, size);
        Button& b = image.gameObject().AddComponent<Button>();
        // The listener copies the pointer, not the count, so the int must outlive any click the
        // button can still get. With null no listener is added.
        if (clicks != nullptr) {
            b.onClick.AddListener([clicks] { ++*clicks; });
        }
        return b;
    }

    // Screen pixel of a canvas point (1:1 on a 1080x1920 screen; origin at the centre).
    Vec2 Screen(Vec2 canvasPoint) { return {540 + canvasPoint.x, 960 + canvasPoint.y}; }

    // Each call runs one frame, so a tap spans two: the press is handled in the first and the
    // release in the second.
    void Pointer(PointerEvent::Kind kind, Vec2 at) {
        Input::QueueEvent({kind, at, false, 0});
        engine_.Frame(1.0 / 60);
    }
    void Press(Vec2 at) { Pointer(PointerEvent::Kind::Down, at); }
    void Release(Vec2 at) { Pointer(PointerEvent::Kind::Up, at); }
    void Tap(Vec2 at) {
        Press(at);
        Release(at);
    }

    // The names keep the order RaycastAll gave, and repeated names stay, so a test can compare
    // order as well as membership.
    std::vector<std::string> HitNames(Vec2 at) {
        std::vector<RaycastResult> hits;
        EventSystem::current()->RaycastAll(at, hits);
        std::vector<std::string> names;
        for (auto& h : hits) {
            names.push_back(h.gameObject->name());
        }
        return names;
    }

    Transform& root() { return canvas_->transform(); }

    Engine engine_;
    Canvas* canvas_ = nullptr;
};

}  // namespace engine
