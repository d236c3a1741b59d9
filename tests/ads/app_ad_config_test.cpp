/*
 * Tests loading the SDK key and four ad unit ids from a JSON file into a result that holds either
 * a configuration or an error. Failure cases start from GoodConfig, spoil one thing, and check the
 * error's kind and text. The fixture also stores trace events as text, so the tests can search
 * both the error messages and the trace for pieces of the key.
 */
#include "ads/app_ad_config.h"

#include "ad_test_support.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace ads::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::string kGoodKey =
    "Qm3v-8_ZkR2pLx7WnT4yHc9sJd6fGb1aUe0oKi5rMq2wEt7yPl3nXz8vBc4mNa6sDf1gHj9kLo0pQw5eRt2yUi";

// Builds a new object per call, so a case can erase or replace a member without affecting the next
// one.
nlohmann::json GoodConfig() {
    return {{"sdk_key", kGoodKey},
            {"app_open_ad_unit_id", "0123456789abcdef"},
            {"banner_ad_unit_id", "fedcba9876543210"},
            {"rewarded_ad_unit_id", "00ff00ff00ff00ff"},
            {"interstitial_ad_unit_id", "a1b2c3d4e5f60718"}};
}

class AppAdConfigTest : public ::testing::Test {
  public:
    AppAdConfigTest() {
        listener_ = engine::Trace::AddListener(
            [this](const engine::TraceFields& event) { trace.push_back(event.dump()); });
    }
    ~AppAdConfigTest() override { engine::Trace::RemoveListener(listener_); }

    std::string WriteConfig(const nlohmann::json& config) {
        return dir.Write("ads.json", config.dump());
    }

    TempDir dir;
    std::vector<std::string> trace;

  private:
    int listener_ = 0;
};

TEST_F(AppAdConfigTest, ShippedConfigurationIsValid) {
    AppAdConfigResult result = LoadAppAdConfig(VANTLE_ADS_CONFIG_FILE);
    // Stops here on failure, because config() throws on a failed result. The message is evaluated
    // only when the check fails, which matters because error() throws on a good one.
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_TRUE(IsValidSdkKey(result.config().sdkKey));
    for (const std::string* unit :
         {&result.config().appOpenAdUnitId, &result.config().bannerAdUnitId,
          &result.config().rewardedAdUnitId, &result.config().interstitialAdUnitId}) {
        EXPECT_TRUE(IsValidAdUnitId(*unit)) << *unit;
    }
}

TEST_F(AppAdConfigTest, GoodFileGivesEveryValue) {
    // The bad-key cases rely on this length: dropping or adding one character gives 85 or 87, so
    // those cases test the length rule by a margin of one.
    ASSERT_EQ(kGoodKey.size(), 86u);
    AppAdConfigResult result = LoadAppAdConfig(WriteConfig(GoodConfig()));
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(result.config().sdkKey, kGoodKey);
    EXPECT_EQ(result.config().appOpenAdUnitId, "0123456789abcdef");
    EXPECT_EQ(result.config().bannerAdUnitId, "fedcba9876543210");
    EXPECT_EQ(result.config().rewardedAdUnitId, "00ff00ff00ff00ff");
    EXPECT_EQ(result.config().interstitialAdUnitId, "a1b2c3d4e5f60718");
    EXPECT_THROW(result.error(), engine::InvalidOperationException);
}

TEST_F(AppAdConfigTest, BadSettingsAreNamedAndTheKeyNeverShows) {
    struct Case {
        const char* name;
        const char* setting;
        nlohmann::json value;  // null: the member is removed
        AppAdConfigErrorKind kind;
    };
    // The plus and space cases swap one character and keep the length at 86 (40 + 1 + 45 for the
    // space), so the character alone must cause the rejection. Likewise, the upper-case and
    // non-hex units keep all 16 characters. A key pasted into a unit id must be refused without
    // being quoted in the message.
    const Case cases[] = {
        {"key one short", "sdk_key", kGoodKey.substr(1), AppAdConfigErrorKind::InvalidSetting},
        {"key one long", "sdk_key", kGoodKey + "x", AppAdConfigErrorKind::InvalidSetting},
        {"key with a plus", "sdk_key", "+" + kGoodKey.substr(1),
         AppAdConfigErrorKind::InvalidSetting},
        {"key with a space", "sdk_key", kGoodKey.substr(0, 40) + " " + kGoodKey.substr(41),
         AppAdConfigErrorKind::InvalidSetting},
        {"key missing", "sdk_key", nullptr, AppAdConfigErrorKind::MissingSetting},
        {"key a number", "sdk_key", 42, AppAdConfigErrorKind::InvalidSetting},
        {"unit upper case", "banner_ad_unit_id", "FEDCBA9876543210",
         AppAdConfigErrorKind::InvalidSetting},
        {"unit 15 digits", "rewarded_ad_unit_id", "00ff00ff00ff00f",
         AppAdConfigErrorKind::InvalidSetting},
        {"unit not hex", "interstitial_ad_unit_id", "a1b2c3d4e5f6071g",
         AppAdConfigErrorKind::InvalidSetting},
        {"unit holding the key", "app_open_ad_unit_id", kGoodKey,
         AppAdConfigErrorKind::InvalidSetting},
        {"unit missing", "app_open_ad_unit_id", nullptr, AppAdConfigErrorKind::MissingSetting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json config = GoodConfig();
        // Null marks removal, which is how the missing cases differ from those with a wrong value.
        if (c.value.is_null()) {
            config.erase(c.setting);
        } else {
            config[c.setting] = c.value;
        }
        AppAdConfigResult result = LoadAppAdConfig(WriteConfig(config));
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().kind, c.kind);
        EXPECT_EQ(result.error().setting, c.setting);
        EXPECT_THAT(result.error().message, HasSubstr(c.setting));
        // No long stretch of the key may leak, whichever form it was given in.
        EXPECT_THAT(result.error().message, Not(HasSubstr(kGoodKey.substr(1, 20))));
    }
    // Runs after the loop, so it covers the trace of all the cases together.
    for (const std::string& line : trace) {
        EXPECT_THAT(line, Not(HasSubstr(kGoodKey.substr(1, 20))));
    }
}

TEST_F(AppAdConfigTest, UnreadableFilesAreStartUpErrorsThatKeepTheKeyOut) {
    std::string truncated = GoodConfig().dump();
    // Leaves 30 characters of the key in an unterminated string. A JSON parser's own error text
    // may quote what it last read, so passing that text on could expose the key.
    truncated.resize(truncated.find(kGoodKey) + 30);  // cut inside the key
    const std::pair<std::string, AppAdConfigErrorKind> cases[] = {
        {dir.File("missing.json"), AppAdConfigErrorKind::FileUnreadable},
        {dir.File(""), AppAdConfigErrorKind::FileUnreadable},  // the folder itself
        {dir.Write("torn.json", truncated), AppAdConfigErrorKind::NotJsonObject},
        {dir.Write("list.json", "[1, 2]"), AppAdConfigErrorKind::NotJsonObject},
    };
    for (const auto& [path, kind] : cases) {
        SCOPED_TRACE(path);
        AppAdConfigResult result = LoadAppAdConfig(path);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().kind, kind);
        EXPECT_THAT(result.error().message, HasSubstr(path));
        // Searches from index 0, unlike the test above, because the cut leaves the start of the
        // key unchanged.
        EXPECT_THAT(result.error().message, Not(HasSubstr(kGoodKey.substr(0, 20))));
        EXPECT_THROW(result.config(), engine::InvalidOperationException);
    }
    // A failed load reports through its result alone and emits no trace event, so the caller has
    // to act on the error.
    EXPECT_TRUE(trace.empty());
}

}  // namespace
}  // namespace ads::testing
