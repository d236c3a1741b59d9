/*
 * Builds tween nodes and hands them to the current runner, which owns them from then on; callers
 * get back only a handle. The transform makers all pass through StartTransform, which wraps the
 * target, a channel and an end value in one property type and links the node to the target. That
 * property reads its start value in Capture and writes blended values in Apply, so Capture has to
 * run first. Delayed calls use a bare node that has a duration and a completion callback but no
 * property.
 */
#include "tween/shortcuts.h"

#include "tween/runner.h"

#include <fmt/format.h>

#include <cmath>

namespace tween {
namespace {

// Selects which transform value a property reads and writes. The 2D entries share the accessors of
// their 3D counterparts and differ only in how Capture treats z.
enum class Channel {
    Position,
    LocalPosition,
    Position2D,
    LocalPosition2D,
    Scale,
    RotationZ,
    LocalRotationZ
};

// A transform value. Kept apart from the getter/setter form because it is the common case and
// runs without the indirect calls.
class TransformProperty final : public detail::Property {
  public:
    TransformProperty(engine::Transform& target, Channel channel, engine::Vec3 end)
        : target_(target), channel_(channel), to_(end) {}

    // Reads the start value here rather than in the constructor, so movement between making the
    // tween and its start is taken into account.
    void Capture() override {
        engine::Transform* t = target_.Get();
        if (t == nullptr) {
            return;
        }
        from_ = Read(*t);
        // Giving both ends the same z makes the blend leave it constant: an object at z 5 goes
        // from 5 to 5. The z that came with the 2D end value is overwritten.
        if (channel_ == Channel::Position2D || channel_ == Channel::LocalPosition2D) {
            to_.z = from_.z;
        }
    }

    // The target is looked up again on each call, and a target that is gone makes this a no-op.
    void Apply(float eased) override {
        if (engine::Transform* t = target_.Get()) {
            Write(*t, detail::LerpValue(from_, to_, eased));
        }
    }

  private:
    // Rotations are a single angle carried in x, with y and z zero, so that one Vec3 blend serves
    // all channels. Write takes the angle back out of x.
    engine::Vec3 Read(const engine::Transform& t) const {
        switch (channel_) {
            case Channel::Position:
            case Channel::Position2D:
                return t.position();
            case Channel::LocalPosition:
            case Channel::LocalPosition2D:
                return t.localPosition();
            case Channel::Scale:
                return t.localScale();
            case Channel::RotationZ:
                return {t.rotationZ(), 0.0f, 0.0f};
            case Channel::LocalRotationZ:
                return {t.localRotationZ(), 0.0f, 0.0f};
        }
        return {};
    }

    void Write(engine::Transform& t, engine::Vec3 v) const {
        switch (channel_) {
            case Channel::Position:
            case Channel::Position2D:
                t.SetPosition(v);
                break;
            case Channel::LocalPosition:
            case Channel::LocalPosition2D:
                t.SetLocalPosition(v);
                break;
            case Channel::Scale:
                t.SetLocalScale(v);
                break;
            case Channel::RotationZ:
                t.SetRotationZ(v.x);
                break;
            case Channel::LocalRotationZ:
                t.SetLocalRotationZ(v.x);
                break;
        }
    }

    engine::Ref<engine::Transform> target_;
    Channel channel_;
    engine::Vec3 from_;
    engine::Vec3 to_;
};

// The duration is checked before anything is allocated or registered, so a bad value throws
// without leaving a tween behind.
Tween StartTransform(engine::Transform& target, Channel channel, engine::Vec3 end, float duration) {
    detail::CheckDuration(duration);
    return detail::Start(std::make_unique<TransformProperty>(target, channel, end), duration,
                         &target);
}

}  // namespace

namespace detail {

// Zero is accepted. The negated comparison also turns away NaN, and isfinite turns away infinity.
void CheckDuration(float duration) {
    if (!(duration >= 0.0f) || !std::isfinite(duration)) {
        throw engine::ArgumentOutOfRangeException("duration", fmt::format("{}", duration),
                                                  "A tween's duration is finite and >= 0.");
    }
}

// Takes ownership of the property and moves the finished node into the runner. A null link leaves
// the node bound to no object, as To does for plain getters and setters.
Tween Start(std::unique_ptr<Property> property, float duration, const engine::Object* link) {
    auto node = std::make_unique<Node>();
    node->property = std::move(property);
    node->duration = duration;
    if (link != nullptr) {
        node->link = link->id();
    }
    return Tween(TweenRunner::Current().Add(std::move(node)));
}

}  // namespace detail

Tween Move(engine::Transform& target, engine::Vec3 end, float duration) {
    return StartTransform(target, Channel::Position, end, duration);
}
Tween MoveLocal(engine::Transform& target, engine::Vec3 end, float duration) {
    return StartTransform(target, Channel::LocalPosition, end, duration);
}
Tween Move2D(engine::Transform& target, engine::Vec2 end, float duration) {
    return StartTransform(target, Channel::Position2D, end, duration);
}
Tween MoveLocal2D(engine::Transform& target, engine::Vec2 end, float duration) {
    return StartTransform(target, Channel::LocalPosition2D, end, duration);
}
Tween Scale(engine::Transform& target, float end, float duration) {
    return StartTransform(target, Channel::Scale, {end, end, end}, duration);
}
Tween Scale(engine::Transform& target, engine::Vec3 end, float duration) {
    return StartTransform(target, Channel::Scale, end, duration);
}
Tween RotateZ(engine::Transform& target, float end, float duration) {
    return StartTransform(target, Channel::RotationZ, {end, 0.0f, 0.0f}, duration);
}
Tween RotateLocalZ(engine::Transform& target, float end, float duration) {
    return StartTransform(target, Channel::LocalRotationZ, {end, 0.0f, 0.0f}, duration);
}

// The wait is the node's duration and the callback is its completion handler, so killing the
// handle without completing it drops the call. No link is set: a callback that uses an object
// needs SetLink or a kill when that object goes away.
Tween DelayedCall(float seconds, std::function<void()> callback, bool unscaled) {
    detail::CheckDuration(seconds);
    auto node = std::make_unique<detail::Node>();
    node->duration = seconds;
    node->unscaled = unscaled;
    node->onComplete = std::move(callback);
    return Tween(TweenRunner::Current().Add(std::move(node)));
}

}  // namespace tween
