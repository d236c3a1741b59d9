/*
 * Checks two ways of changing ad settings: `key=value` overrides, which throw AdSettingsError when
 * rejected, and a JSON file, whose problems are logged while the affected settings keep their
 * defaults. The override tests work on a plain AdSettings. The file tests write into a temporary
 * folder, load from there and read the messages that a trace listener has collected.
 */
#include "ad_test_support.h"

#include <gmock/gmock.h>

namespace ads::testing {
namespace {

using ::testing::HasSubstr;

TEST(AdSettingsTest, OverridesSetEachKnob) {
    AdSettings s;
    ApplyAdSettings(s, {"init_delay=0", "load_latency=2.5", "fill=off", "display_fail=on",
                        "reward=false", "reward_time=7", "revenue=0.25", "auto_close=0"});
    EXPECT_EQ(s.initDelay, 0.0);
    EXPECT_EQ(s.loadLatency, 2.5);
    EXPECT_FALSE(s.fill);
    EXPECT_TRUE(s.displayFail);
    EXPECT_FALSE(s.reward);
    EXPECT_EQ(s.rewardTime, 7.0);
    EXPECT_EQ(s.revenue, 0.25);
    EXPECT_FALSE(s.autoClose);
}

TEST(AdSettingsTest, BadOverridesNameTheKeyAndChangeNothing) {
    struct Case {
        const char* assignment;
        const char* named;
    };
    // `init_delay=1s` begins with a valid number, so a parser that stops at the first bad
    // character would wrongly accept it. 1e300 is finite and parses, so the range check has to
    // reject it.
    const Case cases[] = {
        {"fill", "fill"},
        {"fil=on", "fil"},
        {"fill=yes", "fill"},
        {"reward_time=-1", "reward_time"},
        {"revenue=nan", "revenue"},
        {"revenue=inf", "revenue"},
        {"load_latency=", "load_latency"},
        {"init_delay=1s", "init_delay"},
        {"reward_time=1e300", "from 0 to 3600"},
        {"revenue=101", "from 0 to 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assignment);
        AdSettings s;
        try {
            ApplyAdSetting(s, c.assignment);
            ADD_FAILURE() << "accepted";
        } catch (const AdSettingsError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.named));
        }
        // A stored nan would fail the revenue check too, since nan compares unequal to everything.
        AdSettings defaults;
        EXPECT_EQ(s.fill, defaults.fill);
        EXPECT_EQ(s.rewardTime, defaults.rewardTime);
        EXPECT_EQ(s.revenue, defaults.revenue);
    }
}

class AdSettingsFileTest : public ::testing::Test {
  public:
    AdSettingsFileTest() {
        listener_ = engine::Trace::AddListener([this](const engine::TraceFields& event) {
            if (event["type"] == "log") {
                logs.push_back(event["message"].get<std::string>());
            }
        });
    }
    // The listener writes to `logs` through `this`, so it must go before the members are
    // destroyed, which happens after this body.
    ~AdSettingsFileTest() override { engine::Trace::RemoveListener(listener_); }

    TempDir dir;
    std::vector<std::string> logs;

  private:
    int listener_ = 0;
};

TEST_F(AdSettingsFileTest, FileValuesApplyAndBadMembersKeepTheirDefaultsWithAMessage) {
    std::string path = dir.Write("ads_settings.json", R"({"fill": false, "reward_time": 2,
        "load_latency": "fast", "revenue": -3, "auto_close": 1, "volume": 3})");
    AdSettings s = LoadAdSettings(path);
    AdSettings defaults;
    EXPECT_FALSE(s.fill);
    EXPECT_EQ(s.rewardTime, 2.0);
    EXPECT_EQ(s.loadLatency, defaults.loadLatency);
    EXPECT_EQ(s.revenue, defaults.revenue);
    EXPECT_EQ(s.autoClose, defaults.autoClose);
    // Of six members, `fill` and `reward_time` apply. The other four log one message each: text
    // for a number, a value below 0, a number for a boolean, and an unknown name.
    ASSERT_EQ(logs.size(), 4u);
    for (const char* member : {"load_latency", "revenue", "auto_close", "volume"}) {
        EXPECT_THAT(::testing::PrintToString(logs), HasSubstr(member));
    }
    EXPECT_THAT(logs[0], HasSubstr(path));
}

TEST_F(AdSettingsFileTest, MissingOrBrokenFileGivesDefaultsWithAnError) {
    // A folder exists but has no contents to parse, and /dev/zero never reaches an end, so reading
    // it without a size limit would not finish.
    std::filesystem::create_directory(dir.File("folder.json"));
    for (const std::string& path :
         {dir.File("absent.json"), dir.Write("broken.json", "{\"fill\": fal"),
          dir.File("folder.json"), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        // Cleared for each path so that the count of one belongs to this load alone.
        logs.clear();
        AdSettings s = LoadAdSettings(path);
        EXPECT_TRUE(s.fill);
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_THAT(logs[0], HasSubstr(path));
    }
}

}  // namespace
}  // namespace ads::testing
