#pragma once
// Points in time on the device's local clock, counted in ticks of 100 ns since midnight at the
// start of 1 January of year 1 (Gregorian), up to the last tick of year 9999. Whether a point was
// local or universal is not kept: every DateTime counts as local clock time.

#include <chrono>
#include <compare>
#include <cstdint>
#include <functional>
#include <ratio>

namespace GameFramework {

// A signed span of time in ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

class DateTime {
  public:
    static constexpr std::int64_t kMinTicks = 0;
    // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    // 1970-01-01 00:00, where the system clock counts from.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    // 0001-01-01 00:00.
    constexpr DateTime() = default;

    // engine::ArgumentOutOfRangeException naming "ticks" outside kMinTicks..kMaxTicks.
    static DateTime FromTicks(std::int64_t ticks);
    // The local date and time of a moment of the system clock, with the offset from universal
    // time that the device's time zone has at that moment.
    static DateTime FromSystemClock(std::chrono::system_clock::time_point moment);
    // The device's local date and time now (or the test clock, when one is set).
    static DateTime Now();

    // Test seam, never called by the game: makes Now() answer `now`; an empty function restores
    // the device clock.
    static void SetNowForTesting(std::function<DateTime()> now);

    constexpr std::int64_t Ticks() const { return m_Ticks; }

    // engine::ArgumentOutOfRangeException naming "span" when the result leaves the date range.
    DateTime operator+(TimeSpan span) const;
    // Always representable: both points lie in the date range.
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }

    constexpr auto operator<=>(const DateTime&) const = default;

  private:
    explicit constexpr DateTime(std::int64_t ticks) : m_Ticks(ticks) {}

    std::int64_t m_Ticks = 0;
};

}  // namespace GameFramework
