#pragma once
// The engine service that owns every tween of an engine and advances them once per frame at the
// engine's tween stage. Made on first use (the first tween made); ends with the engine, without
// running any callback.

#include "tween/node.h"
#include "tween/tween.h"

#include "engine/core/engine.h"
#include "engine/core/slot_map.h"

#include <memory>
#include <vector>

namespace tween {

class TweenRunner final : public engine::EngineService {
  public:
    explicit TweenRunner(engine::Engine& engine);
    ~TweenRunner() override;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // The current engine's runner, made when missing.
    static TweenRunner& Current();
    // The current engine's runner, or nullptr when there is no engine or no tween was ever made.
    static TweenRunner* Find();

    // Advances every playing top-level tween by the clock it runs on (seconds).
    void Update(double scaledDelta, double unscaledDelta);
    // Tweens, sequences and delayed calls not yet completed nor killed (parts included).
    std::size_t activeCount() const { return nodes_.size(); }

    // For the handles and the tween makers.
    TweenId Add(std::unique_ptr<detail::Node> node);
    detail::Node* Resolve(TweenId id) const;
    void Kill(detail::Node& node, bool complete);
    void Restart(detail::Node& node);
    void AddLink(detail::Node& node, engine::ObjectId link);
    void Place(detail::Node& sequence, double start, detail::Node& part);

  private:
    // Defers freeing nodes while a tween is being advanced, so that a callback may kill anything,
    // its own tween included.
    class BusyScope {
      public:
        explicit BusyScope(TweenRunner& runner) : runner_(runner) { ++runner_.busy_; }
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

      private:
        TweenRunner& runner_;
    };

    bool LinksAlive(const detail::Node& node) const;
    void Advance(detail::Node& root, double delta);
    bool SeekForward(detail::Node& root, detail::Node& node, double target);
    bool GotoInLoop(detail::Node& root, detail::Node& node, double local);
    bool GotoSequence(detail::Node& root, detail::Node& sequence, double local);
    bool Rewind(detail::Node& root, detail::Node& node);
    bool Invoke(detail::Node& root, const std::function<void()>& callback);
    void Complete(detail::Node& root);
    void Free(detail::Node& node);
    float Eased(const detail::Node& node, double fraction) const;

    engine::Engine& engine_;
    engine::Engine::HookId hook_ = 0;
    std::uint32_t serial_;
    engine::SlotMap<std::unique_ptr<detail::Node>> nodes_;
    std::vector<TweenId> roots_;  // top-level tweens in the order they were made
    bool rootsDirty_ = false;
    std::vector<std::unique_ptr<detail::Node>> graveyard_;
    int busy_ = 0;
};

}  // namespace tween
