#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace engine {
namespace {

// Slot table behind the ids. Slot 0 is never used so that a zero id means "none"; a freed slot's
// generation moves on, so an old id can never resolve to a newer object in the same slot.
struct Registry {
    struct Slot {
        std::uint32_t generation = 1;
        Object* object = nullptr;
    };
    std::vector<Slot> slots{Slot{}};
    std::vector<std::uint32_t> freeSlots;

    ObjectId Add(Object* object) {
        std::uint32_t index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.push_back(Slot{});
        }
        slots[index].object = object;
        return {index, slots[index].generation};
    }

    void Remove(ObjectId id) {
        Slot& slot = slots[id.index];
        slot.object = nullptr;
        ++slot.generation;
        freeSlots.push_back(id.index);
    }

    Object* Find(ObjectId id) const {
        if (id.index == 0 || id.index >= slots.size()) {
            return nullptr;
        }
        const Slot& slot = slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() : id_(TheRegistry().Add(this)) {}

Object::~Object() {
    TheRegistry().Remove(id_);
}

Object* Object::Find(ObjectId id) {
    return TheRegistry().Find(id);
}

std::string Object::TypeName() const {
    return SimpleTypeName(typeid(*this));
}

std::string QualifiedTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string SimpleTypeName(const std::type_info& type) {
    std::string full = QualifiedTypeName(type);
    // Drop namespaces but keep template arguments whole: "a::B<c::D>" -> "B<c::D>".
    std::size_t depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        char ch = full[i];
        if (ch == '<') {
            ++depth;
        } else if (ch == '>') {
            --depth;
        } else if (depth == 0 && ch == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

}  // namespace engine
