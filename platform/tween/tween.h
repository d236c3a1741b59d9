#pragma once
// Tween and sequence handles.
//
// A handle is an id with a generation, like engine::Ref: copy it freely and keep it across frames.
// It reads dead (`IsActive()` false) once its tween has completed or been killed, and every call
// on a dead handle does nothing. Tweens start playing when made and advance once per frame at the
// engine's tween stage (after Update and the continuations, before render); by default on the
// scaled clock, with `SetUpdate(true)` on the unscaled one. Completed tweens are gone.
//
// A tween bound to objects (shortcut tweens bind their target; `SetLink` binds any object) ends
// itself, silently, as soon as one of them is destroyed: no callback ever runs for a dead object.
// A sequence is bound to the objects of all its parts.
//
// Main thread only. Kill, Pause and the setters are safe inside any tween's callback.

#include "tween/curve.h"
#include "tween/ease.h"

#include "engine/core/object.h"

#include <cstdint>
#include <functional>

namespace tween {

struct TweenId {
    std::uint32_t index = 0;  // 0 means "none"
    std::uint32_t generation = 0;
    std::uint32_t runner = 0;  // which engine's runner made it

    constexpr bool IsNone() const { return index == 0; }
    constexpr bool operator==(const TweenId&) const = default;
};

// What every handle can do; the setters are in Controls so that they chain with the handle type.
class TweenHandle {
  public:
    TweenId id() const { return id_; }
    // Not yet completed nor killed.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;

    // Stops the tween where it stands; its completion callback does not run. With `complete` it
    // first jumps to its end (an endless loop: the end of the current loop), runs its callbacks
    // and completion. A part of a sequence cannot be killed on its own (kill the sequence).
    void Kill(bool complete = false);
    void Pause();
    void Play();
    // Back to the start values and the start of the delay, then playing.
    void Restart();

  protected:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : id_(id) {}

    void DoSetEase(Ease ease, float overshoot);
    void DoSetEase(Curve curve);
    void DoSetLoops(int loops);
    void DoSetDelay(float seconds);
    void DoSetUpdate(bool unscaled);
    void DoSetLink(const engine::Object& target);
    void DoOnComplete(std::function<void()> callback);

    TweenId id_;
};

template <class Self>
class Controls : public TweenHandle {
  public:
    // The ease of a value tween. A sequence runs its timeline linearly: each part keeps its own
    // ease (setting one on a sequence is refused).
    Self SetEase(Ease ease, float overshoot = kDefaultOvershoot) {
        DoSetEase(ease, overshoot);
        return self();
    }
    Self SetEase(Curve curve) {
        DoSetEase(std::move(curve));
        return self();
    }
    // 1 by default; -1 loops without end. Each loop restarts from the values at the tween's
    // start. Inside a sequence a part's loops play one after the other (an endless part plays
    // once). Set it before the tween goes into a sequence.
    Self SetLoops(int loops) {
        DoSetLoops(loops);
        return self();
    }
    // Seconds before the tween starts; start values are read when the delay is over. Inside a
    // sequence the delay shifts the part later. Set it before the tween goes into a sequence.
    Self SetDelay(float seconds) {
        DoSetDelay(seconds);
        return self();
    }
    // true: the unscaled clock (real seconds, whatever the time scale, 0 included).
    Self SetUpdate(bool unscaled) {
        DoSetUpdate(unscaled);
        return self();
    }
    // Ends the tween silently when `target` is destroyed.
    Self SetLink(const engine::Object& target) {
        DoSetLink(target);
        return self();
    }
    // Runs once when the tween completes (for a part of a sequence: when the part ends).
    Self OnComplete(std::function<void()> callback) {
        DoOnComplete(std::move(callback));
        return self();
    }

  protected:
    using TweenHandle::TweenHandle;

  private:
    Self self() const { return static_cast<const Self&>(*this); }
};

class Tween final : public Controls<Tween> {
  public:
    Tween() = default;  // a dead handle
    explicit Tween(TweenId id) : Controls(id) {}
};

// A timeline of tweens and callbacks. Parts are placed while the sequence is built, before its
// first frame; a part must be a fresh tween (not yet advanced and in no other sequence).
class Sequence final : public Controls<Sequence> {
  public:
    Sequence() = default;  // a dead handle
    explicit Sequence(TweenId id) : Controls(id) {}
    operator Tween() const { return Tween(id_); }  // NOLINT: a sequence is a tween

    // At the end of the timeline.
    Sequence Append(Tween part);
    // At the start time of the part placed last (together with it).
    Sequence Join(Tween part);
    // At `seconds` from the start of the timeline (the timeline grows to hold it).
    Sequence Insert(float seconds, Tween part);
    // Adds `seconds` of nothing at the end of the timeline.
    Sequence AppendInterval(float seconds);
    // Runs `callback` when the timeline reaches its end as it is now.
    Sequence AppendCallback(std::function<void()> callback);
};

Sequence NewSequence();

}  // namespace tween
