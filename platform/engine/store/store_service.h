#pragma once
// The engine's own key-value store, as an engine service: "store.db" in the app's data folder.

#include "engine/core/engine.h"
#include "engine/store/key_value_store.h"

namespace engine {

class StoreService : public EngineService {
  public:
    static constexpr const char* kFileName = "store.db";

    explicit StoreService(Engine& engine);
    KeyValueStore& store() { return store_; }

  private:
    KeyValueStore store_;
};

}  // namespace engine
