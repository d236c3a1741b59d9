#pragma once
// A tiny bridge to the phone's own classes: look a class up by name, read its static fields, call
// its static methods, and call methods on the objects they hand back.
//
//   android::ClassRef context("android.content.Context");
//   auto service = context.GetStatic<std::string>("VIBRATOR_SERVICE");
//   auto activity =
//   android::ClassRef(android::kActivityClass).GetStatic<android::ObjectRef>("currentActivity");
//   auto vibrator = activity.Call<android::ObjectRef>("getSystemService", service);
//   vibrator.Call("vibrate", android::LongArray{0, 15}, -1);
//
// Values: int (std::int32_t), long (std::int64_t), String, long[] and objects (null included).
// Unknown classes, fields and methods raise the typed errors of bridge_errors.h. Main thread only.
// On the desktop the classes are stand-ins (desktop_runtime.h).

#include "android/bridge_errors.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace android {

class Instance;
class ObjectRef;

using LongArray = std::vector<std::int64_t>;
// monostate: null (no object, or a method that returns nothing).
using Value =
    std::variant<std::monostate, std::int32_t, std::int64_t, std::string, LongArray, ObjectRef>;

// A reference to an object of the phone; empty = null. Copies share the object.
class ObjectRef {
  public:
    ObjectRef() = default;
    explicit ObjectRef(std::shared_ptr<Instance> instance) : instance_(std::move(instance)) {}

    bool isNull() const { return instance_ == nullptr; }
    explicit operator bool() const { return !isNull(); }
    const std::string& className() const;  // NullObjectError when null

    // NullObjectError when null; NoSuchMethodError when the class has no such method for these
    // argument types.
    Value CallMethod(std::string_view method, const std::vector<Value>& args) const;
    template <class R = void, class... A>
    R Call(std::string_view method, A&&... args) const;

    bool operator==(const ObjectRef& other) const { return instance_ == other.instance_; }

  private:
    std::shared_ptr<Instance> instance_;
};

// The type name the phone would print: "int", "long", "String", "long[]", the class, or "null".
std::string TypeName(const Value& value);

// Reads a value as T (void: ignores it). ClassCastError naming `what` when it holds another type;
// null reads as an empty ObjectRef.
template <class T>
T As(const Value& value, std::string_view what);

// A phone object. Desktop stand-ins implement it; so would a phone's native bridge.
class Instance {
  public:
    virtual ~Instance() = default;
    virtual const std::string& className() const = 0;
    virtual Value Call(std::string_view method, const std::vector<Value>& args) = 0;
};

// A phone class as a runtime serves it.
class ClassDefinition {
  public:
    virtual ~ClassDefinition() = default;
    virtual const std::string& name() const = 0;
    virtual Value GetStatic(std::string_view field) const = 0;  // NoSuchFieldError
    virtual Value CallStatic(std::string_view method, const std::vector<Value>& args) = 0;
};

class Runtime {
  public:
    virtual ~Runtime() = default;
    // Null when the class does not exist.
    virtual std::shared_ptr<ClassDefinition> FindClass(std::string_view name) = 0;
};

// The runtime of this build: on the desktop the current engine's DesktopRuntime.
Runtime& CurrentRuntime();

class ClassRef {
  public:
    explicit ClassRef(std::string_view name);  // ClassNotFoundError

    const std::string& name() const { return definition_->name(); }
    Value GetStaticField(std::string_view field) const { return definition_->GetStatic(field); }
    template <class T>
    T GetStatic(std::string_view field) const;
    Value CallStaticMethod(std::string_view method, const std::vector<Value>& args) const {
        return definition_->CallStatic(method, args);
    }
    template <class R = void, class... A>
    R CallStatic(std::string_view method, A&&... args) const;

  private:
    std::shared_ptr<ClassDefinition> definition_;
};

// "Class.method(int, long[])": for error messages.
std::string Signature(std::string_view owner, std::string_view method,
                      const std::vector<Value>& args);

namespace detail {
[[noreturn]] void ThrowCast(const Value& value, std::string_view expected, std::string_view what);
}

template <class T>
T As(const Value& value, std::string_view what) {
    if constexpr (std::is_void_v<T>) {
        (void)value;
        (void)what;
    } else if constexpr (std::is_same_v<T, ObjectRef>) {
        if (std::holds_alternative<std::monostate>(value)) {
            return ObjectRef();
        }
        if (const auto* object = std::get_if<ObjectRef>(&value)) {
            return *object;
        }
        detail::ThrowCast(value, "an object", what);
    } else {
        if (const auto* held = std::get_if<T>(&value)) {
            return *held;
        }
        detail::ThrowCast(value, TypeName(Value(T{})), what);
    }
}

template <class R, class... A>
R ObjectRef::Call(std::string_view method, A&&... args) const {
    std::vector<Value> values{Value(std::forward<A>(args))...};
    return As<R>(CallMethod(method, values), method);
}

template <class T>
T ClassRef::GetStatic(std::string_view field) const {
    return As<T>(GetStaticField(field), field);
}

template <class R, class... A>
R ClassRef::CallStatic(std::string_view method, A&&... args) const {
    std::vector<Value> values{Value(std::forward<A>(args))...};
    return As<R>(CallStaticMethod(method, values), method);
}

}  // namespace android
