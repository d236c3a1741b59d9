#pragma once
// Component types by name: how loaders make a component named in a file and how Instantiate makes
// an empty component of the same type as the one it copies.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Component;

class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    struct Entry {
        std::string name;
        std::type_index type;
        Factory factory;
    };

    // Registers T under `name` (its simple class name by default). A name already taken by
    // another type raises DuplicateKeyException.
    template <class T>
    static void Register(std::string name = {});
    template <class T>
    static void EnsureRegistered();

    static const Entry* FindByName(std::string_view name);
    static const Entry* FindByType(std::type_index type);

  private:
    static void Add(std::string name, std::type_index type, Factory factory);
    static std::string DefaultName(const std::type_info& type);
};

template <class T>
void ComponentRegistry::Register(std::string name) {
    Add(name.empty() ? DefaultName(typeid(T)) : std::move(name), typeid(T),
        [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
}

template <class T>
void ComponentRegistry::EnsureRegistered() {
    static const bool once = [] {
        if (FindByType(typeid(T)) == nullptr) {
            Register<T>();
        }
        return true;
    }();
    (void)once;
}

}  // namespace engine
