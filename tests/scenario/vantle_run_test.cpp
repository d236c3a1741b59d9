/*
 * Starts the game as a whole and judges it from outside, by its exit code, its trace and a
 * screenshot. Good runs must exit with 0 and leave the expected scene, loading and run events. Bad
 * scripts and bad options must be turned down, with a message that names the script line where
 * there is one. Nothing is shared between the tests, as each run of a script gets a fresh
 * directory.
 */
#include <gtest/gtest.h>

#include "run_vantle.h"

namespace scenario_test {
namespace {

TEST(VantleRun, FixedFrameCountWritesATraceWithTheCommonFields) {
    TempDir dir;
    RunResult r = RunVantle(dir, "", "--frames 120");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_FALSE(r.trace.empty());
    for (const auto& e : r.trace) {
        for (const char* key : {"frame", "time", "unscaled", "type"}) {
            EXPECT_TRUE(e.contains(key)) << key << " missing in " << e.dump();
        }
    }
    auto scenes = r.Events("scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back()["name"], "Game") << "the loading scene hands over to the game";
    auto bar = r.Events("loading");
    ASSERT_FALSE(bar.empty());
    EXPECT_EQ(bar.back()["percent"], 100);
}

TEST(VantleRun, ScriptTimeIsTheVirtualClock) {
    TempDir dir;
    // Only the wait takes frames: 1.5 s * 60 = 90. The focus change and quit add none, and the
    // wait after quit is never reached, or the count would be far higher.
    RunResult r = RunVantle(dir, "wait 1.5\nfocus off\nquit\nwait 100\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto end = r.Events("run");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0]["frames"], 90) << "1.5 s at the virtual 60 frames per second";
    EXPECT_NEAR(end[0]["time"].get<double>(), 1.5, 1e-6);
}

TEST(VantleRun, BadScriptLinesExitWithTwoNamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"wait 1\njump 3\n", "script.txt:2: unknown command 'jump'"},
        {"# comment\n\npress 1\n", "script.txt:3: press: expected press X Y"},
        {"wait soon\n", "script.txt:1: wait: SECONDS must be a number from 0 to 3600, got 'soon'"},
        {"draw 1,1 2;2\n", "script.txt:1: draw: a point is X,Y without spaces, got '2;2'"},
        {"focus maybe\n", "script.txt:1: focus: expected focus on|off"},
        {"frames -2\n", "script.txt:1: frames: N must be a number from 0 to 1000000, got '-2'"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        EXPECT_TRUE(Refused(RunVantle(dir, c.script), c.message)) << c.script;
    }
}

TEST(VantleRun, BadCommandLineIsRefused) {
    TempDir dir;
    // Any non-zero code will do here, while the bad screen size must give exactly 2.
    EXPECT_NE(RunVantle(dir, "", "--frames 0").exitCode, 0);
    EXPECT_EQ(RunVantle(dir, "", "--screen big").exitCode, 2);
}

}  // namespace
}  // namespace scenario_test

#include <SDL_image.h>

namespace scenario_test {
namespace {

TEST(VantleRun, LoadingSceneScreenshotAtFortyPercent) {
    TempDir dir;
    auto shot = (dir.path() / "loading.png").string();
    RunResult r = RunVantle(dir, "frames 20\nscreenshot " + shot + "\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto bar = r.Events("loading");
    ASSERT_FALSE(bar.empty());
    // The last loading event matches the picture only because the run ends with the screenshot;
    // further frames in the script could move the bar on.
    EXPECT_EQ(bar.back()["percent"], 40);

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The pixel lookup below steps 3 bytes per pixel, so the image is first converted to that
    // layout. Rows are found through pitch because they may be padded. The conversion is a
    // separate surface, so the loaded one can go at once.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    auto red = [&](int x, int y) {
        return static_cast<const Uint8*>(image->pixels)[y * image->pitch + x * 3];
    };
    // The full bar spans x 70..470 at row 630 (800 x 40 canvas units at half scale); 40% of it
    // ends at x 230.
    EXPECT_GT(red(75, 630), 200) << "the start of the bar is filled";
    // The fill is 0.4 * 400 = 160 px long; the samples stand 5 px before its end and 10 px after
    // it, clear of a blended edge.
    EXPECT_GT(red(225, 630), 200) << "filled up to 40%";
    EXPECT_LT(red(240, 630), 100) << "empty beyond 40%";
    EXPECT_LT(red(460, 630), 100);
    SDL_FreeSurface(image);
}

}  // namespace
}  // namespace scenario_test
