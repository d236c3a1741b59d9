#include "tween/runner.h"

#include "engine/core/exceptions.h"
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

namespace tween {
namespace {

using engine::kClockTolerance;
// Beyond this many loops in one frame (a tiny endless tween after a long frame), the whole loops
// are skipped without being played.
constexpr int kMaxLoopsPerFrame = 1000;

std::uint32_t NextSerial() {
    static std::uint32_t serial = 0;
    return ++serial;
}

}  // namespace

TweenRunner::TweenRunner(engine::Engine& engine) : engine_(engine), serial_(NextSerial()) {
    hook_ = engine_.AddStageHook(engine::Stage::Tweens, [this] {
        const engine::TimeState& time = engine_.time();
        Update(time.deltaTime, time.unscaledDeltaTime);
    });
}

TweenRunner::~TweenRunner() {
    engine_.RemoveStageHook(hook_);
}

TweenRunner& TweenRunner::Current() {
    return engine::Engine::Current().Service<TweenRunner>();
}

TweenRunner* TweenRunner::Find() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    return engine != nullptr ? engine->FindService<TweenRunner>() : nullptr;
}

TweenRunner::BusyScope::~BusyScope() {
    if (--runner_.busy_ == 0) {
        runner_.graveyard_.clear();
    }
}

// ---------------------------------------------------------------------------------------------
// Slots

TweenId TweenRunner::Add(std::unique_ptr<detail::Node> node) {
    detail::Node& added = *node;
    const auto key = nodes_.Insert(std::move(node));
    TweenId id{key.index, key.generation, serial_};
    added.self = id;
    roots_.push_back(id);
    return id;
}

detail::Node* TweenRunner::Resolve(TweenId id) const {
    if (id.runner != serial_) {
        return nullptr;
    }
    const auto* node = nodes_.Find({id.index, id.generation});
    return node != nullptr ? node->get() : nullptr;
}

// Ends the node and every part below it. The handle reads dead at once; the memory lives on
// until no tween is being advanced, since a callback up the stack may still be using it.
void TweenRunner::Free(detail::Node& node) {
    if (node.dead) {
        return;
    }
    node.dead = true;
    for (const detail::Item& item : node.items) {
        if (detail::Node* child = Resolve(item.child)) {
            Free(*child);
        }
    }
    std::unique_ptr<detail::Node> freed = nodes_.Remove({node.self.index, node.self.generation});
    rootsDirty_ = true;
    if (busy_ > 0) {
        graveyard_.push_back(std::move(freed));
    }
}

bool TweenRunner::LinksAlive(const detail::Node& node) const {
    if (!node.link.IsNone() && engine::Object::Find(node.link) == nullptr) {
        return false;
    }
    return std::all_of(node.partLinks.begin(), node.partLinks.end(),
                       [](engine::ObjectId id) { return engine::Object::Find(id) != nullptr; });
}

void TweenRunner::AddLink(detail::Node& node, engine::ObjectId link) {
    if (node.link.IsNone()) {
        node.link = link;
    } else {
        node.partLinks.push_back(link);
    }
    for (detail::Node* up = Resolve(node.parent); up != nullptr; up = Resolve(up->parent)) {
        up->partLinks.push_back(link);
    }
}

// ---------------------------------------------------------------------------------------------
// Advancing

void TweenRunner::Update(double scaledDelta, double unscaledDelta) {
    BusyScope busy(*this);
    // Tweens made by callbacks during this pass start with the next frame.
    const std::size_t count = roots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::Node* node = Resolve(roots_[i]);
        if (node == nullptr || !node->parent.IsNone()) {
            continue;
        }
        if (!LinksAlive(*node)) {
            Free(*node);
        } else if (node->playing) {
            try {
                Advance(*node, node->unscaled ? unscaledDelta : scaledDelta);
            } catch (...) {
                // A getter or setter that throws would throw every frame: report it once and
                // end that tween; the others go on.
                engine_.ReportException(nullptr, "tween", std::current_exception());
                Free(*node);
            }
        }
    }
    if (rootsDirty_) {
        std::erase_if(roots_, [this](TweenId id) {
            const detail::Node* node = Resolve(id);
            return node == nullptr || !node->parent.IsNone();
        });
        rootsDirty_ = false;
    }
}

void TweenRunner::Advance(detail::Node& root, double delta) {
    if (!root.delayDone) {
        root.delayElapsed += delta;
        if (root.delayElapsed < root.delay - kClockTolerance) {
            return;
        }
        delta = std::max(0.0, root.delayElapsed - root.delay);
        root.delayDone = true;
    }
    if (SeekForward(root, root, root.position + delta) && root.finished) {
        Complete(root);
    }
}

// Moves `node` forward to `target` seconds into its timeline, playing through loop ends (each
// loop ends on the end values, then restarts from the start values). False once `root` died.
bool TweenRunner::SeekForward(detail::Node& root, detail::Node& node, double target) {
    const double d = node.duration;
    if (d <= kClockTolerance) {
        node.finished = true;  // an instant tween: one step to its end, whatever its loops
        return GotoInLoop(root, node, 0.0);
    }
    const bool endless = node.loops < 0;
    const int loops = std::max(1, node.loops);
    int played = 0;
    while (endless || node.completedLoops + 1 < loops) {
        const double loopEnd = (node.completedLoops + 1) * d;
        if (target < loopEnd - kClockTolerance) {
            break;
        }
        if (++played > kMaxLoopsPerFrame) {
            double whole = std::floor((target - node.completedLoops * d) / d);
            int skip = static_cast<int>(std::min(whole, 1e9));
            node.completedLoops = endless ? node.completedLoops + skip
                                          : std::min(loops - 1, node.completedLoops + skip);
            break;
        }
        if (!GotoInLoop(root, node, d)) {
            return false;
        }
        ++node.completedLoops;
        if (!Rewind(root, node)) {
            return false;
        }
    }
    double local = std::clamp(target - node.completedLoops * d, 0.0, d);
    if (!endless && node.completedLoops + 1 == loops && local >= d - kClockTolerance) {
        local = d;
        node.finished = true;
    }
    node.position = node.completedLoops * d + local;
    return GotoInLoop(root, node, local);
}

float TweenRunner::Eased(const detail::Node& node, double fraction) const {
    auto t = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    return node.curve ? node.curve->Evaluate(t) : EaseValue(node.ease, t, node.overshoot);
}

bool TweenRunner::GotoInLoop(detail::Node& root, detail::Node& node, double local) {
    if (node.isSequence) {
        return GotoSequence(root, node, local);
    }
    if (node.property) {
        if (!node.started) {
            node.property->Capture();
        }
        node.started = true;
        node.property->Apply(
            Eased(node, node.duration > kClockTolerance ? local / node.duration : 1.0));
    }
    node.started = true;
    return !root.dead;
}

// Plays the parts and callbacks up to `local`, in timeline order. A part reached for the first
// time reads its start values then, so each step starts where the one before it ended.
bool TweenRunner::GotoSequence(detail::Node& root, detail::Node& sequence, double local) {
    sequence.started = true;
    for (detail::Item& item : sequence.items) {
        if (item.start > local + kClockTolerance) {
            break;
        }
        if (item.callback) {
            if (!item.fired) {
                item.fired = true;
                if (!Invoke(root, item.callback)) {
                    return false;
                }
            }
            continue;
        }
        detail::Node* part = Resolve(item.child);
        if (part == nullptr || part->finished) {
            continue;
        }
        if (!SeekForward(root, *part, std::min(local - item.start, part->TotalDuration()))) {
            return false;
        }
        if (part->finished && part->onComplete && !Invoke(root, part->onComplete)) {
            return false;
        }
    }
    return !root.dead;
}

// Back to the start values; the parts of a sequence go back last to first, so that the earliest
// part's start values are the ones left.
bool TweenRunner::Rewind(detail::Node& root, detail::Node& node) {
    node.finished = false;
    if (!node.isSequence) {
        if (node.started && node.property) {
            node.property->Apply(Eased(node, 0.0));
        }
        return !root.dead;
    }
    for (auto it = node.items.rbegin(); it != node.items.rend(); ++it) {
        it->fired = false;
        detail::Node* part = Resolve(it->child);
        if (part == nullptr) {
            continue;
        }
        if (part->started && !Rewind(root, *part)) {
            return false;
        }
        part->position = 0.0;
        part->completedLoops = 0;
        part->finished = false;
    }
    return !root.dead;
}

bool TweenRunner::Invoke(detail::Node& root, const std::function<void()>& callback) {
    if (!LinksAlive(root)) {
        Free(root);
        return false;
    }
    std::function<void()> call = callback;  // the callback may replace itself
    try {
        call();
    } catch (...) {
        engine_.ReportException(nullptr, "tween callback", std::current_exception());
    }
    return !root.dead;
}

void TweenRunner::Complete(detail::Node& root) {
    if (root.onComplete && !Invoke(root, root.onComplete)) {
        return;
    }
    if (root.finished) {  // not restarted by its own callback
        Free(root);
    }
}

// ---------------------------------------------------------------------------------------------
// Control

void TweenRunner::Kill(detail::Node& node, bool complete) {
    if (!node.parent.IsNone()) {
        throw engine::InvalidOperationException(
            "A tween inside a sequence is controlled by its sequence; kill the sequence instead.");
    }
    BusyScope busy(*this);
    if (!complete || !LinksAlive(node)) {
        Free(node);
        return;
    }
    node.delayDone = true;
    bool alive = node.loops < 0 ? GotoInLoop(node, node, node.duration)
                                : SeekForward(node, node, node.TotalDuration());
    if (alive) {
        node.finished = true;
        Complete(node);
    }
}

void TweenRunner::Restart(detail::Node& node) {
    if (!node.parent.IsNone()) {
        throw engine::InvalidOperationException(
            "A tween inside a sequence is controlled by its sequence; restart the sequence "
            "instead.");
    }
    BusyScope busy(*this);
    if (node.started && !Rewind(node, node)) {
        return;
    }
    node.position = 0.0;
    node.completedLoops = 0;
    node.delayElapsed = 0.0;
    node.delayDone = false;
    node.playing = true;
}

}  // namespace tween
