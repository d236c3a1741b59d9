#pragma once
// Serialised fields. A component declares its fields once, in `VisitFields`, and every consumer
// (cloning in Instantiate, loading from prefab and scene files, validation) walks them through a
// FieldVisitor. Only declared fields survive a clone, as in any serialising engine.

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class GameObject;

// What an object reference field points at: a game object, or a component of a given type found
// on a game object.
struct RefTarget {
    const std::type_info* type = nullptr;  // GameObject or the component type
    Object* (*fromGameObject)(GameObject&) = nullptr;
};

class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;

    virtual void Visit(std::string_view name, bool& value) = 0;
    virtual void Visit(std::string_view name, std::int32_t& value) = 0;
    virtual void Visit(std::string_view name, std::int64_t& value) = 0;
    virtual void Visit(std::string_view name, float& value) = 0;
    virtual void Visit(std::string_view name, double& value) = 0;
    virtual void Visit(std::string_view name, std::string& value) = 0;
    virtual void Visit(std::string_view name, Vec2& value) = 0;
    virtual void Visit(std::string_view name, Vec3& value) = 0;
    virtual void Visit(std::string_view name, Color& value) = 0;
    // An enumeration, seen as its integer value; `names` lists the enumerators in value order
    // from 0 (may be empty).
    virtual void VisitEnum(std::string_view name, std::int32_t& value,
                           const std::vector<std::string_view>& names) = 0;
    // A reference to an object of the same tree or of the scene.
    virtual void VisitRef(std::string_view name, ObjectId& id, const RefTarget& target) = 0;
    // A shared asset; `type` is the asset class the field holds (files name it by asset path).
    virtual void VisitAsset(std::string_view name, std::shared_ptr<Asset>& asset,
                            const std::type_info& type) = 0;
    // A list: returns the element count to use; the caller resizes, visits each element under an
    // empty name, then calls EndList.
    virtual std::size_t BeginList(std::string_view name, std::size_t currentSize) = 0;
    virtual void EndList() = 0;
    // A nested plain record (struct of fields).
    virtual void BeginRecord(std::string_view name) = 0;
    virtual void EndRecord() = 0;
};

// For visitors that look for some kinds of field only (one reference by name, the assets): every
// kind they do not override is passed over, lists keep their size and records are walked into.
// Readers and writers of whole records derive from FieldVisitor itself, so that a kind they
// forget fails to compile instead of being silently skipped.
class IgnoringFieldVisitor : public FieldVisitor {
  public:
    void Visit(std::string_view, bool&) override {}
    void Visit(std::string_view, std::int32_t&) override {}
    void Visit(std::string_view, std::int64_t&) override {}
    void Visit(std::string_view, float&) override {}
    void Visit(std::string_view, double&) override {}
    void Visit(std::string_view, std::string&) override {}
    void Visit(std::string_view, Vec2&) override {}
    void Visit(std::string_view, Vec3&) override {}
    void Visit(std::string_view, Color&) override {}
    void VisitEnum(std::string_view, std::int32_t&, const std::vector<std::string_view>&) override {
    }
    void VisitRef(std::string_view, ObjectId&, const RefTarget&) override {}
    void VisitAsset(std::string_view, std::shared_ptr<Asset>&, const std::type_info&) override {}
    std::size_t BeginList(std::string_view, std::size_t currentSize) override {
        return currentSize;
    }
    void EndList() override {}
    void BeginRecord(std::string_view) override {}
    void EndRecord() override {}
};

// Hands the nine plain kinds (bool to Color) to one member of `Derived`, `VisitValue(name,
// value)`: a template, with overloads for the kinds it treats apart. The other kinds stay for
// `Derived` to write.
template <class Derived>
class ValueFieldVisitor : public FieldVisitor {
  public:
    void Visit(std::string_view name, bool& value) final { Self().VisitValue(name, value); }
    void Visit(std::string_view name, std::int32_t& value) final { Self().VisitValue(name, value); }
    void Visit(std::string_view name, std::int64_t& value) final { Self().VisitValue(name, value); }
    void Visit(std::string_view name, float& value) final { Self().VisitValue(name, value); }
    void Visit(std::string_view name, double& value) final { Self().VisitValue(name, value); }
    void Visit(std::string_view name, std::string& value) final { Self().VisitValue(name, value); }
    void Visit(std::string_view name, Vec2& value) final { Self().VisitValue(name, value); }
    void Visit(std::string_view name, Vec3& value) final { Self().VisitValue(name, value); }
    void Visit(std::string_view name, Color& value) final { Self().VisitValue(name, value); }

  private:
    Derived& Self() { return static_cast<Derived&>(*this); }
};

// Enum names for the loaders; specialise for enums that files name by text.
template <class E>
struct EnumNames {
    static std::vector<std::string_view> Get() { return {}; }
};

// How a reference field finds its target on a game object: the object itself, or its first
// component of type T. Defined here so that any file declaring fields can use it.
Object* GameObjectAsObject(GameObject& go);
Object* FindComponentOn(GameObject& go, bool (*matches)(const Object&));
template <class T>
bool IsObjectOfType(const Object& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}
template <class T>
Object* RefFromGameObject(GameObject& go) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return GameObjectAsObject(go);
    } else {
        return FindComponentOn(go, &IsObjectOfType<T>);
    }
}

template <class T>
void Field(FieldVisitor& v, std::string_view name, T& value);

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) {
    t.VisitFields(v);
};
template <class T>
struct IsAssetPtr : std::false_type {};
template <class T>
struct IsAssetPtr<std::shared_ptr<T>> : std::bool_constant<std::is_base_of_v<Asset, T>> {
    using Target = T;
};
}  // namespace detail

// Visits one field of any supported kind: scalars, texts, vectors, colours, enums, Ref<T>, nested
// records with a VisitFields(FieldVisitor&) member, std::shared_ptr<T> of an Asset type, and
// std::vector of any of these.
template <class T>
void Field(FieldVisitor& v, std::string_view name, T& value) {
    if constexpr (std::is_enum_v<T>) {
        auto raw = static_cast<std::int32_t>(value);
        v.VisitEnum(name, raw, EnumNames<T>::Get());
        value = static_cast<T>(raw);
    } else if constexpr (detail::IsRef<T>::value) {
        using Target = typename detail::IsRef<T>::Target;
        ObjectId id = value.id();
        v.VisitRef(name, id, RefTarget{&typeid(Target), &RefFromGameObject<Target>});
        value = Ref<Target>(static_cast<Target*>(Object::Find(id)));
    } else if constexpr (detail::IsAssetPtr<T>::value) {
        using Target = typename detail::IsAssetPtr<T>::Target;
        std::shared_ptr<Asset> asset = value;
        v.VisitAsset(name, asset, typeid(Target));
        value = std::dynamic_pointer_cast<Target>(asset);
    } else if constexpr (detail::IsVector<T>::value) {
        std::size_t n = v.BeginList(name, value.size());
        value.resize(n);
        if constexpr (std::is_same_v<typename T::value_type, bool>) {
            // std::vector<bool> hands out proxies, not bool&.
            for (std::size_t i = 0; i < n; ++i) {
                bool element = value[i];
                v.Visit(std::string_view{}, element);
                value[i] = element;
            }
        } else {
            for (auto& element : value) {
                Field(v, std::string_view{}, element);
            }
        }
        v.EndList();
    } else if constexpr (detail::HasFields<T>) {
        v.BeginRecord(name);
        value.VisitFields(v);
        v.EndRecord();
    } else {
        v.Visit(name, value);
    }
}

}  // namespace engine
