#include <gtest/gtest.h>

#include "app/builtin_commands.h"
#include "app/scenario_script.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace {

using vantle::ScenarioScript;

class ScriptTest : public ::testing::Test {
  protected:
    ScriptTest() { vantle::RegisterBuiltinCommands(commands); }

    // Runs a script to its end against the engine, counting frames.
    int Run(const std::string& text) {
        auto script = ScenarioScript::Parse(text, "t", commands);
        int frames = 0;
        while (script.Advance()) {
            engine.Frame(1.0 / 60.0);
            ++frames;
        }
        return frames;
    }

    engine::ScenarioCommands commands;
    engine::Engine engine;
};

// Records the pointer as the game would see it each frame.
class PointerProbe : public engine::ScriptBehaviour {
  public:
    std::vector<std::string> seen;

  protected:
    void Update() override {
        engine::Vec3 p = engine::Input::mousePosition();
        if (engine::Input::GetMouseButtonDown(0))
            seen.push_back(fmt::format("down {} {}", p.x, p.y));
        else if (engine::Input::GetMouseButtonUp(0))
            seen.push_back(fmt::format("up {} {}", p.x, p.y));
        else if (engine::Input::GetMouseButton(0))
            seen.push_back(fmt::format("held {} {}", p.x, p.y));
    }
};

TEST_F(ScriptTest, FramesAndWaitsCountTheRightNumberOfFrames) {
    EXPECT_EQ(Run("frames 3\n"), 3);
    EXPECT_EQ(Run("frames 0\nwait 0\n"), 0);
    EXPECT_EQ(Run("wait 0.5\n"), 30);
    EXPECT_EQ(Run("quit\nframes 10\n"), 0);
}

TEST_F(ScriptTest, DrawPressesMovesAndReleasesOneFrameEachInWorldUnits) {
    engine.environment().screenWidth = 540;
    engine.environment().screenHeight = 960;
    auto& cam = engine::GameObject::Create("Cam").AddComponent<engine::Camera>();
    cam.gameObject().SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    auto& probe = engine::GameObject::Create("Probe").AddComponent<PointerProbe>();
    engine.Frame(1.0 / 60.0);

    // The view is 10 units high: one unit is 96 px; the centre is (270, 480).
    EXPECT_EQ(Run("draw 0,0 1,1 -1,2.5\n"), 4);
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"down 270 480", "held 366 576", "held 174 720",
                                                    "up 174 720"}));
}

TEST_F(ScriptTest, CommentsAndBlankLinesAreSkipped) {
    EXPECT_EQ(Run("# nothing\n\n   \nframes 2 # two\n"), 2);
}

TEST_F(ScriptTest, ACommandAddedForOneRunIsUnknownToAnother) {
    commands.Register("only-here", [](const std::vector<std::string>&) {
        return [] { return engine::StepResult::Done; };
    });
    EXPECT_EQ(Run("only-here\n"), 0);
    engine::ScenarioCommands another;
    vantle::RegisterBuiltinCommands(another);
    EXPECT_THROW(ScenarioScript::Parse("only-here\n", "t", another), engine::ScenarioError);
}

}  // namespace
