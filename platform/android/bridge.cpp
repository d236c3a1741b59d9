/*
 * Forwards calls on phone objects to the instance behind an ObjectRef and turns misuse into the
 * bridge's typed errors. A ClassRef looks its class up once, in the constructor, and its later
 * reads and static calls go through that definition. TypeName supplies the type words for both
 * Signature and ThrowCast, so the messages describe values alike.
 */
#include "android/bridge.h"

#include <fmt/format.h>

namespace android {

const std::string& ObjectRef::className() const {
    if (!instance_) {
        throw NullObjectError("android: className() of a null object");
    }
    return instance_->className();
}

Value ObjectRef::CallMethod(std::string_view method, const std::vector<Value>& args) const {
    if (!instance_) {
        throw NullObjectError(
            fmt::format("android: {} called on a null object", Signature("null", method, args)));
    }
    return instance_->Call(method, args);
}

std::string TypeName(const Value& value) {
    struct Namer {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(std::int32_t) const { return "int"; }
        std::string operator()(std::int64_t) const { return "long"; }
        std::string operator()(const std::string&) const { return "String"; }
        std::string operator()(const LongArray&) const { return "long[]"; }
        // Tests the reference first, because className() throws on a null one and would replace
        // the error being built.
        std::string operator()(const ObjectRef& object) const {
            return object ? object.className() : "null";
        }
    };
    return std::visit(Namer{}, value);
}

std::string Signature(std::string_view owner, std::string_view method,
                      const std::vector<Value>& args) {
    std::string text = fmt::format("{}.{}(", owner, method);
    for (std::size_t i = 0; i < args.size(); ++i) {
        text += (i == 0 ? "" : ", ") + TypeName(args[i]);
    }
    return text + ")";
}

namespace detail {
void ThrowCast(const Value& value, std::string_view expected, std::string_view what) {
    throw ClassCastError(
        fmt::format("android: '{}' is {}, not {}", what, TypeName(value), expected));
}
}  // namespace detail

// Throwing here means a constructed ClassRef starts out with a definition, which the header's
// accessors dereference unchecked.
ClassRef::ClassRef(std::string_view name) : definition_(CurrentRuntime().FindClass(name)) {
    if (!definition_) {
        throw ClassNotFoundError(fmt::format("android: no class '{}'", name));
    }
}

}  // namespace android
