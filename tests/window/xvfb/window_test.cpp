// The game in a real window on an X display (the test runs under Xvfb): the phone-shaped picture,
// resizing, fitting the display and the pause when another window takes the focus, all driven
// from outside the way a desktop drives it.
#include "windowed_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace window_test {
namespace {

using std::chrono::seconds;

// The longest run of non-black pixels along row `y`: where the picture is, between its bars.
std::pair<int, int> PictureSpan(const Image& image, int y) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < image->w; ++x) {
        if (!IsBlack(PixelAt(image, x, y))) {
            if (first < 0) {
                first = x;
            }
            last = x;
        }
    }
    return {first, last};
}

// Pixels of `image` between rows `top` and `bottom` within `tolerance` of `colour` on every
// channel.
int CountNear(const Image& image, Rgb colour, int tolerance, int top = 0, int bottom = -1) {
    if (bottom < 0) {
        bottom = image->h;
    }
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image->w; ++x) {
            Rgb c = PixelAt(image, x, y);
            if (std::abs(c.r - colour.r) <= tolerance && std::abs(c.g - colour.g) <= tolerance &&
                std::abs(c.b - colour.b) <= tolerance) {
                ++count;
            }
        }
    }
    return count;
}

// Distinct colours, in steps of 16 a channel: a blank or broken frame has a handful.
int ColourCount(const Image& image) {
    std::vector<bool> seen(16 * 16 * 16);
    int count = 0;
    for (int y = 0; y < image->h; ++y) {
        for (int x = 0; x < image->w; ++x) {
            Rgb c = PixelAt(image, x, y);
            auto bucket = static_cast<std::size_t>((c.r / 16) * 256 + (c.g / 16) * 16 + c.b / 16);
            if (!seen[bucket]) {
                seen[bucket] = true;
                ++count;
            }
        }
    }
    return count;
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            FAIL() << "no X display: run through own_display.sh (scripts/deps.sh installs Xvfb)";
        }
    }
    test_support::TempFolder dir;
};

TEST_F(WindowTest, OpensAtThePhoneSizeAndKeepsThePictureInProportionWhenResized) {
    WindowedRun run(dir, "wait 1.5\nscreenshot " + dir.File("start.png") + "\nwait 2\nscreenshot " +
                             dir.File("wide.png") + "\nwait 2\nscreenshot " + dir.File("tall.png") +
                             "\nquit\n");
    ASSERT_TRUE(run.WaitForFile(dir.File("start.png"), seconds(60)));
    run.Xdotool("windowsize", "1000 900");
    ASSERT_TRUE(run.WaitForFile(dir.File("wide.png"), seconds(60)));
    run.Xdotool("windowsize", "600 1400");
    EXPECT_EQ(run.Wait(seconds(60)), 0);

    Image start = LoadImage(dir.File("start.png"));
    ASSERT_TRUE(start);
    EXPECT_EQ(start->w, 540);
    EXPECT_EQ(start->h, 960);
    EXPECT_EQ(PictureSpan(start, 480), (std::pair{0, 539})) << "no bars at the screen's own size";

    Image wide = LoadImage(dir.File("wide.png"));
    ASSERT_TRUE(wide);
    ASSERT_EQ(wide->w, 1000);
    ASSERT_EQ(wide->h, 900);
    // 540x960 scaled by 900/960 is 506 wide, centred: bars of 247 on each side.
    auto [left, right] = PictureSpan(wide, 450);
    EXPECT_NEAR(left, 247, 1);
    EXPECT_NEAR(right, 752, 1);
    EXPECT_FALSE(IsBlack(PixelAt(wide, 500, 0))) << "the picture fills the height";
    EXPECT_FALSE(IsBlack(PixelAt(wide, 500, 899)));

    Image tall = LoadImage(dir.File("tall.png"));
    ASSERT_TRUE(tall);
    ASSERT_EQ(tall->w, 600);
    ASSERT_EQ(tall->h, 1400);
    // 600 wide makes the picture 1067 tall, centred: bars of 166 above and below.
    EXPECT_TRUE(IsBlack(PixelAt(tall, 300, 150)));
    EXPECT_FALSE(IsBlack(PixelAt(tall, 300, 170)));
    EXPECT_FALSE(IsBlack(PixelAt(tall, 300, 1230)));
    EXPECT_TRUE(IsBlack(PixelAt(tall, 300, 1250)));
    EXPECT_EQ(PictureSpan(tall, 700), (std::pair{0, 599}));
}

TEST_F(WindowTest, ATallerPhoneShapeShrinksToFitTheDisplay) {
    // The display is 1080x1920; a 1080x2400 phone does not fit it as it is.
    WindowedRun run(dir, "wait 0.5\nscreenshot " + dir.File("shot.png") + "\nquit\n",
                    {"--screen", "1080x2400"});
    EXPECT_EQ(run.Wait(seconds(60)), 0);
    Image shot = LoadImage(dir.File("shot.png"));
    ASSERT_TRUE(shot);
    EXPECT_LE(shot->h, 1920);
    EXPECT_GT(shot->h, 1700) << "no more than the room of a title bar is given up";
    EXPECT_NEAR(static_cast<double>(shot->w) / shot->h, 1080.0 / 2400.0, 0.005);
    EXPECT_EQ(PictureSpan(shot, shot->h / 2), (std::pair{0, shot->w - 1}));
}

TEST_F(WindowTest, TheMouseIsTheFingerInAResizedWindow) {
    // Where the play button is, from a headless run that clicks it (screen pixels from the
    // bottom left), so the test follows the home screen's layout.
    test_support::TempFolder lookupDir;
    WindowedRun lookup(lookupDir, "wait 2\nclick LevelEntrance\n", {"--headless"});
    ASSERT_EQ(lookup.Wait(seconds(60)), 0);
    auto clicks = lookup.Events("click");
    ASSERT_EQ(clicks.size(), 1u);
    double x = clicks[0]["x"].get<double>();
    double y = clicks[0]["y"].get<double>();

    WindowedRun run(dir, "wait 2\nscreenshot " + dir.File("home.png") + "\nwait 2\nquit\n");
    ASSERT_TRUE(run.WaitForFile(dir.File("home.png"), seconds(60)));
    run.Xdotool("windowsize", "1000 900");
    Shell("sleep 0.5");
    // 1000x900 shows the 540x960 screen at 0.9375 window pixels a pixel, from x = 247.
    int windowX = static_cast<int>(247 + x * 0.9375);
    int windowY = static_cast<int>((960 - y) * 0.9375);
    run.Xdotool("mousemove --window", std::to_string(windowX) + " " + std::to_string(windowY));
    Shell("xdotool click 1");
    EXPECT_EQ(run.Wait(seconds(60)), 0);

    std::vector<std::string> states;
    for (const auto& e : run.Events("state")) {
        states.push_back(e["to"].get<std::string>());
    }
    EXPECT_EQ(states, (std::vector<std::string>{"MainState", "GameState"}))
        << "the play button, pressed with the mouse at " << windowX << "," << windowY;
}

TEST_F(WindowTest, AScriptedFirstLevelPlaysHintsDrawsWinsAndGoesOn) {
    auto shot = [this](const char* name) { return "screenshot " + dir.File(name) + "\n"; };
    WindowedRun run(dir, "wait 3\n" + shot("home.png") +
                             "click LevelEntrance\n"
                             "wait 1\n" +
                             shot("hint.png") +  // the first game shows the hint by itself
                             "draw-hint\n"
                             "wait 1.5\n" +
                             shot("attack.png") + "wait 5\n" + shot("win.png") +
                             "click UIWin.m_Next\n"
                             "wait 1\n"
                             "expect text LevelLabel \"Level 2\"\n" +
                             shot("next.png") + "quit\n");
    ASSERT_EQ(run.Wait(seconds(120)), 0);

    std::vector<std::string> states;
    for (const auto& e : run.Events("state")) {
        states.push_back(e["to"].get<std::string>());
    }
    EXPECT_EQ(states,
              (std::vector<std::string>{"MainState", "GameState", "WinState", "GameState"}));
    ASSERT_FALSE(run.Events("hint").empty());
    std::vector<int> levels;
    for (const auto& e : run.Events("level")) {
        levels.push_back(e["id"].get<int>());
    }
    EXPECT_EQ(levels, (std::vector<int>{1, 2}));

    // What the window showed. The play field lies between the top bar and the boosters.
    constexpr int kFieldTop = 180;
    constexpr int kFieldBottom = 860;
    constexpr Rgb kLine{76, 201, 166};       // the drawn line and the hint's path
    constexpr Rgb kAttacker{230, 60, 70};    // the attackers' red
    constexpr Rgb kCharacter{255, 201, 74};  // the character's yellow
    constexpr Rgb kPlay{124, 200, 82};       // the green of the play and next buttons
    constexpr Rgb kBackdrop{51, 51, 51};     // the dark backdrop of the win screen
    Image home = LoadImage(dir.File("home.png"));
    Image hint = LoadImage(dir.File("hint.png"));
    Image attack = LoadImage(dir.File("attack.png"));
    Image win = LoadImage(dir.File("win.png"));
    Image next = LoadImage(dir.File("next.png"));
    ASSERT_TRUE(home && hint && attack && win && next);
    for (const Image* image : {&home, &hint, &attack, &win, &next}) {
        EXPECT_EQ((*image)->w, 540);
        EXPECT_EQ((*image)->h, 960);
        EXPECT_GT(ColourCount(*image), 40) << "not a blank frame";
    }
    EXPECT_GT(CountNear(home, kPlay, 24), 10000) << "the play button";
    EXPECT_GT(CountNear(hint, kLine, 24, kFieldTop, kFieldBottom), 1500) << "the hint's path";
    EXPECT_GT(CountNear(hint, kCharacter, 20, kFieldTop, kFieldBottom), 1000) << "the character";
    EXPECT_GT(CountNear(attack, kLine, 24, kFieldTop, kFieldBottom), 1500) << "the line";
    EXPECT_GT(CountNear(attack, kAttacker, 40, kFieldTop, kFieldBottom), 1000) << "attackers";
    EXPECT_LT(CountNear(hint, kAttacker, 40, kFieldTop, kFieldBottom), 500)
        << "no attackers before the line";
    EXPECT_GT(CountNear(win, kBackdrop, 12), win->w * win->h * 2 / 5) << "the win screen";
    EXPECT_GT(CountNear(win, kPlay, 24), 5000) << "its next button";
    EXPECT_LT(CountNear(next, kLine, 24, kFieldTop, kFieldBottom), 500)
        << "the next level starts without a line";
}

TEST_F(WindowTest, AnotherWindowTakingTheFocusPausesTheGame) {
    // The game must still be playing when the other window takes the focus: after the
    // screenshot it plays on for 4 s, room for xmessage to appear on a busy machine.
    WindowedRun run(dir, "wait 1.5\nscreenshot " + dir.File("shot.png") + "\nwait 4\nquit\n");
    ASSERT_TRUE(run.WaitForFile(dir.File("shot.png"), seconds(60)));
    std::string game = run.Window();
    ASSERT_FALSE(game.empty());
    Shell("xmessage -geometry 200x80+0+0 'another app' >/dev/null 2>&1 & echo $! > " +
          dir.File("other.pid"));
    std::string other = Shell("timeout 20 xdotool search --sync --name '^xmessage$' | head -1");
    ASSERT_FALSE(other.empty()) << "the other window did not appear";
    Shell("xdotool windowfocus --sync " + other);
    auto away = std::chrono::steady_clock::now();
    Shell("sleep 2");
    auto paused = std::chrono::steady_clock::now() - away;
    Shell("xdotool windowfocus --sync " + game);
    EXPECT_EQ(run.Wait(seconds(60)), 0);
    Shell("kill $(cat " + dir.File("other.pid") + ")");

    auto wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - run.started());
    auto end = run.Events("run");
    ASSERT_EQ(end.size(), 1u);
    double played = end[0]["unscaled"].get<double>();
    // The game's clocks stood still while it was in the background.
    EXPECT_LT(played, wall.count() - std::chrono::duration<double>(paused).count() + 0.5);
    EXPECT_GE(played, 5.5) << "the script's own 5.5 s still ran";
    bool reported = false;
    for (const auto& e : run.Events("analytics")) {
        reported = reported || e["name"] == "game_time";
    }
    EXPECT_TRUE(reported) << "play time is reported when the app loses the focus";
}

}  // namespace
}  // namespace window_test
