#include "framework/saved_record.h"

#include "engine/core/object.h"

#include <typeinfo>
#include <utility>

namespace GameFramework {

SavedRecord::SavedRecord() : SavedValue(false) {}

SavedRecord::SavedRecord(bool autoSave) : SavedValue(autoSave) {}

void SavedRecord::Load() {
    if (!m_Value.empty()) {
        std::vector<std::string> entries;
        std::string problem;
        if (saved_detail::ReadListText(m_Value, entries, problem) ==
            saved_detail::ListTextRead::Unreadable) {
            // Every field keeps its initial value; the next save replaces the text.
            engine::Log::Warning(
                fmt::format("{}: the stored text cannot be read ({}); keeping the initial values.",
                            Describe(), problem));
        } else {
            m_Fields.value = std::move(entries);
        }
    }
    BeginSerialize(true);
    OnLoaded();
}

void SavedRecord::BeginSerialize(bool reading) {
    m_Cursor = 0;
    if (reading) {
        OnSerialize();
    }
}

void SavedRecord::Serialize(std::int32_t& value, bool reading) {
    if (!reading) {
        WriteEntry(saved_detail::FormatInt(value));
    } else if (const std::string* entry = TakeEntry()) {
        value = saved_detail::ParseInt32(*entry).value_or(0);
    }
}

void SavedRecord::Serialize(float& value, bool reading) {
    if (!reading) {
        WriteEntry(saved_detail::FormatFloat(value));
    } else if (const std::string* entry = TakeEntry()) {
        value = saved_detail::ParseFloat(*entry).value_or(0.0f);
    }
}

void SavedRecord::Serialize(bool& value, bool reading) {
    if (!reading) {
        WriteEntry(saved_detail::FormatBool(value));
    } else if (const std::string* entry = TakeEntry()) {
        value = saved_detail::ParseBool(*entry);
    }
}

void SavedRecord::Serialize(std::string& value, bool reading) {
    if (!reading) {
        WriteEntry(value);
    } else if (const std::string* entry = TakeEntry()) {
        value = *entry;
    }
}

void SavedRecord::Skip(bool reading) {
    if (reading) {
        // No bound test: a later read past the end keeps its field.
        ++m_Cursor;
    } else {
        WriteEntry({});
    }
}

std::string SavedRecord::ToJson() const {
    return engine::ToJson(m_Fields);
}

std::string SavedRecord::Describe() const {
    const std::string kind = engine::SimpleTypeName(typeid(*this));
    return m_Holder.empty() ? "Saved record " + kind : m_Holder + ", nested " + kind;
}

const std::string* SavedRecord::TakeEntry() {
    if (m_Cursor >= m_Fields.value.size()) {
        return nullptr;
    }
    return &m_Fields.value[m_Cursor++];
}

void SavedRecord::WriteEntry(std::string entry) {
    // Overwrites from the start and never shortens: entries behind the last one written stay.
    if (m_Cursor == m_Fields.value.size()) {
        m_Fields.value.push_back(std::move(entry));
    } else {
        m_Fields.value[m_Cursor] = std::move(entry);
    }
    ++m_Cursor;
}

void SavedRecord::WarnUnreadable(std::string_view what, std::string_view problem) const {
    engine::Log::Warning(
        fmt::format("{}: {} at position {} cannot be read ({}); the field keeps "
                    "its value.",
                    Describe(), what, m_Cursor - 1, problem));
}

void SavedRecord::LoadNested(SavedRecord& record, std::string text) const {
    record.m_Holder = Describe();
    record.m_Value = std::move(text);
    record.Load();
}

std::string SavedRecord::WriteNested(SavedRecord& record) {
    record.BeginSerialize(false);
    return record.ToJson();
}

}  // namespace GameFramework
