/*
 * Calls Java-style classes, fields and methods by name through the bridge and checks what the
 * desktop runtime makes of them. A lookup goes from a ClassRef to a static field holding the
 * activity, from there to the vibrator service, and ends in a call that DesktopRuntime records and
 * that is also traced as a `vibrate` event; Device::Vibrate reaches the same record in one step.
 * The runtime is a service of the engine, so the tests create an engine before they look names up.
 * Wrong names, types and values must raise their own error type and leave no record.
 */
#include "android/bridge.h"
#include "android/desktop_runtime.h"
#include "android/device.h"
#include "engine/core/engine.h"
#include "engine/core/trace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace android {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class BridgeTest : public ::testing::Test {
  public:
    BridgeTest() {
        listener_ = engine::Trace::AddListener([this](const engine::TraceFields& event) {
            if (event["type"] == "vibrate") {
                vibrateEvents.push_back(event);
            }
        });
    }
    // The listener writes to this object, so it is taken off here, before the members it uses are
    // destroyed.
    ~BridgeTest() override { engine::Trace::RemoveListener(listener_); }

    DesktopRuntime& runtime() { return engine.Service<DesktopRuntime>(); }

    engine::Engine engine;
    std::vector<engine::TraceFields> vibrateEvents;

  private:
    int listener_ = 0;
};

TEST_F(BridgeTest, VibrationThroughTheActivitysVibratorServiceIsRecorded) {
    ObjectRef activity =
        ClassRef("com.vantle.app.GameActivity").GetStatic<ObjectRef>("currentActivity");
    ASSERT_TRUE(activity);
    EXPECT_EQ(activity.className(), "com.vantle.app.GameActivity");
    auto service = ClassRef("android.content.Context").GetStatic<std::string>("VIBRATOR_SERVICE");
    EXPECT_EQ(service, "vibrator");
    ObjectRef vibrator = activity.Call<ObjectRef>("getSystemService", service);
    ASSERT_TRUE(vibrator);
    // The pattern alternates waiting and buzzing in milliseconds, so {0, 15} starts at once and
    // buzzes for 15 ms; -1 plays it once without repeating.
    vibrator.Call("vibrate", LongArray{0, 15}, -1);

    ASSERT_EQ(runtime().vibrations().size(), 1u);
    EXPECT_THAT(runtime().vibrations()[0].pattern, ElementsAre(0, 15));
    EXPECT_EQ(runtime().vibrations()[0].repeat, -1);
    ASSERT_EQ(vibrateEvents.size(), 1u);
    EXPECT_EQ(vibrateEvents[0]["pattern"], nlohmann::json::array({0, 15}));
    EXPECT_EQ(vibrateEvents[0]["repeat"], -1);

    EXPECT_FALSE(activity.Call<ObjectRef>("getSystemService", std::string("camera")))
        << "a service the device does not offer is null";
}

TEST_F(BridgeTest, DefaultVibrationIsOnePulseOfTheDefaultLength) {
    Device::Vibrate();
    ASSERT_EQ(runtime().vibrations().size(), 1u);
    EXPECT_THAT(runtime().vibrations()[0].pattern, ElementsAre(0, kDefaultVibrationMs));
    EXPECT_EQ(vibrateEvents.size(), 1u);
}

TEST_F(BridgeTest, UnknownNamesAndWrongCallsRaiseTypedErrorsNamingThem) {
    ObjectRef activity = ClassRef(kActivityClass).GetStatic<ObjectRef>("currentActivity");
    ObjectRef vibrator = activity.Call<ObjectRef>("getSystemService", std::string("vibrator"));
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* named;
        std::function<void()> expectType;
    };
    // `typeTag` is passed for its type alone. The handler for Error must stand before the one for
    // std::exception, which would otherwise catch the expected error too and report it as the
    // wrong type.
    auto expectError = [](const char* caseName, const std::function<void()>& call,
                          const char* named, auto typeTag) {
        using Error = decltype(typeTag);
        SCOPED_TRACE(caseName);
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(named));
        } catch (const std::exception& error) {
            ADD_FAILURE() << "wrong error type: " << error.what();
        }
    };
    expectError(
        "unknown class", [] { ClassRef("com.vantle.app.MissingClass"); },
        "com.vantle.app.MissingClass", ClassNotFoundError(""));
    expectError(
        "unknown field", [] { ClassRef(kContextClass).GetStaticField("AUDIO_SERVICE"); },
        "android.content.Context.AUDIO_SERVICE", NoSuchFieldError(""));
    expectError(
        "unknown method", [&] { activity.Call("finish"); }, "com.vantle.app.GameActivity.finish()",
        NoSuchMethodError(""));
    // The method exists but was given an int where the pattern belongs, so the lookup has to
    // compare argument types; the message must list the types that were passed.
    expectError(
        "wrong argument types", [&] { vibrator.Call("vibrate", 0, -1); },
        "android.os.Vibrator.vibrate(int, int)", NoSuchMethodError(""));
    expectError(
        "unknown static method", [] { ClassRef(kContextClass).CallStatic("getInstance"); },
        "android.content.Context.getInstance()", NoSuchMethodError(""));
    expectError(
        "field read as the wrong type",
        [] { ClassRef(kContextClass).GetStatic<std::int32_t>("VIBRATOR_SERVICE"); },
        "VIBRATOR_SERVICE", ClassCastError(""));
    expectError(
        "call on null", [] { ObjectRef().Call("vibrate", 15L); }, "vibrate", NullObjectError(""));
    // Two entries have the indexes 0 and 1, so 2 is the first value past the end.
    expectError(
        "repeat index past the pattern",
        [&] {
            vibrator.Call("vibrate", LongArray{0, 15}, 2);
        },
        "repeat index 2", IllegalArgumentError(""));
    expectError(
        "negative step",
        [&] {
            vibrator.Call("vibrate", LongArray{0, -15}, -1);
        },
        "-15", IllegalArgumentError(""));
    EXPECT_TRUE(runtime().vibrations().empty()) << "refused calls record nothing";
}

TEST(BridgeWindowedTest, VibrationWithoutAHapticDeviceIsStillRecorded) {
    engine::AppEnvironment environment;
    // The environment has to be set before the engine is built from it, which is why this test
    // doesn't use the fixture's ready-made engine.
    environment.headless = false;
    engine::Engine engine(environment);
    Device::Vibrate();
    Device::Vibrate();
    EXPECT_EQ(engine.Service<DesktopRuntime>().vibrations().size(), 2u);
}

TEST(BridgeLifetimeTest, ObjectKeptPastItsEngineStillWorks) {
    ObjectRef vibrator;
    {
        engine::Engine engine;
        vibrator = ClassRef(kActivityClass)
                       .GetStatic<ObjectRef>("currentActivity")
                       .Call<ObjectRef>("getSystemService", std::string(kVibratorService));
    }
    // With the engine gone there is no runtime left to ask for the record, so the test only
    // demands that the call doesn't throw.
    EXPECT_NO_THROW(vibrator.Call("vibrate", LongArray{0, 15}, -1));
}

}  // namespace
}  // namespace android
