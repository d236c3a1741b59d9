/*
 * Ties one store to the engine's lifetime and retries its unsaved entries from an end-of-frame
 * hook.
 */
#include "engine/store/store_service.h"

#include "engine/core/log.h"
#include "engine/store/store_file.h"

#include <filesystem>

namespace engine {
namespace {

std::string StorePath(Engine& engine) {
    const std::string path =
        (std::filesystem::path(engine.environment().persistentDataPath) / StoreService::kFileName)
            .string();
    std::string error;
    if (!store_file::EnsureParentFolder(path, error)) {
        Log::Error(error);  // opening reports the consequence
    }
    return path;
}

}  // namespace

// Members are built in declaration order, so the store is open before the hook that uses it is
// added.
StoreService::StoreService(Engine& engine)
    : engine_(engine),
      store_(StorePath(engine)),
      hook_(engine.AddStageHook(Stage::EndOfFrame, [this] { CatchUpWhenDue(); })) {}

StoreService::~StoreService() {
    // The hook captures `this`, so it is removed before store_ is destroyed.
    engine_.RemoveStageHook(hook_);
}

void StoreService::CatchUpWhenDue() {
    if (store_.unsavedCount() == 0) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now < nextTry_) {
        return;
    }
    // Set before the try, so a failed one waits too: after a try at 5.0 s, frames before 6.0 s
    // return early.
    nextTry_ = now + kRetryInterval;
    store_.CatchUp();
}

KeyValueStore& KeyValueStore::Default() {
    return Engine::Current().Service<StoreService>().store();
}

}  // namespace engine
