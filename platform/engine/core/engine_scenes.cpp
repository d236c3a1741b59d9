// The engine's scene loading: pending loads become ready the frame after they were asked for;
// activation unloads the old scene and builds the new one.
#include "engine/core/engine.h"

#include "engine/core/trace.h"

#include <algorithm>

namespace engine {

void Engine::ProcessSceneLoads() {
    if (pendingLoads_.empty()) {
        return;
    }
    PendingLoad& load = pendingLoads_.front();
    if (time_.frameCount <= load.requestFrame) {
        return;  // a load becomes ready the frame after it was asked for
    }
    load.operation->progress_ = std::max(load.operation->progress_, 0.9f);
    if (!load.operation->allowSceneActivation) {
        return;
    }
    PendingLoad done = std::move(load);
    pendingLoads_.erase(pendingLoads_.begin());
    ActivateScene(done.name);
    done.operation->progress_ = 1.0f;
    done.operation->done_ = true;
}

void Engine::UnloadScene(Scene& scene) {
    for (int pass = 0; pass < 8 && scene.rootCount() > 0; ++pass) {
        for (GameObject* root : scene.GetRootGameObjects()) {
            if (Ref<GameObject> ref(root); ref) {
                DestroyImmediate(*root);
            }
        }
    }
}

void Engine::ActivateScene(const std::string& name) {
    std::string oldName = activeScene_->name();
    UnloadScene(*activeScene_);
    auto next = std::make_unique<Scene>(name);
    // Anything that OnDestroy made in the old scene at the last moment moves along.
    for (GameObject* straggler : activeScene_->GetRootGameObjects()) {
        straggler->scene_ = next.get();
        next->AddRoot(*straggler);
    }
    activeScene_ = std::move(next);
    Trace::Emit("scene", {{"what", "unloaded"}, {"name", oldName}});
    BuildScene(name);
    Trace::Emit("scene", {{"what", "loaded"}, {"name", name}});
}

void Engine::BuildScene(const std::string& name) {
    auto it = sceneBuilders_.find(name);
    if (it == sceneBuilders_.end()) {
        return;
    }
    auto builder = it->second;
    ActivationScope hold(*this);
    try {
        builder();
    } catch (...) {
        ReportException(nullptr, ("building scene '" + name + "'").c_str(),
                        std::current_exception());
    }
}

}  // namespace engine
