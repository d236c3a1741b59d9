#pragma once
// A custom ease given as keyed values: (time, value) pairs over the tween's elapsed fraction.
// Between keys the value is interpolated linearly, or smoothly (a cubic through the keys whose
// slope at each inner key comes from its two neighbours and at an end key from its one
// neighbour). Before the first key and after the last the end keys' values hold. A curve that
// returns to 0 at its end gives a tween that goes out and comes back.

#include "engine/core/fields.h"

#include <cstdint>
#include <vector>

namespace tween {

class Curve {
  public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        void VisitFields(engine::FieldVisitor& visitor);
    };
    enum class Interpolation : std::int32_t { Linear, Smooth };

    // The identity: (0, 0) to (1, 1), linear.
    Curve();
    // Keys are sorted by time; an empty list gives the identity.
    explicit Curve(std::vector<Key> keys, Interpolation interpolation = Interpolation::Linear);

    float Evaluate(float t) const;
    const std::vector<Key>& keys() const { return keys_; }
    Interpolation interpolation() const { return interpolation_; }

    // As a serialised field of a component: "keys" (each with "time" and "value") and
    // "interpolation".
    void VisitFields(engine::FieldVisitor& visitor);

  private:
    void Normalise();
    float Slope(std::size_t i) const;

    std::vector<Key> keys_;
    Interpolation interpolation_ = Interpolation::Linear;
};

}  // namespace tween

template <>
struct engine::EnumNames<tween::Curve::Interpolation> {
    static std::vector<std::string_view> Get() { return {"Linear", "Smooth"}; }
};
