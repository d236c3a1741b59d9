#include <gtest/gtest.h>

#include "app/builtin_commands.h"
#include "app/scenario_script.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"

#include <memory>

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

// However long the script, the run holds one step at a time: a line's step is made when the run
// reaches it, and it goes, with what it captured (a traced path), once the command is done.
TEST_F(ScriptTest, OnlyTheRunningCommandHoldsAStep) {
    auto token = std::make_shared<int>(0);
    commands.Register("hold", [token](const std::vector<std::string>&) {
        auto frames = std::make_shared<int>(0);
        return [token, frames] {
            return ++*frames < 3 ? engine::StepResult::RunFrame : engine::StepResult::RunLastFrame;
        };
    });
    const long unheld = token.use_count() + 1;  // the test's, the table's and the script's copy
    auto held = [&] { return token.use_count() - unheld; };
    auto script = ScenarioScript::Parse("hold\nhold\nhold\nframes 2\n", "t", commands);
    EXPECT_EQ(held(), 0) << "steps were kept from the parse";
    for (int frame = 0; frame < 9; ++frame) {
        ASSERT_TRUE(script.Advance());
        // A step that has asked for its last frame is already let go.
        EXPECT_EQ(held(), frame % 3 == 2 ? 0 : 1) << "frame " << frame;
        engine.Frame(1.0 / 60.0);
    }
    EXPECT_TRUE(script.Advance());
}

TEST_F(ScriptTest, MemoryTracesTheResidentSetAndTheHeap) {
    std::vector<engine::TraceFields> seen;
    engine::Trace::AddListener([&](const engine::TraceFields& e) {
        if (e["type"] == "memory") {
            seen.push_back(e);
        }
    });
    EXPECT_EQ(Run("memory\n"), 0);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_GT(seen[0]["resident"].get<std::uint64_t>(), 0u);
    EXPECT_GE(seen[0]["peak_resident"].get<std::uint64_t>(),
              seen[0]["resident"].get<std::uint64_t>());
    EXPECT_GT(seen[0]["heap"].get<std::uint64_t>(), 0u);
    EXPECT_THROW(ScenarioScript::Parse("memory now\n", "t", commands), engine::ScenarioError);
}

}  // namespace
