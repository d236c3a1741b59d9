/*
 * Resolves a target string to a game object and tells where its centre lies on screen.
 * FindClickTarget picks the lookup by the separators: a slash means a path, a dot without a slash
 * means class and field, and neither means a class first, then a path. The class and field lookups
 * walk the live scenes and try VisibleScreenCentre on the candidates in turn, so a visible match
 * wins over an earlier hidden one. That test makes the candidate's root canvas collect its
 * elements, so even a search can update the layout.
 */
#include "framework/ui/click_target.h"

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_manager.h"

#include <functional>
#include <vector>

namespace GameFramework {
namespace {

// Reads one reference field of a component by name.
class RefFieldReader final : public engine::IgnoringFieldVisitor {
  public:
    explicit RefFieldReader(std::string_view wanted) : wanted_(wanted) {}

    engine::Object* found() const { return engine::Object::Find(id_); }
    bool seen() const { return seen_; }

    void VisitRef(std::string_view name, engine::ObjectId& id, const engine::RefTarget&) override {
        // Depth is 0 only among the component's own fields, so a field of the same name inside a
        // list or a record is not taken.
        if (depth_ == 0 && name == wanted_) {
            id_ = id;
            seen_ = true;
        }
    }
    std::size_t BeginList(std::string_view, std::size_t size) override {
        ++depth_;
        return size;
    }
    void EndList() override { --depth_; }
    void BeginRecord(std::string_view) override { ++depth_; }
    void EndRecord() override { --depth_; }

  private:
    std::string_view wanted_;
    engine::ObjectId id_;
    bool seen_ = false;
    int depth_ = 0;
};

// Every live component of the class, in scene order (the active scene, then the objects kept
// across loads).
std::vector<engine::Component*> ComponentsOfClass(const std::string& className) {
    // These are raw pointers, good only while the components live, so use the list at once and
    // don't keep it.
    std::vector<engine::Component*> out;
    // Makes no test for activity, which lets the callers fall back to a hidden element when no
    // visible one matches.
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& go) {
        for (const auto& component : go.components()) {
            if (component->TypeName() == className) {
                out.push_back(component.get());
            }
        }
        for (engine::Transform* child : go.transform().children()) {
            walk(child->gameObject());
        }
    };
    engine::Engine& engine = engine::Engine::Current();
    for (engine::Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            walk(*root);
        }
    }
    return out;
}

// A reference field may hold an object or a component on one; both lead to the object, and null or
// another kind gives null.
engine::GameObject* AsGameObject(engine::Object* object) {
    if (auto* go = dynamic_cast<engine::GameObject*>(object)) {
        return go;
    }
    if (auto* component = dynamic_cast<engine::Component*>(object)) {
        return &component->gameObject();
    }
    return nullptr;
}

// Several live components of the class (screens sharing one class): the first whose field
// names a visible element, else the first whose field is set.
engine::GameObject* FindByField(const std::string& className, const std::string& field) {
    engine::GameObject* first = nullptr;
    for (engine::Component* component : ComponentsOfClass(className)) {
        RefFieldReader reader(field);
        component->VisitFields(reader);
        engine::GameObject* target = reader.seen() ? AsGameObject(reader.found()) : nullptr;
        if (target == nullptr) {
            continue;
        }
        if (VisibleScreenCentre(*target)) {
            return target;
        }
        if (first == nullptr) {
            first = target;
        }
    }
    return first;
}

engine::GameObject* FindByClass(const std::string& className) {
    engine::GameObject* first = nullptr;
    for (engine::Component* component : ComponentsOfClass(className)) {
        if (VisibleScreenCentre(component->gameObject())) {
            return &component->gameObject();
        }
        if (first == nullptr) {
            first = &component->gameObject();
        }
    }
    return first;
}

// Walks down one child name per segment: "A/B" takes child A of the root, then child B of A. Among
// children of the same name the first is taken, and the walk does not come back to try the next if
// the rest of the path fails.
engine::GameObject* FindByPath(const std::string& path) {
    UIManager* manager = UIManager::InstanceOrNull();
    if (manager == nullptr || !manager->m_Root) {
        return nullptr;
    }
    engine::Transform* at = &manager->m_Root->transform();
    std::size_t start = 0;
    // The `<=` lets a trailing slash through: for "A/" start becomes 2, equal to the size, and the
    // empty last segment is looked up as a name too.
    while (at != nullptr && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        engine::Transform* next = nullptr;
        for (engine::Transform* child : at->children()) {
            if (child->gameObject().name() == part) {
                next = child;
                break;
            }
        }
        at = next;
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return at != nullptr ? &at->gameObject() : nullptr;
}

// The product of the group alphas above and on the element.
float GroupAlpha(const engine::GameObject& element) {
    float alpha = 1.0f;
    for (const engine::Transform* t = &element.transform(); t != nullptr; t = t->parent()) {
        // A disabled group counts for nothing, neither its alpha nor its ignoreParentGroups.
        if (auto* group = t->gameObject().GetComponent<engine::CanvasGroup>();
            group != nullptr && group->enabled()) {
            alpha *= group->alpha;
            // The group's own alpha is already in the product; only those above it are left out. A
            // group at 0.5 that ignores its parents, under one at 0, gives 0.5.
            if (group->ignoreParentGroups) {
                break;
            }
        }
    }
    return alpha;
}

// Null tells the caller to take the world corners as screen pixels. A camera canvas with no camera
// of its own uses the main one.
const engine::Camera* ViewCamera(const engine::Canvas& canvas) {
    if (canvas.renderMode != engine::RenderMode::ScreenSpaceCamera) {
        return nullptr;
    }
    if (engine::Camera* camera = canvas.worldCamera.Get()) {
        return camera;
    }
    return engine::Camera::main();
}

}  // namespace

engine::GameObject* FindClickTarget(const std::string& target) {
    if (target.empty()) {
        return nullptr;
    }
    if (auto dot = target.find('.');
        dot != std::string::npos && target.find('/') == std::string::npos) {
        return FindByField(target.substr(0, dot), target.substr(dot + 1));
    }
    if (target.find('/') == std::string::npos) {
        // A name that matches no live component falls through and is tried as a direct child of
        // the UI root.
        if (engine::GameObject* byClass = FindByClass(target)) {
            return byClass;
        }
    }
    return FindByPath(target);
}

std::optional<engine::Vec2> VisibleScreenCentre(engine::GameObject& element) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&element.transform());
    engine::Canvas* canvas = element.GetComponentInParent<engine::Canvas>();
    if (rect == nullptr || canvas == nullptr || !element.activeInHierarchy()) {
        return std::nullopt;
    }
    engine::Canvas* root = canvas->rootCanvas();
    if (root == nullptr || !root->isActiveAndEnabled() || GroupAlpha(element) <= 0.0f) {
        return std::nullopt;
    }
    std::vector<engine::UiElement> laidOut;
    // Has to come before the size is read, or the test below would see the rectangle of an earlier
    // layout. The collected list itself is not used.
    root->CollectElements(laidOut);  // brings every rectangle in line with the screen
    if (rect->rect().width <= 0.0f || rect->rect().height <= 0.0f) {
        return std::nullopt;
    }
    engine::Vec3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal opposites, so their mean is the centre even of a rotated
    // rectangle.
    engine::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    if (const engine::Camera* camera = ViewCamera(*root)) {
        engine::Vec3 screen = camera->WorldToScreenPoint(centre);
        return engine::Vec2{screen.x, screen.y};
    }
    return engine::Vec2{centre.x, centre.y};
}

}  // namespace GameFramework
