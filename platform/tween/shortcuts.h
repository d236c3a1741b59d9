#pragma once
// Making tweens. Every maker starts the tween at once (it first advances at this frame's tween
// stage); durations are seconds >= 0. Transform and fade makers bind the tween to their target.
//
//   tween::Scale(panel, 1.0f, 0.25f).SetEase(tween::Ease::OutBack).OnComplete([this] { ... });
//   tween::DelayedCall(2.0f, [] { Retry(); }, /*unscaled=*/true);

#include "tween/tween.h"
#include "tween/value_property.h"

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

namespace tween {

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, engine::Vec2> ||
    std::same_as<T, engine::Vec3> || std::same_as<T, engine::Color>;

// An object whose colour fades (sprites, images): `color()` and `SetColor(Color)`.
template <class T>
concept HasColor = std::derived_from<T, engine::Object> && requires(T& t, engine::Color c) {
    { t.color() } -> std::convertible_to<engine::Color>;
    t.SetColor(c);
};
// An object with a shared transparency (groups): `alpha()` and `SetAlpha(float)`.
template <class T>
concept HasAlpha = std::derived_from<T, engine::Object> && requires(T& t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};

namespace detail {
void CheckDuration(float duration);
Tween Start(std::unique_ptr<Property> property, float duration, const engine::Object* link);
}  // namespace detail

// Any value through a getter and a setter; the start value is read when the tween starts. Not
// bound to anything: add SetLink when the setter touches an object.
template <TweenValue T>
Tween To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    detail::CheckDuration(duration);
    return detail::Start(
        std::make_unique<detail::ValueProperty<T>>(std::move(getter), std::move(setter), end),
        duration, nullptr);
}

// Position, world or local; the 2-D forms keep the z the object has when the tween starts.
Tween Move(engine::Transform& target, engine::Vec3 end, float duration);
Tween MoveLocal(engine::Transform& target, engine::Vec3 end, float duration);
Tween Move2D(engine::Transform& target, engine::Vec2 end, float duration);
Tween MoveLocal2D(engine::Transform& target, engine::Vec2 end, float duration);
// Local scale, uniform (all three axes) or per axis.
Tween Scale(engine::Transform& target, float end, float duration);
Tween Scale(engine::Transform& target, engine::Vec3 end, float duration);
// Rotation about z in degrees, world or local, straight from the start angle to `end` (no
// wrapping: 0 to 720 turns twice).
Tween RotateZ(engine::Transform& target, float end, float duration);
Tween RotateLocalZ(engine::Transform& target, float end, float duration);

// The alpha of the target's colour, or its own alpha; the other colour channels are left alone.
template <class T>
requires HasColor<T> || HasAlpha<T> Tween Fade(T& target, float endAlpha, float duration) {
    engine::Ref<T> ref(target);
    std::function<float()> getter;
    std::function<void(float)> setter;
    if constexpr (HasAlpha<T>) {
        getter = [ref] { return ref ? ref->alpha() : 0.0f; };
        setter = [ref](float a) {
            if (T* t = ref.Get()) {
                t->SetAlpha(a);
            }
        };
    } else {
        getter = [ref] { return ref ? ref->color().a : 0.0f; };
        setter = [ref](float a) {
            if (T* t = ref.Get()) {
                engine::Color c = t->color();
                c.a = a;
                t->SetColor(c);
            }
        };
    }
    detail::CheckDuration(duration);
    return detail::Start(std::make_unique<detail::ValueProperty<float>>(
                             std::move(getter), std::move(setter), endAlpha),
                         duration, &target);
}

// Calls `callback` once after `seconds` of the scaled clock, or of real time with `unscaled`.
// Kill the returned handle to cancel it.
Tween DelayedCall(float seconds, std::function<void()> callback, bool unscaled = false);

}  // namespace tween
