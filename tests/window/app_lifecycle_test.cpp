// The window's focus and minimising as a phone's pause: what the game's components hear, the
// sounds, and when the app may run frames.
#include "engine/backend/app_lifecycle.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes down each callback as a word, so that a test can compare both which ones came and their
// order.
class Listener : public engine::ScriptBehaviour {
  public:
    std::vector<std::string> heard;

  protected:
    void OnApplicationFocus(bool focus) override { heard.push_back(focus ? "focus" : "unfocus"); }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
};

// The engine holds the listener component; the fixture keeps only a plain pointer to it, valid
// while that object lives.
class AppLifecycleTest : public ::testing::Test {
  protected:
    AppLifecycleTest() {
        listener = &engine.CreateObject("Listener", false).AddComponent<Listener>();
        engine.Frame(0.016);
    }
    // Empties the record as it returns it, so each check sees only what came since the last one.
    std::vector<std::string> Heard() { return std::exchange(listener->heard, {}); }
    bool AudioPaused() { return engine.Service<engine::AudioSystem>().paused(); }

    engine::Engine engine;
    Listener* listener = nullptr;
    engine::AppLifecycle lifecycle;
};

using Steps = std::vector<std::string>;

TEST_F(AppLifecycleTest, LosingTheFocusPausesAndGettingItBackResumes) {
    lifecycle.SetFocused(engine, false);
    EXPECT_TRUE(lifecycle.paused());
    EXPECT_TRUE(AudioPaused());
    EXPECT_FALSE(engine.focused());
    // The order matters: focus is lost before the pause, and on the way back the resume comes
    // before the focus, the mirror image.
    EXPECT_EQ(Heard(), (Steps{"unfocus", "pause"}));

    lifecycle.SetFocused(engine, false);
    EXPECT_EQ(Heard(), Steps{}) << "told twice, heard once";

    lifecycle.SetFocused(engine, true);
    EXPECT_FALSE(lifecycle.paused());
    EXPECT_FALSE(AudioPaused());
    EXPECT_EQ(Heard(), (Steps{"resume", "focus"}));
}

TEST_F(AppLifecycleTest, StaysPausedUntilBothFocusAndScreenAreBack) {
    lifecycle.SetMinimised(engine, true);
    EXPECT_TRUE(lifecycle.paused());
    lifecycle.SetFocused(engine, false);  // minimising usually takes the focus too
    // Two reasons to pause still give a single pair of callbacks; the second reason adds nothing.
    EXPECT_EQ(Heard(), (Steps{"unfocus", "pause"}));

    // Removing one of the two reasons is not enough. The "focus" callback is held back as well,
    // and comes only after "resume" once the window is restored.
    lifecycle.SetFocused(engine, true);
    EXPECT_TRUE(lifecycle.paused()) << "focused but still minimised";
    EXPECT_EQ(Heard(), Steps{});

    lifecycle.SetMinimised(engine, false);
    EXPECT_FALSE(lifecycle.paused());
    EXPECT_EQ(Heard(), (Steps{"resume", "focus"}));
}

}  // namespace
