// Clicks through the real event system in the vantle binary, with the test screens of
// ui_content/ added to the built game's ui bundle (opened over the home screen, which they hide).
#include <gtest/gtest.h>

#include "install_copy.h"
#include "run_vantle.h"

#include <algorithm>

namespace scenario_test {
namespace {

class UiScript : public ::testing::Test {
  protected:
    UiScript() { install_.AddEntries("ui", std::string(VANTLE_UI_TEST_ASSETS) + "/Android/ui"); }

    TempDir installDir_;
    InstallCopy install_{installDir_.path()};
    TempDir dir;
};

// The screen changes of the test screens, without the game's own home screen.
std::vector<std::string> TestScreenChanges(const RunResult& r) {
    std::vector<std::string> changes = test_support::ScreenChanges(r.trace);
    std::erase_if(changes, [](const std::string& c) { return c.ends_with(" UIMain"); });
    return changes;
}

bool IsButtonSound(const nlohmann::json& e) {
    return e["clip"].get<std::string>().find("button") != std::string::npos;
}

TEST_F(UiScript, AClickUnderTheInvisibleMaskIsSwallowedAndActsOnceTheMaskIsDropped) {
    RunResult r = RunVantle(dir,
                            "wait 2\n"
                            "ui open UITestHome\n"
                            "frames 2\n"
                            "ui mask 0\n"
                            "wait 0.3\n"
                            "click UITestHome/Panel/Play\n"
                            "wait 0.3\n"
                            "ui unmask\n"
                            "wait 0.3\n"
                            "click UITestHome/Panel/Play\n"
                            "wait 0.3\n"
                            "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto clicks = r.Events("click");
    ASSERT_EQ(clicks.size(), 2u);
    std::vector<nlohmann::json> buttonSounds;
    for (const auto& e : r.Events("sound")) {
        if (IsButtonSound(e))
            buttonSounds.push_back(e);
    }
    ASSERT_EQ(buttonSounds.size(), 1u) << "only the click after the mask was dropped acts";
    EXPECT_GT(buttonSounds[0]["frame"].get<int>(), clicks[1]["frame"].get<int>());
    auto masks = r.Events("mask");
    ASSERT_EQ(masks.size(), 2u);
    EXPECT_EQ(masks[0]["blocking"], true);
    EXPECT_EQ(masks[1]["blocking"], false);
}

TEST_F(UiScript, ClickTargetsByClassFieldAndPathAndFailuresExitWithTwo) {
    // The dialog raises the mask over the home screen; its close button closes it by field.
    // The game's own home screen goes first, so the test screens are the whole stack.
    RunResult ok = RunVantle(dir,
                             "wait 2\n"
                             "ui close\n"
                             "ui open UITestHome\n"
                             "ui open UITestDialog\n"
                             "wait 0.5\n"
                             "click UIPlainScreen.m_CloseButton\n"
                             "wait 0.3\n"
                             "click UIButton\n"
                             "wait 0.3\n"
                             "quit\n");
    ASSERT_EQ(ok.exitCode, 0) << ok.output;
    EXPECT_EQ(TestScreenChanges(ok),
              (std::vector<std::string>{"open UITestHome", "show UITestHome", "open UITestDialog",
                                        "hide UITestHome", "show UITestDialog",
                                        "close UITestDialog", "show UITestHome"}));
    int buttonSounds = 0;
    for (const auto& e : ok.Events("sound"))
        buttonSounds += IsButtonSound(e) ? 1 : 0;
    EXPECT_EQ(buttonSounds, 2) << "the close button and the home screen's button";

    struct Case {
        const char* script;
        const char* message;
    } failures[] = {
        {"wait 2\nclick UITestHome/Panel/Nothing\n",
         "no interface element 'UITestHome/Panel/Nothing'"},
        {"wait 2\nui open UITestHome\nui close\nclick UITestHome/Panel/Play\n",
         "the interface element 'UITestHome/Panel/Play' is not visible"},
        {"click\n", "click: expected click TARGET"},
    };
    for (const Case& c : failures) {
        TempDir runDir;
        EXPECT_TRUE(Refused(RunVantle(runDir, c.script), c.message)) << c.script;
    }
}

}  // namespace
}  // namespace scenario_test
