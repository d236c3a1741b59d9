#pragma once
// A persisted point in time on the device's local clock, stored as the decimal digits of its
// tick count. Loaded once in the constructor; with saveIfAbsent and nothing stored, the initial
// value is written at once, so every later run reads that same point.
//
// SetTime, ResetToNow and AddTime always mark (and, with auto-save, write), also when the value
// does not change. A stored text that is not a tick count of the date range keeps the initial
// value, and the log says so; with saveIfAbsent that value is written over it at once (logged).

#include "framework/date_time.h"
#include "framework/saved_value.h"

#include <chrono>
#include <string>
#include <string_view>

namespace GameFramework {

class SavedDateTime final : public SavedValue {
  public:
    // Ready-made spans for callers; Remaining subtracts HalfSecond. Plain static fields, so a
    // caller may retune them.
    static inline TimeSpan HalfSecond = std::chrono::milliseconds(500);
    static inline TimeSpan OneSecond = std::chrono::seconds(1);
    static inline TimeSpan OneHour = std::chrono::hours(1);
    static inline TimeSpan OneDay = std::chrono::hours(24);
    static inline TimeSpan TwoDays = std::chrono::hours(48);

    // Display patterns for spans: two-digit minutes and seconds; hours, minutes and seconds. The
    // backslash marks the colon as a literal character. Nothing here applies them.
    static constexpr std::string_view MinutesSecondsFormat = "mm\\:ss";
    static constexpr std::string_view HoursMinutesSecondsFormat = "hh\\:mm\\:ss";

    // Initial value `time`.
    SavedDateTime(std::string key, bool saveIfAbsent, DateTime time, bool autoSave);
    // Initial value now plus `offset` (engine::ArgumentOutOfRangeException outside the range).
    SavedDateTime(std::string key, bool saveIfAbsent, TimeSpan offset, bool autoSave);
    // Initial value now.
    SavedDateTime(std::string key, bool saveIfAbsent, bool autoSave);

    DateTime Value() const { return m_Value; }

    void SetTime(DateTime time);
    void ResetToNow();
    // engine::ArgumentOutOfRangeException naming "span" when the result leaves the date range;
    // the value is then unchanged and nothing is written.
    void AddTime(TimeSpan span);

    // Now minus the value: negative when the value lies in the future.
    TimeSpan Elapsed() const;
    // Whether now lies strictly after the value plus `span`.
    bool HasElapsed(TimeSpan span) const;
    // span - Elapsed() - HalfSecond, not clamped. engine::ArgumentOutOfRangeException naming
    // "span" when the result does not fit a TimeSpan.
    TimeSpan Remaining(TimeSpan span) const;

  protected:
    // An empty key skips loading; writes still go under it.
    void Load() override;
    void Save() override;

  private:
    void FinishConstruction(bool saveIfAbsent);

    const std::string m_Key;
    DateTime m_Value;
    bool m_StoredTextUnreadable = false;  // set by Load, read once by the constructor
};

}  // namespace GameFramework
