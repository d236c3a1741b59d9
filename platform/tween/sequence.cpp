// Building sequences: placing parts and callbacks on the timeline.
#include "tween/runner.h"

#include "engine/core/log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace tween {
namespace {

// Resolves a sequence's handle for the building calls. A dead handle, or one from when no runner
// exists, gives nullptr and the caller skips its work. A live sequence that can no longer be
// edited throws instead.
detail::Node* Open(TweenId id) {
    TweenRunner* runner = TweenRunner::Find();
    detail::Node* sequence = runner != nullptr ? runner->Resolve(id) : nullptr;
    if (sequence == nullptr) {
        return nullptr;  // a dead handle does nothing
    }
    if (sequence->started || sequence->delayElapsed > 0.0 || !sequence->parent.IsNone()) {
        throw engine::InvalidOperationException(
            "Parts are added to a sequence while it is built: before its first frame and before "
            "it goes into another sequence.");
    }
    return sequence;
}

// Unlike a dead sequence handle, a dead part is an error. The callers run this while forming the
// arguments of Place, so a refused part leaves the timeline untouched.
detail::Node& FreshPart(const detail::Node& sequence, Tween part) {
    detail::Node* node = TweenRunner::Current().Resolve(part.id());
    if (node == nullptr) {
        throw engine::ArgumentException(
            "The tween given to the sequence has already completed or been killed.");
    }
    if (node == &sequence || !node->parent.IsNone()) {
        throw engine::InvalidOperationException(
            "A tween can be a part of one sequence only, and never of itself.");
    }
    if (node->started || node->delayElapsed > 0.0) {
        throw engine::InvalidOperationException(
            "Only a fresh tween can go into a sequence; make the tween and place it in the same "
            "frame.");
    }
    return *node;
}

// NaN fails every comparison, so the negated test rejects it along with negatives; infinity passes
// that test and is caught by isfinite.
void CheckSeconds(float seconds) {
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
        throw engine::ArgumentOutOfRangeException("seconds", fmt::format("{}", seconds),
                                                  "Sequence times must be finite and >= 0.");
    }
}

}  // namespace

void TweenRunner::Place(detail::Node& sequence, double start, detail::Node& part) {
    if (part.loops < 0) {
        engine::Log::Warning(
            "An endless loop inside a sequence plays once; loop the sequence "
            "instead.");
        part.loops = 1;
    }
    part.parent = sequence.self;
    // The delay becomes part of the start time and is then cleared, so it is not waited for a
    // second time.
    start += part.delay;
    part.delay = 0.0;
    part.delayDone = true;
    detail::Item item;
    item.start = start;
    item.child = part.self;
    // upper_bound keeps items sorted by start and puts a new item after those with an equal start,
    // so ties stay in placement order.
    auto at = std::upper_bound(sequence.items.begin(), sequence.items.end(), start,
                               [](double s, const detail::Item& i) { return s < i.start; });
    sequence.items.insert(at, std::move(item));
    // An inserted part may end before the timeline does, so the duration only ever grows.
    sequence.duration = std::max(sequence.duration, start + part.TotalDuration());
    sequence.lastStart = start;
    if (!part.link.IsNone()) {
        sequence.partLinks.push_back(part.link);
    }
    // A nested sequence hands up the links it gathered from its own parts, so the outer one holds
    // them all in one flat list.
    sequence.partLinks.insert(sequence.partLinks.end(), part.partLinks.begin(),
                              part.partLinks.end());
    rootsDirty_ = true;
}

Sequence NewSequence() {
    auto node = std::make_unique<detail::Node>();
    node->isSequence = true;
    node->ease = Ease::Linear;
    return Sequence(TweenRunner::Current().Add(std::move(node)));
}

Sequence Sequence::Append(Tween part) {
    if (detail::Node* sequence = Open(id_)) {
        TweenRunner::Current().Place(*sequence, sequence->duration, FreshPart(*sequence, part));
    }
    return *this;
}

Sequence Sequence::Join(Tween part) {
    if (detail::Node* sequence = Open(id_)) {
        TweenRunner::Current().Place(*sequence, sequence->lastStart, FreshPart(*sequence, part));
    }
    return *this;
}

Sequence Sequence::Insert(float seconds, Tween part) {
    CheckSeconds(seconds);
    if (detail::Node* sequence = Open(id_)) {
        TweenRunner::Current().Place(*sequence, seconds, FreshPart(*sequence, part));
    }
    return *this;
}

// lastStart stays as it was, so a Join after an interval still lines up with the last placed part.
Sequence Sequence::AppendInterval(float seconds) {
    CheckSeconds(seconds);
    if (detail::Node* sequence = Open(id_)) {
        sequence->duration += seconds;
    }
    return *this;
}

// Place keeps the duration at or beyond each item's start, so appending here needs no search. The
// callback adds no length and does not move lastStart.
Sequence Sequence::AppendCallback(std::function<void()> callback) {
    if (detail::Node* sequence = Open(id_)) {
        detail::Item item;
        item.start = sequence->duration;
        item.callback = std::move(callback);
        sequence->items.push_back(std::move(item));  // at the end: the order holds
    }
    return *this;
}

}  // namespace tween
