#pragma once
// Single-pointer input: the mouse, and touches that also act as the mouse's first button.
// Positions are screen pixels with the origin at the bottom left. State changes once per frame,
// at the input stage; a press and release within one frame are both seen.

#include "engine/core/math.h"

#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

// One raw event from the window backend or the scenario runner.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    Vec2 position;       // screen pixels, origin bottom left
    bool touch = false;  // a finger rather than the mouse
    int fingerId = 0;
};

class Input {
  public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vec3 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);  // ArgumentOutOfRangeException "index"
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // Queued events are applied at the next input stage, in order.
    static void QueueEvent(const PointerEvent& event);
};

}  // namespace engine
