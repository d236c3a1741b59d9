/*
 * Gives each test its own engine, which moves on only when the test asks for frames. While a test
 * lives, a trace listener copies log messages into a list and the console shows errors only; the
 * destructor undoes both.
 */
#pragma once
// A real engine for tween tests, stepped with a fixed frame time.

#include "tween/runner.h"
#include "tween/shortcuts.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tween_test {

// A component with a shared transparency, as interface groups have.
class Group : public engine::Component {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }

  private:
    float alpha_ = 1.0f;
};

class TweenTest : public ::testing::Test {
  protected:
    TweenTest() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        listener_ = engine::Trace::AddListener([this](const engine::TraceFields& e) {
            // Other trace events are skipped; a log event is kept as "level: message".
            if (e["type"] == "log") {
                logs_.push_back(e["level"].get<std::string>() + ": " +
                                e["message"].get<std::string>());
            }
        });
    }
    ~TweenTest() override {
        // The listener writes to `logs_` through `this`. This body runs before the members are
        // destroyed, and `logs_` goes before `engine_`, so a message logged during the engine's
        // teardown would otherwise reach a dead vector.
        engine::Trace::RemoveListener(listener_);
        engine::Log::SetConsoleLevel(engine::LogLevel::Info);
    }

    void Run(int frames, double dt = 0.05) {
        for (int i = 0; i < frames; ++i) {
            engine_.Frame(dt);
        }
    }

    engine::Transform& NewTransform(const char* name = "target") {
        return engine::GameObject::Create(name).transform();
    }

    static void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-5f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }

    engine::Engine engine_;
    std::vector<std::string> logs_;

  private:
    int listener_ = 0;
};

}  // namespace tween_test
