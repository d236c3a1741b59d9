#include "framework/saved_date_time.h"

#include "framework/saved_text.h"

#include "engine/core/exceptions.h"
#include "engine/core/log.h"

#include <fmt/format.h>

#include <utility>

namespace GameFramework {

SavedDateTime::SavedDateTime(std::string key, bool saveIfAbsent, DateTime time, bool autoSave)
    : SavedValue(autoSave), m_Key(std::move(key)), m_Value(time) {
    FinishConstruction(saveIfAbsent);
}

SavedDateTime::SavedDateTime(std::string key, bool saveIfAbsent, TimeSpan offset, bool autoSave)
    : SavedValue(autoSave), m_Key(std::move(key)), m_Value(DateTime::Now() + offset) {
    FinishConstruction(saveIfAbsent);
}

SavedDateTime::SavedDateTime(std::string key, bool saveIfAbsent, bool autoSave)
    : SavedValue(autoSave), m_Key(std::move(key)), m_Value(DateTime::Now()) {
    FinishConstruction(saveIfAbsent);
}

void SavedDateTime::FinishConstruction(bool saveIfAbsent) {
    Load();
    // An unreadable entry is as good as absent: written over once with the initial value, so
    // later runs read that same point instead of starting afresh each time.
    const bool unreadable = std::exchange(m_StoredTextUnreadable, false);
    if (saveIfAbsent && (!HasKey(m_Key) || unreadable)) {
        Save();
        m_Dirty = false;
        if (unreadable) {
            engine::Log::Warning(fmt::format("Saved time '{}': repaired with the initial value {}.",
                                             m_Key, m_Value.Ticks()));
        }
    }
}

void SavedDateTime::SetTime(DateTime time) {
    m_Value = time;
    SetDirty();
}

void SavedDateTime::ResetToNow() {
    m_Value = DateTime::Now();
    SetDirty();
}

void SavedDateTime::AddTime(TimeSpan span) {
    m_Value = m_Value + span;
    SetDirty();
}

TimeSpan SavedDateTime::Elapsed() const {
    return DateTime::Now() - m_Value;
}

bool SavedDateTime::HasElapsed(TimeSpan span) const {
    // now > value + span, compared as now - value > span: the sum could leave the date range,
    // the difference never does.
    return Elapsed() > span;
}

TimeSpan SavedDateTime::Remaining(TimeSpan span) const {
    std::int64_t afterElapsed = 0;
    std::int64_t remaining = 0;
    if (__builtin_sub_overflow(span.count(), Elapsed().count(), &afterElapsed) ||
        __builtin_sub_overflow(afterElapsed, HalfSecond.count(), &remaining)) {
        throw engine::ArgumentOutOfRangeException("span", std::to_string(span.count()),
                                                  "The remaining time does not fit a time span.");
    }
    return TimeSpan(remaining);
}

void SavedDateTime::Load() {
    if (m_Key.empty()) {
        return;
    }
    const std::string text = GetString(m_Key, {});
    if (text.empty()) {
        return;
    }
    const auto ticks = saved_detail::ParseInt64(text);
    if (ticks && *ticks >= DateTime::kMinTicks && *ticks <= DateTime::kMaxTicks) {
        m_Value = DateTime::FromTicks(*ticks);
        return;
    }
    m_StoredTextUnreadable = true;
    engine::Log::Warning(fmt::format(
        "Saved time '{}': the stored text '{}' is not a tick count of the date range; keeping "
        "the initial value.",
        m_Key, text));
}

void SavedDateTime::Save() {
    SetString(m_Key, std::to_string(m_Value.Ticks()));
}

}  // namespace GameFramework
