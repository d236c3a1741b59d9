// The handle operations: look the tween up by id and act, or do nothing when it is gone.
#include "tween/runner.h"

#include <fmt/format.h>

#include <cmath>

namespace tween {
namespace {

// Uses Find, not Current, so a handle used when there is no engine or runner gets null. Resolve
// also compares the runner's serial, so an id from another runner does not match a node here.
detail::Node* Lookup(TweenId id) {
    TweenRunner* runner = TweenRunner::Find();
    return runner != nullptr ? runner->Resolve(id) : nullptr;
}

// Update advances only nodes without a parent, so a part's own play state, delay and clock would
// be ignored. Callers look the node up first, so a dead handle does nothing instead of throwing.
void RefuseInsideSequence(const detail::Node& node, const char* what) {
    if (!node.parent.IsNone()) {
        throw engine::InvalidOperationException(
            fmt::format("A part of a sequence follows its sequence's timeline; set its {} before "
                        "placing it.",
                        what));
    }
}

}  // namespace

bool TweenHandle::IsActive() const {
    return Lookup(id_) != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const detail::Node* node = Lookup(id_);
    // Stays true while a delay is still counting down, since only the flag is read.
    return node != nullptr && node->playing;
}

void TweenHandle::Kill(bool complete) {
    if (detail::Node* node = Lookup(id_)) {
        // The runner itself throws for a part of a sequence. The node may be freed by this call,
        // so it must not be used afterwards.
        TweenRunner::Current().Kill(*node, complete);
    }
}

void TweenHandle::Pause() {
    if (detail::Node* node = Lookup(id_)) {
        RefuseInsideSequence(*node, "play state");
        node->playing = false;
    }
}

void TweenHandle::Play() {
    if (detail::Node* node = Lookup(id_)) {
        RefuseInsideSequence(*node, "play state");
        node->playing = true;
    }
}

void TweenHandle::Restart() {
    if (detail::Node* node = Lookup(id_)) {
        // Also resumes a paused tween and counts its delay again from zero.
        TweenRunner::Current().Restart(*node);
    }
}

void TweenHandle::DoSetEase(Ease ease, float overshoot) {
    if (detail::Node* node = Lookup(id_)) {
        if (node->isSequence) {
            throw engine::InvalidOperationException(
                "A sequence runs its timeline linearly; set the ease on each of its parts.");
        }
        node->ease = ease;
        node->overshoot = overshoot;
        // Eased prefers a curve whenever one is set, so an old curve would hide the new ease.
        node->curve.reset();
    }
}

void TweenHandle::DoSetEase(Curve curve) {
    if (detail::Node* node = Lookup(id_)) {
        if (node->isSequence) {
            throw engine::InvalidOperationException(
                "A sequence runs its timeline linearly; set the ease on each of its parts.");
        }
        node->curve = std::make_shared<const Curve>(std::move(curve));
    }
}

void TweenHandle::DoSetLoops(int loops) {
    // Checked before the lookup, so a bad count throws even on a dead handle.
    if (loops == 0 || loops < -1) {
        throw engine::ArgumentOutOfRangeException("loops", std::to_string(loops),
                                                  "Loops are 1 or more, or -1 for without end.");
    }
    if (detail::Node* node = Lookup(id_)) {
        RefuseInsideSequence(*node, "loops");
        node->loops = loops;
    }
}

void TweenHandle::DoSetDelay(float seconds) {
    // The negated comparison also catches NaN, which a plain `seconds < 0` would let through.
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
        throw engine::ArgumentOutOfRangeException("seconds", fmt::format("{}", seconds),
                                                  "A delay is finite and >= 0.");
    }
    if (detail::Node* node = Lookup(id_)) {
        RefuseInsideSequence(*node, "delay");
        // Read only until the delay has run out; after that a new value counts from the next
        // Restart.
        node->delay = seconds;
    }
}

void TweenHandle::DoSetUpdate(bool unscaled) {
    if (detail::Node* node = Lookup(id_)) {
        RefuseInsideSequence(*node, "clock");
        node->unscaled = unscaled;
    }
}

void TweenHandle::DoSetLink(const engine::Object& target) {
    if (detail::Node* node = Lookup(id_)) {
        // Links add up instead of replacing each other, and the tween ends once any linked object
        // is gone. A part's link is also passed to every sequence above it, so losing that object
        // ends the whole sequence.
        TweenRunner::Current().AddLink(*node, target.id());
    }
}

void TweenHandle::DoOnComplete(std::function<void()> callback) {
    if (detail::Node* node = Lookup(id_)) {
        // Replaces any earlier callback. This may be called from the running callback itself,
        // because Invoke calls a copy.
        node->onComplete = std::move(callback);
    }
}

}  // namespace tween
