/*
 * Replaces prefab instances in a parsed JSON document with full copies of their prefabs' trees,
 * editing the document in place. ExpandPrefabInstances starts an Expander, which walks objects
 * from the top down and carries the path of names leading to each. At an instance it copies the
 * prefab, has a second Expander expand that copy on its own terms, rebases the references in it,
 * and only then lays the instance's own members on top. That order decides which references are
 * rewritten. The chain of prefabs being expanded is handed from one Expander to the next and is
 * what stops loops.
 */
#include "tools/bundler/prefab_instances.h"

#include "engine/assets/content_error.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace vantle::bundler {
namespace {

using nlohmann::json;

// Deeper chains of prefabs inside prefabs are taken for a loop.
constexpr int kMaxInstanceDepth = 16;

// An empty side adds no slash, so a reference to the prefab's root, "", under base "Nest2" becomes
// "Nest2" itself.
std::string JoinPath(const std::string& base, const std::string& rest) {
    if (base.empty()) {
        return rest;
    }
    return rest.empty() ? base : base + "/" + rest;
}

// Rewrites every {"ref": path} under `node` to start at `base`.
void Rebase(json& node, const std::string& base) {
    if (node.is_object()) {
        // Only an object whose sole member is a string "ref" counts as a reference; with further
        // members it is ordinary data and is searched like the rest. Under base "Nest2", {"ref":
        // "Eye"} becomes {"ref": "Nest2/Eye"}.
        if (node.size() == 1 && node.contains("ref") && node["ref"].is_string()) {
            node["ref"] = JoinPath(base, node["ref"].get<std::string>());
            return;
        }
        for (auto& [key, value] : node.items()) {
            Rebase(value, base);
        }
    } else if (node.is_array()) {
        for (json& item : node) {
            Rebase(item, base);
        }
    }
}

// Rebases the references in the components of `object` and of every object under it.
void RebaseTree(json& object, const std::string& base) {
    if (object.contains("components")) {
        Rebase(object["components"], base);
    }
    if (object.contains("transform")) {
        Rebase(object["transform"], base);
    }
    if (object.contains("children") && object["children"].is_array()) {
        for (json& child : object["children"]) {
            RebaseTree(child, base);
        }
    }
}

void MergeFields(json& into, const json& over, const engine::ContentLocation& where,
                 const std::string& what) {
    // An override may leave its type out, but one that is given has to equal the prefab's.
    if (over.contains("type") && into.value("type", json()) != over["type"]) {
        throw engine::ContentError(
            where, fmt::format("{} type '{}' is not the prefab's", what, over["type"].dump()));
    }
    if (!over.contains("fields")) {
        return;
    }
    if (!over["fields"].is_object()) {
        throw engine::ContentError(where, what + " fields must be an object");
    }
    for (const auto& [name, value] : over["fields"].items()) {
        // A value is replaced whole, never merged: overriding localPosition swaps the entire
        // array. A field the prefab does not set is added.
        into["fields"][name] = value;
    }
}

class Expander {
  public:
    Expander(const std::string& source, const PrefabSource& prefabs)
        : source_(source), prefabs_(prefabs) {}

    // `path`: the object's path of names in the file ("" for a prefab's root).
    void Object(json& object, const std::string& path, int depth) {
        if (!object.is_object()) {
            return;  // the file's own checks report the shape
        }
        if (object.contains("prefab")) {
            // Afterwards `object` is the expanded copy, with no "prefab" member. The loop below
            // then meets the prefab's children, already expanded, and those the instance added,
            // whose own instances are expanded only there.
            Instance(object, path, depth);
        }
        if (object.contains("children") && object["children"].is_array()) {
            for (json& child : object["children"]) {
                // The name is resolved before the child is expanded, because the expansion needs
                // the full path to rebase references. `depth` stays the same: it counts prefabs
                // inside prefabs, not levels of children.
                Object(child, JoinPath(path, NameOf(child)), depth);
            }
        }
    }

    // The name an object will have: its own, or for an instance without one its prefab's.
    std::string NameOf(const json& object) const {
        if (!object.is_object()) {
            return {};
        }
        if (object.contains("name") || !object.contains("prefab") ||
            !object["prefab"].is_string()) {
            return object.value("name", std::string());
        }
        const json* prefab = prefabs_(object["prefab"].get<std::string>());
        return prefab != nullptr && prefab->is_object() ? prefab->value("name", std::string())
                                                        : std::string();
    }

    // Puts the document's own path in the chain, so a prefab that instances itself is caught at
    // the first such instance. A scene has no path and adds nothing.
    void Enter(const std::string& prefabPath) {
        if (!prefabPath.empty()) {
            chain_.push_back(prefabPath);
        }
    }

  private:
    engine::ContentLocation Where(const std::string& path) const {
        return {source_, path.empty() ? "(root)" : path, {}, {}};
    }

    void Instance(json& object, const std::string& path, int depth) {
        auto where = Where(path);
        if (!object["prefab"].is_string()) {
            throw engine::ContentError(where, "\"prefab\" must be the asset path of a prefab");
        }
        // The whole object is replaced by the copy at the end, so a member not handled below would
        // be lost silently; it is an error instead.
        for (const auto& [key, value] : object.items()) {
            if (key != "prefab" && key != "name" && key != "active" && key != "tag" &&
                key != "layer" && key != "transform" && key != "components" && key != "children") {
                throw engine::ContentError(
                    where, fmt::format("unknown member '{}' of a prefab instance", key));
            }
        }
        std::string prefabPath = object["prefab"].get<std::string>();
        // The chain catches a repeated path at once. The depth, 0 for instances written in the
        // document itself, ends a run of nested prefabs at 16 even when no path repeats.
        if (depth >= kMaxInstanceDepth ||
            std::find(chain_.begin(), chain_.end(), prefabPath) != chain_.end()) {
            throw engine::ContentError(
                where, fmt::format("prefab '{}' holds an instance of itself", prefabPath));
        }
        const json* prefab = prefabs_(prefabPath);
        if (prefab == nullptr || !prefab->is_object()) {
            throw engine::ContentError(where,
                                       fmt::format("no prefab '{}' in the content", prefabPath));
        }
        // The source's document is const and may serve further instances, so the edits go to a
        // copy.
        json copy = *prefab;
        // The prefab's own instances first, each at its place in the prefab.
        chain_.push_back(prefabPath);
        Expander inner(fmt::format("{} (in prefab '{}')", source_, prefabPath), prefabs_);
        // The inner walk knows this prefab and all those around it. The pop below lets siblings
        // and added children use the same prefab again without being taken for a loop.
        inner.chain_ = chain_;
        inner.Object(copy, "", depth + 1);
        chain_.pop_back();
        // Has to come after the inner expansion and before the overrides. A reference "Hand" from
        // a prefab nested at "Arm" is "Arm/Hand" by now and becomes "Nest2/Arm/Hand"; references
        // in the instance's own overrides and children stay as written.
        RebaseTree(copy, path);

        for (const char* member : {"name", "active", "tag", "layer"}) {
            if (object.contains(member)) {
                copy[member] = object[member];
            }
        }
        if (object.contains("transform")) {
            MergeFields(copy["transform"], object["transform"], where, "transform");
        }
        if (object.contains("components")) {
            for (const json& over : object["components"]) {
                ComponentOverride(copy, over, where);
            }
        }
        if (object.contains("children")) {
            for (const json& child : object["children"]) {
                copy["children"].push_back(child);
            }
        }
        object = std::move(copy);
    }

    // Looks only at the components of the copy's root, so components of objects further down
    // cannot be overridden from here.
    void ComponentOverride(json& copy, const json& over, const engine::ContentLocation& where) {
        if (!over.is_object() || !over.contains("type") || !over["type"].is_string()) {
            throw engine::ContentError(where, "a component override names its \"type\"");
        }
        std::string type = over["type"].get<std::string>();
        if (copy.contains("components")) {
            for (json& component : copy["components"]) {
                if (component.value("type", std::string()) == type) {
                    MergeFields(component, over, where, "component");
                    return;
                }
            }
        }
        throw engine::ContentError({where.source, where.object, type, {}},
                                   "the prefab has no component of this type to override");
    }

    std::string source_;
    // Held by reference: the caller's function has to outlive the Expander.
    const PrefabSource& prefabs_;
    std::vector<std::string> chain_;
};

}  // namespace

void ExpandPrefabInstances(json& document, const std::string& assetPath, const std::string& source,
                           const PrefabSource& prefabs) {
    Expander expander(source, prefabs);
    expander.Enter(assetPath);
    bool isScene = assetPath.empty();
    if (!isScene) {
        expander.Object(document, "", 0);
        return;
    }
    if (document.is_object() && document.contains("roots") && document["roots"].is_array()) {
        for (json& root : document["roots"]) {
            // A scene root's name begins the paths below it, whereas a prefab's root has the empty
            // path.
            expander.Object(root, expander.NameOf(root), 0);
        }
    }
}

}  // namespace vantle::bundler
