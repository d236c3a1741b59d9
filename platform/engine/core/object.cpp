/*
 * Registers each Object's address in one process-wide slot map for its lifetime, so that an id
 * resolves to the object or to null, and turns C++ type information into readable names.
 */
#include "engine/core/object.h"

#include "engine/core/slot_map.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

using Registry = SlotMap<Object*>;

// Built on first use, so an Object constructed during static initialisation finds it ready.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() {
    const Registry::Key key = TheRegistry().Insert(this);
    id_ = {key.index, key.generation};
}

Object::~Object() {
    TheRegistry().Remove({id_.index, id_.generation});
}

Object* Object::Find(ObjectId id) {
    Object* const* object = TheRegistry().Find({id.index, id.generation});
    return object != nullptr ? *object : nullptr;
}

std::string Object::TypeName() const {
    // Dereferencing a polymorphic object yields its dynamic type, though inside Object's own
    // constructor or destructor that is just Object.
    return SimpleTypeName(typeid(*this));
}

std::string QualifiedTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns malloc memory, hence std::free as the deleter.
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
            // Each separator outside angle brackets moves the start, so the last one wins:
            // "a::b::C" yields "C".
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

}  // namespace engine
