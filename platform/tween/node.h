#pragma once
// The runner's record of one tween, sequence or delayed call. Internal to the tween library.

#include "tween/curve.h"
#include "tween/ease.h"
#include "tween/tween.h"

#include "engine/core/object.h"

#include <functional>
#include <memory>
#include <vector>

namespace tween::detail {

// The animated value of a tween: read once at its start, then written every frame.
class Property {
  public:
    virtual ~Property() = default;
    virtual void Capture() = 0;
    // `eased` is the eased fraction of the way; 1 writes the end value exactly.
    virtual void Apply(float eased) = 0;
};

// A point on a sequence's timeline: a part (child) or a callback.
struct Item {
    double start = 0.0;
    TweenId child;
    std::function<void()> callback;
    bool fired = false;  // the callback ran in this loop
};

struct Node {
    // Read every frame: kept together at the front.
    TweenId parent;  // set once the node is a part of a sequence
    bool isSequence = false;
    bool unscaled = false;
    bool playing = true;
    bool started = false;  // start values read
    bool delayDone = false;
    bool finished = false;  // reached the end of its last loop
    bool dead = false;      // killed or completed; the node only waits to be freed
    Ease ease = kDefaultEase;
    int loops = 1;  // -1: without end
    int completedLoops = 0;
    float overshoot = kDefaultOvershoot;
    double duration = 0.0;  // of one loop
    double position = 0.0;  // time into the whole timeline, loops included, delay excluded
    engine::ObjectId link;
    std::unique_ptr<Property> property;       // none for sequences and delayed calls
    std::shared_ptr<const Curve> curve;       // replaces `ease` when set
    std::vector<engine::ObjectId> partLinks;  // links of every part below a sequence

    TweenId self;
    double delay = 0.0;
    double delayElapsed = 0.0;
    std::function<void()> onComplete;
    std::vector<Item> items;  // sequences: sorted by start; `duration` is the timeline's end
    double lastStart = 0.0;   // where Join places the next part

    double TotalDuration() const { return duration * (loops < 0 ? 1 : loops); }
};

}  // namespace tween::detail
