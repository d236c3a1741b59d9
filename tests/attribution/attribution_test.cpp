/*
 * Drives ad revenue records and events through the Attribution singleton and checks both places
 * they come out: the queue file, read back with ReadQueue, and the trace, caught by a listener.
 * The fixture points a fresh engine at a temporary folder, so a test works on a queue of its own.
 * Some tests write raw bytes straight into the queue file to stand for a process that died
 * mid-write. Refused input is checked through the return value, the log or an exception.
 */
#include "attribution/attribution.h"
#include "attribution/revenue_queue.h"
#include "engine/core/engine.h"
#include "engine/core/trace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace attribution {
namespace {

using ::testing::HasSubstr;

// Everything but revenue and placement is fixed, so a test can rebuild the same record and compare
// it with one read back from the queue.
AdRevenue Record(double revenue, const std::string& placement) {
    AdRevenue record(kAdRevenueSourceLocalMediation);
    record.SetRevenue(revenue, "USD");
    record.SetAdRevenueNetwork("Local Test Network");
    record.SetAdRevenueUnit("3333cccc4444dddd");
    record.SetAdRevenuePlacement(placement);
    return record;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class AttributionTest : public ::testing::Test {
  public:
    // The process id and test name keep tests that run in parallel out of one another's queue. The
    // folder is made before the engine is given its path.
    AttributionTest()
        : dir_(std::filesystem::temp_directory_path() /
               ("vantle_attribution_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(dir_);
        engine::AppEnvironment environment;
        environment.persistentDataPath = dir_.string();
        engine_ = std::make_unique<engine::Engine>(environment);
        listener_ = engine::Trace::AddListener([this](const engine::TraceFields& event) {
            if (event["type"] == "attribution") {
                tracked.push_back(event);
            } else if (event["type"] == "log") {
                logs.push_back(event["message"].get<std::string>());
            }
        });
    }
    // The listener goes first because its lambda holds this; the engine goes before the folder it
    // was given. Passing an error_code keeps remove_all from throwing out of a destructor.
    ~AttributionTest() override {
        engine::Trace::RemoveListener(listener_);
        engine_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    std::string QueuePath() const { return (dir_ / "attribution_queue.jsonl").string(); }
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a test reads it.
    void AppendRaw(const std::string& bytes) const {
        std::ofstream(QueuePath(), std::ios::binary | std::ios::app) << bytes;
    }

    std::vector<engine::TraceFields> tracked;
    std::vector<std::string> logs;

  protected:
    std::filesystem::path dir_;

  private:
    std::unique_ptr<engine::Engine> engine_;
    int listener_ = 0;
};

TEST_F(AttributionTest, TrackedRecordsAreQueuedOneLineEachAndTraced) {
    Attribution& sdk = Attribution::Get();
    EXPECT_EQ(sdk.queuePath(), QueuePath());
    EXPECT_TRUE(sdk.TrackAdRevenue(Record(0.015, "win_bonus")));
    EXPECT_TRUE(sdk.TrackAdRevenue(std::make_unique<AdRevenue>(Record(0.002, ""))));

    QueueContents queue = ReadQueue(QueuePath());
    EXPECT_EQ(queue.skippedLines, 0);
    ASSERT_EQ(queue.records.size(), 2u);
    EXPECT_EQ(queue.records[0], Record(0.015, "win_bonus"));
    EXPECT_EQ(queue.records[1], Record(0.002, ""));
    std::string text = ReadText(QueuePath());
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    // Pins the exact text of a line, key order included, since a changed name or order would alter
    // the file format.
    EXPECT_EQ(
        text.substr(0, text.find('\n')),
        R"({"source":"local_ads_mediation","revenue":0.015,"currency":"USD",)"
        R"("network":"Local Test Network","ad_unit":"3333cccc4444dddd","placement":"win_bonus"})");

    ASSERT_EQ(tracked.size(), 2u);
    EXPECT_EQ(tracked[0]["revenue"], 0.015);
    EXPECT_EQ(tracked[0]["currency"], "USD");
    EXPECT_EQ(tracked[0]["ad_unit"], "3333cccc4444dddd");
    EXPECT_EQ(tracked[0]["placement"], "win_bonus");
    EXPECT_EQ(tracked[0]["queued"], true);
}

TEST_F(AttributionTest, EventsAreTrackedByTheirTokenAndAnEmptyTokenIsRefused) {
    Attribution& sdk = Attribution::Get();
    EXPECT_TRUE(sdk.TrackEvent("abc123"));
    EXPECT_FALSE(sdk.TrackEvent(""));
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0]["what"], "event");
    EXPECT_EQ(tracked[0]["token"], "abc123");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("without a token"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(QueuePath())) << "the revenue queue holds no events";
}

TEST_F(AttributionTest, TornLastLineFromACrashIsSkippedAndTheNextRecordStaysWhole) {
    Attribution& sdk = Attribution::Get();
    ASSERT_TRUE(sdk.TrackAdRevenue(Record(0.01, "first")));
    std::string whole = Record(0.02, "cut").ToJson().dump();
    // Half of the JSON text has neither closing brace nor line end, so it forms a broken second
    // line.
    AppendRaw(whole.substr(0, whole.size() / 2));  // the process died mid-write

    QueueContents queue = ReadQueue(QueuePath());
    ASSERT_EQ(queue.records.size(), 1u);
    EXPECT_EQ(queue.skippedLines, 1);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_THAT(logs[0], HasSubstr("line 2"));
    EXPECT_THAT(logs[0], HasSubstr("torn"));

    // Appending must not glue the record to the fragment: the file then holds the first record,
    // the fragment and the new record, giving two records and one skipped line.
    ASSERT_TRUE(sdk.TrackAdRevenue(Record(0.03, "after restart")));
    queue = ReadQueue(QueuePath());
    EXPECT_EQ(queue.skippedLines, 1);
    ASSERT_EQ(queue.records.size(), 2u);
    EXPECT_EQ(queue.records[0].placement(), "first");
    EXPECT_EQ(queue.records[1], Record(0.03, "after restart"));
}

TEST_F(AttributionTest, LastLineCutOnlyBeforeItsLineEndIsKept) {
    AppendRaw(Record(0.04, "whole").ToJson().dump());
    QueueContents queue = ReadQueue(QueuePath());
    EXPECT_EQ(queue.skippedLines, 0);
    ASSERT_EQ(queue.records.size(), 1u);
    // The record already there has no line end, so one must come before the new one; run together
    // on one line, the two would not parse as JSON.
    ASSERT_TRUE(Attribution::Get().TrackAdRevenue(Record(0.05, "next")));
    queue = ReadQueue(QueuePath());
    ASSERT_EQ(queue.records.size(), 2u);
    EXPECT_EQ(queue.records[1].placement(), "next");
}

TEST_F(AttributionTest, APlacementThatIsNotUtf8IsQueuedWithTheBadBytesReplaced) {
    // Neither 0xFF nor 0xFE can occur in UTF-8, and each becomes one U+FFFD, so two bad bytes give
    // two replacement characters.
    ASSERT_TRUE(Attribution::Get().TrackAdRevenue(Record(0.02, "win\xff\xfe_more")));
    QueueContents queue = ReadQueue(QueuePath());
    ASSERT_EQ(queue.records.size(), 1u);
    EXPECT_EQ(queue.skippedLines, 0);
    EXPECT_EQ(queue.records[0].ToJson()["placement"], "win\ufffd\ufffd_more");
}

TEST_F(AttributionTest, MissingQueueIsEmpty) {
    QueueContents queue = ReadQueue(QueuePath());
    EXPECT_TRUE(queue.records.empty());
    EXPECT_EQ(queue.skippedLines, 0);
    EXPECT_TRUE(logs.empty());
}

TEST_F(AttributionTest, RecordsThatCannotBeQueuedAreRefusedWithAReason) {
    Attribution& sdk = Attribution::Get();
    // JSON has no number for NaN or infinity, and a negative amount is refused as well; none of
    // the three may even create the file.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity(), -0.5}) {
        EXPECT_FALSE(sdk.TrackAdRevenue(Record(bad, "bad")));
    }
    EXPECT_FALSE(std::filesystem::exists(QueuePath()));
    EXPECT_THROW(sdk.TrackAdRevenue(std::unique_ptr<AdRevenue>()), engine::ArgumentException);

    sdk.SetQueuePath((dir_ / "no_such_folder" / "queue.jsonl").string());
    logs.clear();
    EXPECT_FALSE(sdk.TrackAdRevenue(Record(0.01, "x")));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_THAT(logs[0], HasSubstr("no_such_folder"));
    ASSERT_FALSE(tracked.empty());
    // A record that could not be written is still traced, marked as not queued.
    EXPECT_EQ(tracked.back()["queued"], false);
}

}  // namespace
}  // namespace attribution
