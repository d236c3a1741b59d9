// Instantiate: clones an object tree. The copy is built inert (in the template scene) so no
// lifecycle step sees a half-made tree, its declared fields are copied with references into the
// original tree remapped to the copy, and only then is it placed in the live scene, where its
// Awake and OnEnable steps run.
#include "engine/core/engine.h"

#include <unordered_map>
#include <variant>

namespace engine {
namespace {

using FieldValue = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string, Vec2,
                                Vec3, Color, ObjectId, std::size_t, std::shared_ptr<Asset>>;

// Sees a component's fields as one flat stream of values, in visit order, each handed to
// `Derived::VisitValue(name, value)`: enums as their integer, references as ids, assets as their
// pointer, a list as its element count (the count the hook leaves is the count used); records add
// nothing to the stream.
template <class Derived>
class FlatFieldVisitor : public ValueFieldVisitor<Derived> {
  public:
    void VisitEnum(std::string_view name, std::int32_t& value,
                   const std::vector<std::string_view>&) final {
        Self().VisitValue(name, value);
    }
    void VisitRef(std::string_view name, ObjectId& id, const RefTarget&) final {
        Self().VisitValue(name, id);
    }
    void VisitAsset(std::string_view name, std::shared_ptr<Asset>& asset,
                    const std::type_info&) final {
        Self().VisitValue(name, asset);
    }
    std::size_t BeginList(std::string_view name, std::size_t currentSize) final {
        Self().VisitValue(name, currentSize);
        return currentSize;
    }
    void EndList() final {}
    void BeginRecord(std::string_view) final {}
    void EndRecord() final {}

  private:
    Derived& Self() { return static_cast<Derived&>(*this); }
};

class FieldRecorder final : public FlatFieldVisitor<FieldRecorder> {
  public:
    std::vector<FieldValue> values;

    template <class T>
    void VisitValue(std::string_view, T& value) {
        values.emplace_back(value);
    }
};

class FieldApplier final : public FlatFieldVisitor<FieldApplier> {
  public:
    FieldApplier(const std::vector<FieldValue>& values,
                 const std::unordered_map<ObjectId, ObjectId>& remap)
        : values_(values), remap_(remap) {}

    template <class T>
    void VisitValue(std::string_view, T& out) {
        if (next_ >= values_.size()) {
            throw InvalidOperationException(
                "A component declared different fields on its copy than on its original; "
                "VisitFields must visit the same fields every time.");
        }
        const T* v = std::get_if<T>(&values_[next_++]);
        if (v == nullptr) {
            throw InvalidOperationException(
                "A component's fields changed kind between original and copy; VisitFields must "
                "visit the same fields every time.");
        }
        out = *v;
    }
    void VisitValue(std::string_view name, ObjectId& id) {
        VisitValue<ObjectId>(name, id);
        if (auto it = remap_.find(id); it != remap_.end()) {
            id = it->second;
        }
    }

  private:
    const std::vector<FieldValue>& values_;
    const std::unordered_map<ObjectId, ObjectId>& remap_;
    std::size_t next_ = 0;
};

std::unique_ptr<Component> MakeEmptyLike(const Component& original) {
    const auto* entry = ComponentRegistry::FindByType(typeid(original));
    if (entry == nullptr) {
        throw NotSupportedException("Cannot copy a component of type '" + original.TypeName() +
                                    "': the type is not registered with ComponentRegistry.");
    }
    return entry->factory();
}

struct CloneJob {
    std::unordered_map<ObjectId, ObjectId> remap;
    std::vector<std::pair<Component*, Component*>> pairs;  // original, copy
};

GameObject& CloneStructure(Engine& engine, const GameObject& original, Transform* copyParent,
                           CloneJob& job) {
    GameObject& copy = engine.CreateObject(original.name(), true);
    if (copyParent != nullptr) {
        copy.transform().SetParent(copyParent, false);
    }
    copy.SetTag(original.tag());
    copy.SetLayer(original.layer());
    copy.SetActive(original.activeSelf());
    job.remap.emplace(original.id(), copy.id());

    auto comps = original.components();
    const Component& originalTransform = *comps[0];
    if (typeid(originalTransform) != typeid(Transform)) {
        copy.AddComponentInstance(MakeEmptyLike(*comps[0]));
    }
    for (std::size_t i = 0; i < comps.size(); ++i) {
        Component* source = comps[i].get();
        Component* target =
            i == 0 ? &copy.transform() : &copy.AddComponentInstance(MakeEmptyLike(*source));
        job.remap.emplace(source->id(), target->id());
        job.pairs.emplace_back(source, target);
    }
    for (Transform* child : original.transform().children()) {
        CloneStructure(engine, child->gameObject(), &copy.transform(), job);
    }
    return copy;
}

}  // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    Engine& engine = Engine::Current();
    if (parent != nullptr && parent->gameObject().IsTemplate()) {
        throw InvalidOperationException("Instantiate cannot place a copy under a template.");
    }
    CloneJob job;
    GameObject& copy = CloneStructure(engine, original, nullptr, job);
    for (auto& [source, target] : job.pairs) {
        FieldRecorder recorder;
        source->VisitFields(recorder);
        FieldApplier applier(recorder.values, job.remap);
        target->VisitFields(applier);
    }
    copy.SetName(original.name() + "(Clone)");

    Transform& t = copy.transform();
    if (parent == nullptr || worldPositionStays) {
        // The copy keeps the original's pose in the world.
        t.SetPosition(original.transform().position());
        t.SetRotationZ(original.transform().rotationZ());
        t.SetLocalScale(original.transform().lossyScale());
    }
    // Going live runs the copy's lifecycle steps, so the pose is settled first.
    if (parent != nullptr) {
        t.SetParent(parent, worldPositionStays);
    } else {
        copy.MoveToScene(engine.activeScene());
    }
    return copy;
}

GameObject& Instantiate(const GameObject& original, Vec3 position, float rotationZ,
                        Transform* parent) {
    Engine& engine = Engine::Current();
    // Settle the pose before the copy goes live, so its Awake sees where it stands.
    Engine::ActivationScope hold(engine);
    GameObject& copy = Instantiate(original, parent, false);
    copy.transform().SetPosition(position);
    copy.transform().SetRotationZ(rotationZ);
    return copy;
}

namespace detail {
Component& MatchingComponent(const GameObject& original, const Component& component,
                             GameObject& clone) {
    std::vector<std::size_t> path;
    for (const Transform* t = &component.transform(); t != &original.transform(); t = t->parent()) {
        if (t == nullptr) {
            throw ArgumentException("The component is not part of the object being copied.");
        }
        path.push_back(t->GetSiblingIndex());
    }
    const GameObject* src = &component.gameObject();
    GameObject* dst = &clone;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        dst = &dst->transform().GetChild(*it).gameObject();
    }
    auto srcComps = src->components();
    for (std::size_t i = 0; i < srcComps.size(); ++i) {
        if (srcComps[i].get() == &component) {
            return *dst->components()[i];
        }
    }
    throw ArgumentException("The component is not part of the object being copied.");
}
}  // namespace detail

}  // namespace engine
