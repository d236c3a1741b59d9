/*
 * Keeps the root lists of scenes and takes requests to register, load and persist. SceneManager
 * has no state of its own: builders, queued loads and both scenes belong to the current engine. A
 * builder must be registered before a load names it, and a load is only queued here, so the active
 * scene is still the old one when the call returns.
 */
#include "engine/core/scene.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

#include <algorithm>

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    // A copy, so the caller can move or destroy roots while walking it; the pointers do not keep
    // the objects alive.
    return roots_;
}

void Scene::AddRoot(GameObject& go) {
    roots_.push_back(&go);
}

void Scene::RemoveRoot(GameObject& go) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &go), roots_.end());
}

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    auto& builders = Engine::Current().sceneBuilders_;
    if (!builders.emplace(name, std::move(builder)).second) {
        throw DuplicateKeyException("A scene named '" + name + "' is already registered.");
    }
}

bool SceneManager::HasScene(const std::string& name) {
    return Engine::Current().sceneBuilders_.contains(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    Engine& engine = Engine::Current();
    if (!engine.sceneBuilders_.contains(name)) {
        throw KeyNotFoundException("Scene '" + name +
                                   "' couldn't be loaded: no scene of that name is registered.");
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName_ = name;
    // The queue and the caller share one operation, which is how the caller sees progress and can
    // hold back activation. The frame count records when the load was asked for.
    engine.pendingLoads_.push_back({name, operation, engine.time().frameCount});
    return operation;
}

void SceneManager::LoadScene(const std::string& name) {
    (void)LoadSceneAsync(name);
}

Scene& SceneManager::GetActiveScene() {
    return Engine::Current().activeScene();
}

void SceneManager::DontDestroyOnLoad(GameObject& go) {
    Engine& engine = Engine::Current();
    GameObject& root = go.transform().root().gameObject();
    if (root.IsTemplate()) {
        throw InvalidOperationException("DontDestroyOnLoad works on live objects, not templates.");
    }
    // A root that is already persistent is left alone, so repeated calls are harmless.
    if (root.scene() != &engine.persistentScene()) {
        root.MoveToScene(engine.persistentScene());
    }
}

}  // namespace engine
