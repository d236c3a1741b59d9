/*
 * Builds local points in time from raw ticks or the system clock and keeps them within the
 * supported range. Now() asks the replaceable test clock first and the device clock otherwise.
 */
#include "framework/date_time.h"

#include "engine/core/exceptions.h"

#include <ctime>
#include <string>
#include <utility>

namespace GameFramework {
namespace {

// A function-local static, created at the first call and shared by Now and SetNowForTesting. An
// empty function means that no test clock is set.
std::function<DateTime()>& TestClock() {
    static std::function<DateTime()> s_Now;
    return s_Now;
}

}  // namespace

DateTime DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < kMinTicks || ticks > kMaxTicks) {
        throw engine::ArgumentOutOfRangeException(
            "ticks", std::to_string(ticks),
            "The tick count lies outside the date range, year 1 to year 9999.");
    }
    return DateTime(ticks);
}

DateTime DateTime::FromSystemClock(std::chrono::system_clock::time_point moment) {
    // Rounds down to whole ticks, for moments before 1970 too, where a plain cast would round
    // toward zero.
    const auto sinceEpoch = std::chrono::floor<TimeSpan>(moment.time_since_epoch());
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    // tm_gmtoff: the zone's offset from universal time at that moment, daylight saving included.
    const long offsetSeconds = localtime_r(&seconds, &local) != nullptr ? local.tm_gmtoff : 0;
    const TimeSpan offset = std::chrono::seconds(offsetSeconds);
    // Shifts from the 1970 epoch to year 1, then to local time: an offset of one hour adds
    // 36,000,000,000 ticks. If localtime_r fails, the offset is 0 and the result is universal
    // time.
    return FromTicks(kUnixEpochTicks + sinceEpoch.count() + offset.count());
}

DateTime DateTime::Now() {
    if (const auto& now = TestClock()) {
        return now();
    }
    return FromSystemClock(std::chrono::system_clock::now());
}

void DateTime::SetNowForTesting(std::function<DateTime()> now) {
    TestClock() = std::move(now);
}

DateTime DateTime::operator+(TimeSpan span) const {
    std::int64_t ticks = 0;
    // The overflow test runs first, because a wrapped sum could fall inside the valid range.
    if (__builtin_add_overflow(m_Ticks, span.count(), &ticks) || ticks < kMinTicks ||
        ticks > kMaxTicks) {
        throw engine::ArgumentOutOfRangeException(
            "span", std::to_string(span.count()),
            "The result lies outside the date range, year 1 to year 9999.");
    }
    return DateTime(ticks);
}

}  // namespace GameFramework
