/*
 * Tests a date and time kept in the store as a decimal count of ticks. The fixture puts a clock
 * under the test's control, so elapsed and remaining time can be checked to the tick by assigning
 * to `now`. The LocalClock tests do without that fixture: they check the conversion from the
 * system clock to local time, switching the process's time zone where they need a known offset.
 */
#include "framework/saved_date_time.h"

#include "saved_store_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace {

using namespace GameFramework;
using namespace std::chrono_literals;
using saved_test::SavedStoreTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The smallest step a TimeSpan can make, used to land just past a limit.
constexpr TimeSpan kTick{1};

// A fixed test clock that the test moves by hand.
class SavedTimes : public SavedStoreTest {
  protected:
    SavedTimes() {
        // The clock reads the member on each call, so assigning to `now` is enough to move time.
        // It holds `this` and must not be asked once the fixture is gone.
        DateTime::SetNowForTesting([this] { return now; });
    }

    DateTime now = DateTime::FromTicks(638'000'000'000'000'000);  // in the year 2022
};

std::string TicksText(DateTime time) {
    return std::to_string(time.Ticks());
}

TEST_F(SavedTimes, SaveIfAbsentWritesTheInitialValueAtOnce) {
    SavedDateTime started("started", true, true);
    EXPECT_EQ(started.Value(), now);
    EXPECT_EQ(Store().GetString("started", {}), TicksText(now));
    EXPECT_FALSE(started.IsDirty());

    // An hour later the second object still reads the first moment, and `writes` shows a single
    // entry because a stored value is not saved again.
    const DateTime first = now;
    now = now + 1h;
    SavedDateTime reread("started", true, true);
    EXPECT_EQ(reread.Value(), first);
    EXPECT_THAT(writes, ElementsAre("started"));
}

// Setting the same value or adding nothing still writes here: the initial value was never stored,
// so the key would otherwise stay absent.
TEST_F(SavedTimes, WithoutSaveIfAbsentOnlyTheChangingOperationsWrite) {
    struct Case {
        const char* name;
        std::function<void(SavedDateTime&)> change;
        std::function<DateTime(DateTime initial)> expected;
    } cases[] = {
        {"SetTime", [](SavedDateTime& t) { t.SetTime(DateTime::FromTicks(5)); },
         [](DateTime) { return DateTime::FromTicks(5); }},
        {"SetTime to the same value", [](SavedDateTime& t) { t.SetTime(t.Value()); },
         [](DateTime initial) { return initial; }},
        {"ResetToNow", [](SavedDateTime& t) { t.ResetToNow(); }, [this](DateTime) { return now; }},
        {"AddTime", [](SavedDateTime& t) { t.AddTime(-2s); },
         [](DateTime initial) { return initial + -2s; }},
        {"AddTime of nothing", [](SavedDateTime& t) { t.AddTime(TimeSpan::zero()); },
         [](DateTime initial) { return initial; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own key, or it would load the text saved by the case before it.
        const std::string key = std::string("time ") + c.name;
        SavedDateTime time(key, false, 10min, true);
        const DateTime initial = now + 10min;
        EXPECT_EQ(time.Value(), initial);
        EXPECT_FALSE(Store().HasKey(key));

        // Moving the clock shows that the value stays fixed after construction and that ResetToNow
        // takes the new moment.
        now = now + 1s;
        c.change(time);
        EXPECT_EQ(time.Value(), c.expected(initial));
        EXPECT_EQ(Store().GetString(key, {}), TicksText(c.expected(initial)));
        EXPECT_FALSE(time.IsDirty());
    }
}

// HasElapsed is strict: at exactly 10 s it is false, one tick later true. Remaining is the span
// minus the elapsed time minus HalfSecond, so it reaches zero HalfSecond before the span is over
// and then turns negative.
TEST_F(SavedTimes, HasElapsedAndRemainingAtTheirEdges) {
    const DateTime start = now;
    SavedDateTime time("t", false, start, true);
    const TimeSpan span = 10s;

    now = start + span;
    EXPECT_FALSE(time.HasElapsed(span));
    now = start + span + kTick;
    EXPECT_TRUE(time.HasElapsed(span));

    now = start + (span - SavedDateTime::HalfSecond);
    EXPECT_EQ(time.Remaining(span), TimeSpan::zero());
    now = now + kTick;
    EXPECT_EQ(time.Remaining(span), -kTick);
    now = start + 1h;
    EXPECT_EQ(time.Remaining(span), span - 1h - SavedDateTime::HalfSecond);  // not clamped

    now = start + -3s;  // the device clock was set back
    EXPECT_EQ(time.Elapsed(), -3s);
    // The elapsed time is -3 s, which is not more than zero, so even an empty span has not passed.
    EXPECT_FALSE(time.HasElapsed(TimeSpan::zero()));

    // Spans beyond the date range still answer, and a remainder too long for a span is refused.
    EXPECT_FALSE(time.HasElapsed(TimeSpan::max()));
    EXPECT_TRUE(time.HasElapsed(TimeSpan::min()));
    // The clock is still 3 s behind the start, so the remainder would be the longest span plus 3 s
    // less HalfSecond, which no longer fits.
    EXPECT_THROW(time.Remaining(TimeSpan::max()), engine::ArgumentOutOfRangeException);
}

// The value starts 5 ticks below the maximum. Adding 6 goes past the top, and subtracting
// kMaxTicks would end at -5, below the first tick. Adding exactly 5 lands on the maximum and is
// accepted.
TEST_F(SavedTimes, AddTimeOutsideTheDateRangeChangesNothing) {
    SavedDateTime time("t", false, DateTime::FromTicks(DateTime::kMaxTicks - 5), true);
    for (TimeSpan span : {TimeSpan(6), TimeSpan::max(), -TimeSpan(DateTime::kMaxTicks)}) {
        try {
            time.AddTime(span);
            ADD_FAILURE() << "no error for " << span.count();
        } catch (const engine::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.paramName(), "span");
        }
        EXPECT_EQ(time.Value().Ticks(), DateTime::kMaxTicks - 5);
    }
    EXPECT_THAT(writes, IsEmpty());
    time.AddTime(TimeSpan(5));
    EXPECT_EQ(Store().GetString("t", {}), std::to_string(DateTime::kMaxTicks));
}

// The accepted range ends exactly at kMaxTicks; the next number up is refused, and so is
// 9223372036854775808, which is one more than a signed 64-bit integer can hold.
TEST_F(SavedTimes, StoredTicksLoadAndUnreadableTextsKeepTheInitialValueRepairedOnce) {
    struct Case {
        const char* stored;
        std::optional<std::int64_t> ticks;  // none: the initial value stays
    } cases[] = {
        {"0", 0},
        {" 42 ", 42},
        {"3155378975999999999", DateTime::kMaxTicks},
        {"3155378976000000000", std::nullopt},
        {"-1", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"12.5", std::nullopt},
        {"yesterday", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        warnings.clear();
        Store().SetString("t", c.stored);
        // Loaded first without saveIfAbsent, to show that reading alone leaves even an unreadable
        // text in place for the repair below.
        SavedDateTime kept("t", false, true);
        EXPECT_EQ(kept.Value(), c.ticks ? DateTime::FromTicks(*c.ticks) : now);
        EXPECT_EQ(Store().GetString("t", {}), c.stored)
            << "without saveIfAbsent nothing is written";

        const DateTime firstRun = now;
        SavedDateTime time("t", true, true);
        EXPECT_EQ(time.Value(), c.ticks ? DateTime::FromTicks(*c.ticks) : firstRun);
        // A readable text is kept as it was, so " 42 " keeps its spaces; only an unreadable one is
        // replaced by the current time.
        EXPECT_EQ(Store().GetString("t", {}), c.ticks ? c.stored : TicksText(firstRun));
        // The next run reads the repaired point instead of starting from its own now.
        now = now + 1h;
        // Drops what the two earlier loads reported, so the check below concerns only the load
        // after the repair.
        warnings.clear();
        SavedDateTime nextRun("t", true, true);
        EXPECT_EQ(nextRun.Value(), c.ticks ? DateTime::FromTicks(*c.ticks) : firstRun);
        EXPECT_TRUE(warnings.empty());
        // Turns the clock back, so that each case starts from the same moment.
        now = firstRun;
    }
}

TEST_F(SavedTimes, AnEmptyKeySkipsLoadingButStillWrites) {
    Store().SetString("", "42");
    SavedDateTime time("", false, true);
    EXPECT_EQ(time.Value(), now);
    time.ResetToNow();
    EXPECT_EQ(Store().GetString("", {}), TicksText(now));
}

// Sets the process's time zone for one test and restores it.
class ZoneOverride {
  public:
    explicit ZoneOverride(const char* zone) {
        // The old value is copied into a string, because the pointer from getenv may stop being
        // valid once setenv is called.
        if (const char* old = std::getenv("TZ")) {
            m_Previous = old;
        }
        setenv("TZ", zone, 1);
        // Makes the C library take up the new TZ value. The setting applies to the whole process,
        // so other threads must not work with local time meanwhile.
        tzset();
    }
    ~ZoneOverride() {
        // An unset variable is removed again rather than set to an empty text, which is a
        // different setting.
        if (m_Previous) {
            setenv("TZ", m_Previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would restore the zone a second time, possibly in the middle of another override.
    ZoneOverride(const ZoneOverride&) = delete;
    ZoneOverride& operator=(const ZoneOverride&) = delete;

  private:
    std::optional<std::string> m_Previous;
};

TEST(LocalClock, SystemMomentsTakeTheZoneOffsetOfTheirMoment) {
    using std::chrono::sys_days;
    using std::chrono::year;
    const auto winter = sys_days{year{2024} / 1 / 15} + 12h;
    const auto summer = sys_days{year{2024} / 7 / 15} + 12h;
    // Gives the ticks of a moment with no zone applied; the checks shift the moment by the
    // expected offset before the call.
    const auto ticksOf = [](std::chrono::system_clock::time_point moment) {
        return std::chrono::floor<TimeSpan>(moment.time_since_epoch()).count() +
               DateTime::kUnixEpochTicks;
    };
    {
        ZoneOverride zone("UTC0");
        EXPECT_EQ(DateTime::FromSystemClock(std::chrono::system_clock::time_point{}).Ticks(),
                  DateTime::kUnixEpochTicks);
        EXPECT_EQ(DateTime::FromSystemClock(winter).Ticks(), ticksOf(winter));
    }
    {
        // One hour ahead in winter, two in summer.
        ZoneOverride zone("CET-1CEST,M3.5.0,M10.5.0/3");
        // Noon UTC becomes 13:00 in January and 14:00 in July, so the offset has to come from the
        // converted moment and not from today's date.
        EXPECT_EQ(DateTime::FromSystemClock(winter).Ticks(), ticksOf(winter + 1h));
        EXPECT_EQ(DateTime::FromSystemClock(summer).Ticks(), ticksOf(summer + 2h));
    }
    {
        // In this notation a positive number means hours behind UTC, so noon becomes 07:00.
        ZoneOverride zone("EST5");
        EXPECT_EQ(DateTime::FromSystemClock(winter).Ticks(), ticksOf(winter - 5h));
    }
}

// Two readings of the system clock enclose the one under test. Equal values are allowed, since all
// three may fall on the same tick.
TEST(LocalClock, NowFollowsTheDeviceClockWithoutATestClock) {
    const DateTime before = DateTime::FromSystemClock(std::chrono::system_clock::now());
    const DateTime now = DateTime::Now();
    const DateTime after = DateTime::FromSystemClock(std::chrono::system_clock::now());
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

}  // namespace
