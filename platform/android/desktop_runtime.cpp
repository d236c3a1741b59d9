/*
 * Serves three phone classes from a map filled in the constructor and plays their vibrations on
 * the desktop. Control runs from FindClass to a static field, from there to the activity object,
 * and through its getSystemService to the vibrator. Methods are matched by name and exact argument
 * types, and whatever matches nothing ends in NoSuchMethodError. The vibrator checks its
 * arguments, emits the trace event, then reaches the recorded list and the haptic device through a
 * weak pointer to state the runtime owns.
 */
#include "android/desktop_runtime.h"

#include "android/haptic_output.h"
#include "engine/core/trace.h"

#include <fmt/format.h>

#include <functional>

namespace android {

struct DesktopRuntime::Shared {
    std::vector<Vibration> vibrations;
    HapticOutput haptics;
};

namespace {

// Being noreturn lets callers that return a Value end with this call and no return statement.
[[noreturn]] void ThrowNoMethod(std::string_view owner, std::string_view method,
                                const std::vector<Value>& args) {
    throw NoSuchMethodError(fmt::format("android: no method {}", Signature(owner, method, args)));
}

// True when the arguments are exactly these types in this order, with no numeric conversion: an
// int does not pass for a long, so vibrate(int) is not found while vibrate(long) is.
template <class... T>
bool Takes(const std::vector<Value>& args) {
    if (args.size() != sizeof...(T)) {
        return false;
    }
    std::size_t i = 0;
    // The fold over && runs left to right and stops at the first mismatch, so i++ pairs each type
    // with its own argument. The size check above keeps the index in range.
    return (std::holds_alternative<T>(args[i++]) && ...);
}

// A class of fixed static fields and no static methods.
class StandInClass final : public ClassDefinition {
  public:
    using Field = std::function<Value()>;

    StandInClass(std::string name, std::map<std::string, Field, std::less<>> fields)
        : name_(std::move(name)), fields_(std::move(fields)) {}

    const std::string& name() const override { return name_; }
    Value GetStatic(std::string_view field) const override {
        auto it = fields_.find(field);
        if (it == fields_.end()) {
            throw NoSuchFieldError(fmt::format("android: no static field {}.{}", name_, field));
        }
        // The field is a function run on each read, so its value is produced at that moment rather
        // than stored as a Value.
        return it->second();
    }
    Value CallStatic(std::string_view method, const std::vector<Value>& args) override {
        ThrowNoMethod(name_, method, args);
    }

  private:
    std::string name_;
    std::map<std::string, Field, std::less<>> fields_;
};

// Outlives its runtime when a caller keeps it; it then still records into the trace but no
// longer reaches the runtime's list or haptic device.
class StandInVibrator final : public Instance {
  public:
    // Held weakly so that a caller who keeps the vibrator does not also keep the haptic device
    // open after the runtime is gone.
    explicit StandInVibrator(std::weak_ptr<DesktopRuntime::Shared> shared)
        : shared_(std::move(shared)) {}

    const std::string& className() const override { return name_; }

    Value Call(std::string_view method, const std::vector<Value>& args) override {
        if (method == "vibrate" && Takes<LongArray, std::int32_t>(args)) {
            Vibrate(std::get<LongArray>(args[0]), std::get<std::int32_t>(args[1]));
            return {};
        }
        if (method == "vibrate" && Takes<std::int64_t>(args)) {
            std::int64_t milliseconds = std::get<std::int64_t>(args[0]);
            if (milliseconds < 0) {
                throw IllegalArgumentError(fmt::format(
                    "android: {}.vibrate: the duration {} is negative", name_, milliseconds));
            }
            // Rewritten as a pattern with no initial wait, so 400 becomes {0, 400} played once and
            // both overloads share one path for recording and playing.
            Vibrate({0, milliseconds}, -1);
            return {};
        }
        ThrowNoMethod(name_, method, args);
    }

  private:
    void Vibrate(const LongArray& pattern, std::int32_t repeat) {
        // All checks come before the trace event, so a rejected call leaves neither an event nor a
        // recorded vibration.
        for (std::int64_t step : pattern) {
            if (step < 0) {
                throw IllegalArgumentError(
                    fmt::format("android: {}.vibrate: the pattern holds the negative duration {}",
                                name_, step));
            }
        }
        // -1 means no repeat and must skip the size comparison, where the cast would turn it into
        // a huge index. For {0, 15}, repeat may be -1, 0 or 1, while -2 and 2 throw; an empty
        // pattern accepts only -1.
        if (repeat < -1 || (repeat >= 0 && static_cast<std::size_t>(repeat) >= pattern.size())) {
            throw IllegalArgumentError(fmt::format(
                "android: {}.vibrate: repeat index {} is outside the pattern of {} steps", name_,
                repeat, pattern.size()));
        }
        engine::Trace::Emit("vibrate", {{"pattern", pattern}, {"repeat", repeat}});
        if (auto shared = shared_.lock()) {
            shared->vibrations.push_back({pattern, repeat});
            // The desktop plays a repeating pattern once: nothing here cancels a vibration.
            shared->haptics.Play(pattern);
        }
    }

    std::string name_ = kVibratorClass;
    std::weak_ptr<DesktopRuntime::Shared> shared_;
};

class StandInActivity final : public Instance {
  public:
    explicit StandInActivity(ObjectRef vibrator) : vibrator_(std::move(vibrator)) {}

    const std::string& className() const override { return name_; }

    Value Call(std::string_view method, const std::vector<Value>& args) override {
        if (method == "getSystemService" && Takes<std::string>(args)) {
            // As on the phone, a service the device does not offer is null.
            return std::get<std::string>(args[0]) == kVibratorService ? Value(vibrator_) : Value();
        }
        ThrowNoMethod(name_, method, args);
    }

  private:
    std::string name_ = kActivityClass;
    ObjectRef vibrator_;
};

}  // namespace

DesktopRuntime::DesktopRuntime(engine::Engine&) : shared_(std::make_shared<Shared>()) {
    ObjectRef vibrator(std::make_shared<StandInVibrator>(shared_));
    ObjectRef activity(std::make_shared<StandInActivity>(vibrator));
    // The lambda holds its own copy of the reference, so the class map keeps the activity alive,
    // and the activity keeps the vibrator. Each read hands out the same object, so two reads
    // compare equal.
    classes_.emplace(
        kActivityClass,
        std::make_shared<StandInClass>(kActivityClass,
                                       std::map<std::string, StandInClass::Field, std::less<>>{
                                           {"currentActivity", [activity] { return activity; }}}));
    classes_.emplace(
        kContextClass,
        std::make_shared<StandInClass>(
            kContextClass,
            std::map<std::string, StandInClass::Field, std::less<>>{
                {"VIBRATOR_SERVICE", [] { return Value(std::string(kVibratorService)); }}}));
    // Registered without fields so that the name resolves; reading any static field of it raises
    // NoSuchFieldError.
    classes_.emplace(
        kVibratorClass,
        std::make_shared<StandInClass>(kVibratorClass,
                                       std::map<std::string, StandInClass::Field, std::less<>>{}));
}

DesktopRuntime::~DesktopRuntime() = default;

// The map's transparent comparison finds a string_view without building a string. ClassRef turns
// the null result into ClassNotFoundError.
std::shared_ptr<ClassDefinition> DesktopRuntime::FindClass(std::string_view name) {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second;
}

// The reference is good only while the runtime lives, and a further vibration can move the
// elements it holds.
const std::vector<Vibration>& DesktopRuntime::vibrations() const {
    return shared_->vibrations;
}

Runtime& CurrentRuntime() {
    return engine::Engine::Current().Service<DesktopRuntime>();
}

}  // namespace android
