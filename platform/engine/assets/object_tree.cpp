/*
 * Loads prefabs and scenes from JSON into live objects, and writes such objects back to JSON.
 * Loading takes two passes: the first creates the whole tree with its components and queues their
 * field data, the second fills the fields, when every object a reference may name exists. Writing
 * likewise maps all ids to paths before it writes the first field. In a scene, reference paths
 * begin with the root's name; in a prefab they are relative to its single root.
 */
#include "engine/assets/object_tree.h"

#include "engine/assets/builtin_types.h"
#include "engine/assets/content_json.h"
#include "engine/assets/json_field_reader.h"
#include "engine/assets/json_field_writer.h"
#include "engine/core/engine.h"

#include <fmt/format.h>

#include <unordered_map>

namespace engine {
namespace {

using nlohmann::json;

// Stands in for a left-out "fields" member. It is static because queued entries keep a pointer to
// it until the second pass.
const json& NoFields() {
    static const json empty = json::object();
    return empty;
}

// Finds objects by path inside the tree (prefab) or the roots (scene) being loaded.
class TreeLookup final : public ObjectLookup {
  public:
    TreeLookup(const std::vector<Ref<GameObject>>& roots, bool scene)
        : roots_(roots), scene_(scene) {}

    // A path names only a game object; `target` then picks what the field wants from it. That
    // gives two separate failures: no object at the path, or an object without the wanted
    // component.
    Object* FindObject(std::string_view path, const RefTarget& target,
                       std::string& problem) override {
        GameObject* go = FindGameObject(path);
        if (go == nullptr) {
            problem = fmt::format("no object at path '{}'", path);
            return nullptr;
        }
        Object* found = target.fromGameObject(*go);
        if (found == nullptr) {
            problem = fmt::format("the object at path '{}' has no {} component", path,
                                  SimpleTypeName(*target.type));
        }
        return found;
    }

  private:
    GameObject* FindGameObject(std::string_view path) const {
        // A prefab has exactly one root here, and its own name is not part of the path.
        if (!scene_) {
            Transform* t = roots_.front()->transform().Find(path);
            return t == nullptr ? nullptr : &t->gameObject();
        }
        // In a scene "Gate/Door/Handle" splits into the root name "Gate" and the rest
        // "Door/Handle". A path without a slash, such as "Gate", leaves the rest empty.
        std::size_t slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
        for (const auto& root : roots_) {
            // The first root of that name decides: if the rest isn't found below it, later roots
            // with the same name are not tried.
            if (root->name() == rootName) {
                Transform* t = root->transform().Find(rest);
                return t == nullptr ? nullptr : &t->gameObject();
            }
        }
        return nullptr;
    }

    const std::vector<Ref<GameObject>>& roots_;
    bool scene_;
};

// Builds one file's objects. Queued entries point into the JSON document, so the document must
// stay alive and unchanged until Build returns. Counts, roots and queue are not reset, so each
// load uses a new builder.
class TreeBuilder {
  public:
    TreeBuilder(std::string source, AssetSource& assets, bool asTemplate)
        : source_(std::move(source)), assets_(assets), asTemplate_(asTemplate) {
        EnsureEngineTypesRegistered();
    }

    // Builds `nodes` as roots; on any error destroys what was made and rethrows.
    std::vector<GameObject*> Build(const std::vector<const json*>& nodes, bool scene) {
        try {
            // Nothing is filled until all nodes are built, so a field in the first root may refer
            // to an object in the last one.
            for (const json* node : nodes) {
                BuildObject(*node, nullptr, {});
            }
            TreeLookup lookup(roots_, scene);
            for (const Pending& p : pending_) {
                FillFields(p, lookup);
            }
        } catch (...) {
            DestroyAll();
            throw;
        }
        std::vector<GameObject*> out;
        for (const auto& root : roots_) {
            out.push_back(root.Get());
        }
        return out;
    }

  private:
    // A component waiting for its fields. The Ref, unlike a plain pointer, lets FillFields notice
    // that the component was destroyed in the meantime; `object` and `type` are kept for error
    // messages.
    struct Pending {
        Ref<Component> component;
        const json* fields;
        std::string object;
        std::string type;
    };

    ContentLocation Where(const std::string& object, const std::string& component = {}) const {
        return ContentLocation{source_, object, component, {}};
    }

    // Reaches the objects through roots_ alone, and skips a root that is already gone.
    void DestroyAll() {
        Engine& engine = Engine::Current();
        for (const auto& root : roots_) {
            if (GameObject* go = root.Get()) {
                engine.DestroyImmediate(*go);
            }
        }
        roots_.clear();
    }

    void BuildObject(const json& node, Transform* parent, const std::string& parentPath) {
        // Until the name is read, errors can only point to the parent; `here.object` is set to the
        // entry's own path afterwards.
        ContentLocation here = Where(parentPath);
        if (!node.is_object()) {
            throw ContentError(here, "an object entry must be a JSON object");
        }
        // Counts over the whole file, not per root, and before anything is created: the entry
        // numbered kMaxObjectsPerFile still loads, the next one throws.
        if (++objectCount_ > kMaxObjectsPerFile) {
            throw ContentError(here, fmt::format("more than {} objects", kMaxObjectsPerFile));
        }
        std::string name = Text(node, "name", "GameObject", here);
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        here.object = path;
        RequireMembers(node,
                       {"name", "active", "tag", "layer", "transform", "components", "children"},
                       here, "an object entry");

        GameObject& go = Engine::Current().CreateObject(name, asTemplate_);
        // Each new object is recorded as a root or parented at once. If a later step throws,
        // DestroyAll finds it only that way.
        if (parent == nullptr) {
            roots_.emplace_back(go);
        } else {
            go.transform().SetParent(parent, false);
        }
        ApplyObjectSettings(node, go, here);
        AddTransform(node, go, path);
        AddComponents(node, go, path);

        auto children = node.find("children");
        if (children == node.end()) {
            return;
        }
        if (!children->is_array()) {
            throw ContentError(here, "\"children\" must be a list of objects");
        }
        // The parent's transform is fetched here, after AddTransform, because that step may have
        // given the object another transform instance.
        for (const json& child : *children) {
            BuildObject(child, &go.transform(), path);
        }
    }

    static std::string Text(const json& node, const char* key, const char* fallback,
                            const ContentLocation& here) {
        auto it = node.find(key);
        if (it == node.end()) {
            return fallback;
        }
        if (!it->is_string()) {
            throw ContentError(here, fmt::format("\"{}\" must be a text", key));
        }
        return it->get<std::string>();
    }

    // Runs before any declared component is added, so components join an object that already has
    // its tag, layer and active state.
    static void ApplyObjectSettings(const json& node, GameObject& go, const ContentLocation& here) {
        go.SetTag(Text(node, "tag", "Untagged", here));
        if (auto layer = node.find("layer"); layer != node.end()) {
            // The range is tested as 64-bit before narrowing to int, so 4294967297 is refused and
            // doesn't wrap to 1. A float such as 3.0 is refused too.
            if (!layer->is_number_integer() || layer->get<std::int64_t>() < 0 ||
                layer->get<std::int64_t>() > 31) {
                throw ContentError(here, "\"layer\" must be an integer from 0 to 31");
            }
            go.SetLayer(layer->get<int>());
        }
        if (auto active = node.find("active"); active != node.end()) {
            if (!active->is_boolean()) {
                throw ContentError(here, "\"active\" must be true or false");
            }
            go.SetActive(active->get<bool>());
        }
    }

    // The component type and field object of {"type": ..., "fields": {...}}.
    std::unique_ptr<Component> MakeComponent(const json& decl, const std::string& path,
                                             const char* fallbackType, const json*& fields,
                                             std::string& typeName) const {
        ContentLocation here = Where(path);
        RequireMembers(decl, {"type", "fields"}, here, "a component");
        typeName = Text(decl, "type", fallbackType, here);
        if (typeName.empty()) {
            throw ContentError(here, "a component needs \"type\": its registered name");
        }
        here.component = typeName;
        auto it = decl.find("fields");
        // `fields` points into the document or at NoFields(), never at a local copy, so it can be
        // queued.
        fields = it == decl.end() ? &NoFields() : &*it;
        const auto* entry = ComponentRegistry::FindByName(typeName);
        if (entry == nullptr) {
            throw ContentError(here,
                               "unknown component type: no component of this name is "
                               "registered");
        }
        try {
            return entry->factory();
        } catch (const std::exception& e) {
            // A factory's exception is raised again as ContentError, so that the message names the
            // object and the component type.
            throw ContentError(here, std::string("the component could not be made: ") + e.what());
        }
    }

    void AddTransform(const json& node, GameObject& go, const std::string& path) {
        auto decl = node.find("transform");
        if (decl == node.end()) {
            // The object already has its transform, which is still queued with no fields, so its
            // VisitFields runs as for any other component.
            pending_.push_back({Ref<Component>(go.transform()), &NoFields(), path, "Transform"});
            return;
        }
        const json* fields = nullptr;
        std::string typeName;
        auto made = MakeComponent(*decl, path, "Transform", fields, typeName);
        if (dynamic_cast<Transform*>(made.get()) == nullptr) {
            throw ContentError(Where(path, typeName),
                               "\"transform\" must name a transform type; list other components "
                               "under \"components\"");
        }
        Component* transform = &go.transform();
        const Component& madeRef = *made;
        // An instance of exactly Transform served only to check the declaration: it is dropped and
        // the object's own transform gets the fields. Only a derived type is handed over to the
        // object.
        if (typeid(madeRef) != typeid(Transform)) {
            transform = &go.AddComponentInstance(std::move(made));
        }
        pending_.push_back({Ref<Component>(transform), fields, path, typeName});
    }

    void AddComponents(const json& node, GameObject& go, const std::string& path) {
        auto list = node.find("components");
        if (list == node.end()) {
            return;
        }
        if (!list->is_array()) {
            throw ContentError(Where(path), "\"components\" must be a list");
        }
        for (const json& decl : *list) {
            const json* fields = nullptr;
            std::string typeName;
            // The empty fallback makes "type" mandatory here, whereas a "transform" entry without
            // it means Transform.
            auto made = MakeComponent(decl, path, "", fields, typeName);
            if (dynamic_cast<Transform*>(made.get()) != nullptr) {
                throw ContentError(Where(path, typeName),
                                   "a transform type goes in \"transform\", not in \"components\"");
            }
            Component& added = go.AddComponentInstance(std::move(made));
            pending_.push_back({Ref<Component>(added), fields, path, typeName});
        }
    }

    void FillFields(const Pending& p, TreeLookup& lookup) const {
        ContentLocation here = Where(p.object, p.type);
        Component* component = p.component.Get();
        if (component == nullptr) {
            throw ContentError(here, "the component was destroyed while its object loaded");
        }
        try {
            // A ContentError from the reader already names the field and passes through unchanged;
            // other exceptions gain the object and component here.
            JsonFieldReader::Fill(*component, *p.fields, here, &lookup, assets_);
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& e) {
            throw ContentError(here, std::string("the fields could not be set: ") + e.what());
        }
    }

    std::string source_;
    AssetSource& assets_;
    bool asTemplate_;
    std::vector<Ref<GameObject>> roots_;
    std::vector<Pending> pending_;
    std::size_t objectCount_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Writing.

class TreeWriter {
  public:
    // `scene`: paths start with the root's name.
    TreeWriter(const std::vector<GameObject*>& roots, bool scene) {
        // All roots are indexed before any is written, so references between roots, or to objects
        // written later, get a path.
        for (GameObject* root : roots) {
            Index(*root, scene ? root->name() : std::string{});
        }
    }

    json Write(const GameObject& go) const {
        json node = json::object();
        node["name"] = go.name();
        node["active"] = go.activeSelf();
        node["tag"] = go.tag();
        node["layer"] = go.layer();
        auto components = go.components();
        // Relies on the transform being the first component. It goes under "transform" and the
        // loop starts at 1, since the loader refuses transform types in "components".
        node["transform"] = WriteComponent(*components[0]);
        json list = json::array();
        for (std::size_t i = 1; i < components.size(); ++i) {
            list.push_back(WriteComponent(*components[i]));
        }
        node["components"] = std::move(list);
        json children = json::array();
        for (Transform* child : go.transform().children()) {
            children.push_back(Write(child->gameObject()));
        }
        node["children"] = std::move(children);
        return node;
    }

  private:
    // Components share their object's path, as a reference names just the object and the field's
    // target picks the component on reading. For a handle under a door under the root "Gate", the
    // path is "Door/Handle" in a prefab and "Gate/Door/Handle" in a scene.
    void Index(const GameObject& go, const std::string& path) {
        paths_.emplace(go.id(), path);
        for (const auto& c : go.components()) {
            paths_.emplace(c->id(), path);
        }
        for (Transform* child : go.transform().children()) {
            const std::string& childName = child->gameObject().name();
            Index(child->gameObject(), path.empty() ? childName : path + "/" + childName);
        }
    }

    json WriteComponent(Component& c) const {
        const auto* entry = ComponentRegistry::FindByType(typeid(c));
        if (entry == nullptr) {
            throw NotSupportedException("Cannot write a component of type '" + c.TypeName() +
                                        "': the type is not registered with ComponentRegistry.");
        }
        auto pathOf = [this](ObjectId id, std::string& path) {
            auto it = paths_.find(id);
            // False marks an object outside the indexed roots, which makes the field writer throw,
            // so no reference is written that the file can't resolve.
            if (it == paths_.end()) {
                return false;
            }
            path = it->second;
            return true;
        };
        return json{{"type", entry->name}, {"fields", JsonFieldWriter::Write(c, pathOf)}};
    }

    std::unordered_map<ObjectId, std::string> paths_;
};

// The result refers into `document`, which must outlive it.
const json& SceneRoots(const json& document, const ContentLocation& where) {
    RequireMembers(document, {"roots"}, where, "a scene file");
    auto roots = document.find("roots");
    if (roots == document.end() || !roots->is_array()) {
        throw ContentError(where, "a scene file needs \"roots\": a list of objects");
    }
    return *roots;
}

}  // namespace

GameObject& LoadPrefab(const json& document, const std::string& source, AssetSource& assets) {
    TreeBuilder builder(source, assets, true);
    return *builder.Build({&document}, false).front();
}

GameObject& LoadPrefabBytes(std::span<const std::byte> bytes, const std::string& source,
                            AssetSource& assets) {
    // The parsed document is a temporary that lives until the end of this full expression, so it
    // outlasts the builder that points into it.
    return LoadPrefab(ParseContentJson(bytes, ContentLocation{source, {}, {}, {}}), source, assets);
}

std::vector<GameObject*> LoadSceneObjects(const json& document, const std::string& source,
                                          AssetSource& assets) {
    const json& roots = SceneRoots(document, ContentLocation{source, {}, {}, {}});
    std::vector<const json*> nodes;
    for (const json& node : roots) {
        nodes.push_back(&node);
    }
    // Opened before the builder and closed after it, so the scope covers creating the objects,
    // filling their fields and, on an error, destroying them.
    Engine::ActivationScope hold(Engine::Current());
    TreeBuilder builder(source, assets, false);
    return builder.Build(nodes, true);
}

json WritePrefab(const GameObject& root) {
    // The cast only satisfies the vector's element type: TreeWriter takes each object by const
    // reference.
    std::vector<GameObject*> roots{const_cast<GameObject*>(&root)};
    return TreeWriter(roots, false).Write(root);
}

json WriteScene(const std::vector<GameObject*>& roots) {
    TreeWriter writer(roots, true);
    json list = json::array();
    for (GameObject* root : roots) {
        list.push_back(writer.Write(*root));
    }
    return json{{"roots", std::move(list)}};
}

}  // namespace engine
