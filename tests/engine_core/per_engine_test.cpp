// What each engine keeps to itself: its trace (listeners and file) and its screenshot provider.
// The next engine in the process starts without any of it; while no engine runs, events go to
// the process's own trace, which never meets an engine's.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scenario.h"
#include "engine/core/trace.h"
#include "tests/support/temp_folder.h"

#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> FileLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(PerEngineTest, TheNextEngineStartsWithoutWhatTheFirstWasGiven) {
    test_support::TempFolder folder;
    const auto firstFile = folder.path() / "first.jsonl";
    int heard = 0;
    struct Case {
        const char* what;
        std::function<void()> inFirst;   // while the first engine runs
        std::function<void()> inSecond;  // while the second runs: the checks
    };
    const std::vector<Case> cases = {
        {"a trace listener",
         [&] {
             Trace::AddListener([&](const TraceFields&) { ++heard; });
             Trace::Emit("probe");
         },
         [&] {
             Trace::Emit("probe");
             EXPECT_EQ(heard, 1) << "only the first engine's event";
             EXPECT_FALSE(Trace::Enabled());
         }},
        {"the trace file",
         [&] {
             ASSERT_TRUE(Trace::Open(firstFile.string()));
             Trace::Emit("probe");  // left open: the engine closes it as it ends
         },
         [&] {
             EXPECT_FALSE(Trace::IsOpen());
             Trace::Emit("probe");
             auto lines = FileLines(firstFile);
             ASSERT_EQ(lines.size(), 1u);
             EXPECT_EQ(lines[0], R"({"frame":0,"time":0.0,"unscaled":0.0,"type":"probe"})");
         }},
        {"the screenshot provider",
         [&] { SetScreenshotProvider([](const std::string&, std::string&) { return true; }); },
         [&] { EXPECT_FALSE(GetScreenshotProvider()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            Engine first;
            c.inFirst();
        }
        Engine second;
        c.inSecond();
    }
}

class EmitsWhenDestroyed : public ScriptBehaviour {
  protected:
    void OnDestroy() override { Trace::Emit("gone"); }
};

TEST(PerEngineTest, TheEnginesTraceHearsItsLastObjectsAndNeverTheProcesssOwn) {
    std::vector<std::string> alone;
    std::vector<std::string> inEngine;
    auto record = [](std::vector<std::string>& into) {
        return [&into](const TraceFields& e) { into.push_back(e["type"].get<std::string>()); };
    };
    int aloneId = Trace::AddListener(record(alone));
    Trace::Emit("before");
    {
        Engine engine;
        Trace::AddListener(record(inEngine));
        GameObject::Create("Last").AddComponent<EmitsWhenDestroyed>();
        Trace::Emit("during");
    }
    Trace::Emit("after");
    EXPECT_EQ(inEngine, (std::vector<std::string>{"during", "gone"}))
        << "objects ended with the engine still reach its trace";
    EXPECT_EQ(alone, (std::vector<std::string>{"before", "after"}));

    // A listener added while no engine ran can be removed while one runs.
    {
        Engine engine;
        Trace::RemoveListener(aloneId);
    }
    Trace::Emit("removed");
    EXPECT_EQ(alone.back(), "after");
}

}  // namespace
