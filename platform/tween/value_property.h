#pragma once
// A tweened value read and written through a getter and a setter. Internal to the tween library.

#include "tween/node.h"

#include "engine/core/math.h"

#include <functional>

namespace tween::detail {

// Unclamped, so that out-back overshoots; exactly `b` at 1.
inline float LerpValue(float a, float b, float t) {
    return t == 1.0f ? b : a + (b - a) * t;
}
inline engine::Vec2 LerpValue(engine::Vec2 a, engine::Vec2 b, float t) {
    return t == 1.0f ? b : a + (b - a) * t;
}
inline engine::Vec3 LerpValue(engine::Vec3 a, engine::Vec3 b, float t) {
    return t == 1.0f ? b : a + (b - a) * t;
}
inline engine::Color LerpValue(engine::Color a, engine::Color b, float t) {
    return t == 1.0f ? b : engine::Color::Lerp(a, b, t);
}

template <class T>
class ValueProperty final : public Property {
  public:
    ValueProperty(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), to_(end) {}

    void Capture() override { from_ = getter_(); }
    void Apply(float eased) override { setter_(LerpValue(from_, to_, eased)); }

  private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T from_{};
    T to_;
};

}  // namespace tween::detail
