#pragma once
// The engine's own key-value store, as an engine service: "store.db" in the app's data folder.
// While a failed commit leaves entries unsaved, the end of a frame tries again, at most once a
// second of real time, so the store catches up once the lock is gone or the disk has room.

#include "engine/core/engine.h"
#include "engine/store/key_value_store.h"

#include <chrono>

namespace engine {

class StoreService : public EngineService {
  public:
    static constexpr const char* kFileName = "store.db";
    static constexpr std::chrono::milliseconds kRetryInterval{1000};

    explicit StoreService(Engine& engine);
    ~StoreService() override;
    KeyValueStore& store() { return store_; }

  private:
    void CatchUpWhenDue();

    Engine& engine_;
    KeyValueStore store_;
    Engine::HookId hook_;
    std::chrono::steady_clock::time_point nextTry_{};
};

}  // namespace engine
