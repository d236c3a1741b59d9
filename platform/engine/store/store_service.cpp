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

StoreService::StoreService(Engine& engine) : store_(StorePath(engine)) {}

KeyValueStore& KeyValueStore::Default() {
    return Engine::Current().Service<StoreService>().store();
}

}  // namespace engine
