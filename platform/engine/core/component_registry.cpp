/*
 * Keeps one table of component types for the whole process, searchable by name or by type. Add
 * stores an entry in a deque and points both maps at it, so either key leads to the same factory.
 * Entries are not removed, so pointers handed out by the lookups stay valid.
 */
#include "engine/core/component_registry.h"

#include "engine/core/exceptions.h"
#include "engine/core/object.h"

#include <deque>
#include <unordered_map>

namespace engine {
namespace {

struct RegistryData {
    std::deque<ComponentRegistry::Entry> entries;  // stable addresses
    std::unordered_map<std::string, const ComponentRegistry::Entry*> byName;
    std::unordered_map<std::type_index, const ComponentRegistry::Entry*> byType;
};

RegistryData& Data() {
    // Built on first use, so a registration made during static initialisation elsewhere finds it
    // ready.
    static RegistryData data;
    return data;
}

}  // namespace

void ComponentRegistry::Add(std::string name, std::type_index type, Factory factory) {
    auto& d = Data();
    if (auto it = d.byName.find(name); it != d.byName.end()) {
        // Repeating the same pair of name and type does nothing.
        if (it->second->type == type) {
            return;
        }
        throw DuplicateKeyException("The component name '" + name +
                                    "' is already taken by another type.");
    }
    if (d.byType.contains(type)) {
        return;  // already known under another name
    }
    d.entries.push_back(Entry{std::move(name), type, std::move(factory)});
    const Entry* entry = &d.entries.back();
    // The name was moved into the entry, so the key must be copied from there.
    d.byName.emplace(entry->name, entry);
    d.byType.emplace(type, entry);
}

std::string ComponentRegistry::DefaultName(const std::type_info& type) {
    std::string simple = SimpleTypeName(type);
    auto& d = Data();
    auto it = d.byName.find(simple);
    // If another type holds the simple name, the qualified one is used, which spares Register the
    // duplicate error.
    if (it == d.byName.end() || it->second->type == std::type_index(type)) {
        return simple;
    }
    return QualifiedTypeName(type);
}

const ComponentRegistry::Entry* ComponentRegistry::FindByName(std::string_view name) {
    auto& d = Data();
    auto it = d.byName.find(std::string(name));
    return it == d.byName.end() ? nullptr : it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::FindByType(std::type_index type) {
    auto& d = Data();
    auto it = d.byType.find(type);
    return it == d.byType.end() ? nullptr : it->second;
}

}  // namespace engine
