#pragma once
// Base of everything that lives in the engine's world (game objects and components) and the
// handles that refer to them across frames.
//
// Every object gets an id (slot index + generation) when it is made. `Ref<T>` keeps that id and
// answers "alive?": it turns empty as soon as the object is destroyed, so a kept reference never
// dangles. Main thread only.

#include "engine/core/exceptions.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;  // 0 means "none"
    std::uint32_t generation = 0;

    constexpr bool IsNone() const { return index == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr std::uint64_t Packed() const {
        return (static_cast<std::uint64_t>(generation) << 32) | index;
    }
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    // The simple class name of the concrete type, such as "GameObject" or "Rigidbody2D".
    std::string TypeName() const;

    // Resolves an id to the live object, or nullptr once it is gone.
    static Object* Find(ObjectId id);

  private:
    ObjectId id_;
};

// The simple (namespace-free) name of a type, as the engine reports it in logs and lookups.
std::string SimpleTypeName(const std::type_info& type);
// The fully qualified name of a type ("MyGame::GameState").
std::string QualifiedTypeName(const std::type_info& type);
template <class T>
std::string TypeNameOf() {
    return SimpleTypeName(typeid(T));
}

// A handle to an object of type T. Empty by default; empty again once the object is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: reads like a pointer
    Ref(T* object) : id_(object != nullptr ? object->id() : ObjectId{}) {}  // NOLINT
    Ref(T& object) : id_(object.id()) {}                                    // NOLINT
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : id_(other.id()) {}  // NOLINT

    // The object, or nullptr once it has been destroyed.
    T* Get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs an engine object type");
        return static_cast<T*>(Object::Find(id_));
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsValid() const { return Get() != nullptr; }

    // Throws NullReferenceException when the object is gone.
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    ObjectId id() const { return id_; }
    void Reset() { id_ = {}; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(const T* p) const { return Get() == p; }

  private:
    T& Checked() const {
        T* p = Get();
        if (p == nullptr) {
            throw NullReferenceException("The object of type '" + TypeNameOf<T>() +
                                         "' has been destroyed or was never set.");
        }
        return *p;
    }
    ObjectId id_;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    std::size_t operator()(const engine::ObjectId& id) const noexcept {
        return std::hash<std::uint64_t>{}(id.Packed());
    }
};
