/*
 * Turns a list of keys into a value for a given time. The constructors and VisitFields both end in
 * Normalise, which leaves at least one key, all finite and in time order. Evaluate and Slope index
 * the keys without checking, so any new code that changes keys_ has to call Normalise too.
 */
#include "tween/curve.h"

#include <algorithm>
#include <cmath>

namespace tween {

void Curve::Key::VisitFields(engine::FieldVisitor& visitor) {
    engine::Field(visitor, "time", time);
    engine::Field(visitor, "value", value);
}

Curve::Curve() : Curve(std::vector<Key>{}) {}

Curve::Curve(std::vector<Key> keys, Interpolation interpolation)
    : keys_(std::move(keys)), interpolation_(interpolation) {
    Normalise();
}

void Curve::VisitFields(engine::FieldVisitor& visitor) {
    engine::Field(visitor, "keys", keys_);
    engine::Field(visitor, "interpolation", interpolation_);
    Normalise();  // keys read from a file may come in any order
}

void Curve::Normalise() {
    // This runs before the empty test, so a list holding only non-finite keys also becomes the
    // identity. A NaN time would also break the ordering that the sort needs.
    std::erase_if(keys_,
                  [](const Key& k) { return !std::isfinite(k.time) || !std::isfinite(k.value); });
    if (keys_.empty()) {
        keys_ = {{0.0f, 0.0f}, {1.0f, 1.0f}};
    }
    // Stable, so keys with equal times keep their given order and form a step: (0.5, 0) then (0.5,
    // 1) jumps from 0 up to 1.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Slope at key i for the smooth form: from the neighbours on both sides, or the one neighbour
// at an end.
float Curve::Slope(std::size_t i) const {
    std::size_t lo = i == 0 ? 0 : i - 1;
    std::size_t hi = std::min(i + 1, keys_.size() - 1);
    // For keys (0, 0), (0.5, 1), (1, 0) the middle slope is (0 - 0) / 1 = 0, so the curve is flat
    // at its peak.
    float dt = keys_[hi].time - keys_[lo].time;
    return dt > 0.0f ? (keys_[hi].value - keys_[lo].value) / dt : 0.0f;
}

float Curve::Evaluate(float t) const {
    if (t <= keys_.front().time) {
        return keys_.front().value;
    }
    if (t >= keys_.back().time) {
        return keys_.back().value;
    }
    // Finds the first key later than t. The two end checks above keep i between 1 and size - 1, so
    // both a and b exist. At a step, a is the last of the keys sharing that time.
    auto upper = std::upper_bound(keys_.begin(), keys_.end(), t,
                                  [](float v, const Key& k) { return v < k.time; });
    auto i = static_cast<std::size_t>(upper - keys_.begin());
    const Key& a = keys_[i - 1];
    const Key& b = keys_[i];
    float span = b.time - a.time;
    if (span <= 0.0f) {
        return b.value;
    }
    // Keys (0.2, 1) and (0.6, 3) at t = 0.3 give u = 0.25 and a linear value of 1.5.
    float u = (t - a.time) / span;
    if (interpolation_ == Interpolation::Linear) {
        return a.value + (b.value - a.value) * u;
    }
    // Cubic Hermite between a and b.
    float u2 = u * u;
    float u3 = u2 * u;
    float h00 = 2 * u3 - 3 * u2 + 1;
    float h10 = u3 - 2 * u2 + u;
    float h01 = -2 * u3 + 3 * u2;
    float h11 = u3 - u2;
    // Slopes are per unit of time while u runs 0 to 1 over the segment, hence the factor span.
    return h00 * a.value + h10 * span * Slope(i - 1) + h01 * b.value + h11 * span * Slope(i);
}

}  // namespace tween
