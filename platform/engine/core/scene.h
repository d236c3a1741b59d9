#pragma once
// Scenes: named lists of root objects. One scene is active (new objects go there); a second,
// persistent scene holds the objects kept across loads. Loading is single-mode: the new scene
// replaces the active one.

#include "engine/core/object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
  public:
    explicit Scene(std::string name, bool inert = false) : name_(std::move(name)), inert_(inert) {}

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    // Templates live in an inert scene: nothing there ever runs a lifecycle step.
    bool inert() const { return inert_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t rootCount() const { return roots_.size(); }

  private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    void AddRoot(GameObject& go);
    void RemoveRoot(GameObject& go);

    std::string name_;
    bool inert_ = false;
    bool loaded_ = true;
    std::vector<GameObject*> roots_;
};

// A running scene load. Progress rises to 0.9 once the scene is ready and holds there while
// `allowSceneActivation` is false; activation sets it to 1 and `isDone`.
class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return sceneName_; }

  private:
    friend class SceneManager;
    friend class Engine;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
};

class SceneManager {
  public:
    // Builds a scene's objects; runs with lifecycle steps held back until the whole scene stands.
    using SceneBuilder = std::function<void()>;

    // Registers a scene by name (DuplicateKeyException when taken).
    static void Register(const std::string& name, SceneBuilder builder);
    static bool HasScene(const std::string& name);

    // Replaces the active scene at the start of the next frame.
    static void LoadScene(const std::string& name);
    // Starts a single-mode load; KeyNotFoundException for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene& GetActiveScene();

    // Objects kept across loads: moves a root object (or the root of the given object) into the
    // persistent scene.
    static void DontDestroyOnLoad(GameObject& go);
};

}  // namespace engine
