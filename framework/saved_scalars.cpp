/*
 * Keeps four kinds of scalar in memory and mirrors them in the key-value store through
 * SavedValue's static helpers. Each constructor sets the default first and calls Load last,
 * because Load falls back on m_Value. Each SetValue assigns m_Value before SetDirty, because with
 * auto-save SetDirty calls Save at once and Save writes whatever m_Value then holds.
 */
#include "framework/saved_scalars.h"

#include <cmath>
#include <utility>

namespace GameFramework {

SavedInt::SavedInt(std::string key, std::int32_t defaultValue, bool autoSave)
    : SavedValue(autoSave), m_Key(std::move(key)), m_Value(defaultValue) {
    Load();
}

void SavedInt::SetValue(std::int32_t value) {
    if (value == m_Value) {
        return;
    }
    m_Value = value;
    SetDirty();
}

void SavedInt::Load() {
    if (!m_Key.empty()) {
        m_Value = GetInt(m_Key, m_Value);
    }
}

void SavedInt::Save() {
    SetInt(m_Key, m_Value);
}

SavedBool::SavedBool(std::string key, bool defaultValue, bool autoSave)
    : SavedValue(autoSave), m_Key(std::move(key)), m_Value(defaultValue) {
    Load();
}

void SavedBool::SetValue(bool value) {
    if (value == m_Value) {
        return;
    }
    m_Value = value;
    SetDirty();
}

void SavedBool::Load() {
    if (!m_Key.empty()) {
        m_Value = GetBool(m_Key, m_Value);
    }
}

void SavedBool::Save() {
    SetBool(m_Key, m_Value);
}

SavedString::SavedString(std::string key, std::optional<std::string> defaultValue, bool autoSave)
    : SavedValue(autoSave), m_Key(std::move(key)), m_Value(std::move(defaultValue)) {
    Load();
}

void SavedString::SetValue(std::optional<std::string> value) {
    if (value == m_Value) {
        return;
    }
    m_Value = std::move(value);
    SetDirty();
}

void SavedString::Load() {
    if (m_Key.empty()) {
        return;
    }
    // Without the HasKey test below, a missing entry would turn an absent default into a present,
    // empty text, since GetString returns a plain string.
    if (m_Value.has_value()) {
        m_Value = GetString(m_Key, *m_Value);
    } else if (HasKey(m_Key)) {
        // An absent default has no text to pass as the store's default.
        m_Value = GetString(m_Key, {});
    }
}

void SavedString::Save() {
    SetString(m_Key, m_Value.value_or(std::string{}));
}

SavedFloat::SavedFloat(std::string key, float defaultValue, bool autoSave)
    : SavedValue(autoSave), m_Key(std::move(key)), m_Value(defaultValue) {
    Load();
}

void SavedFloat::SetValue(float value) {
    // The comparison is with the last accepted value: from 1.0, a set to 1.00005 is dropped and
    // m_Value stays 1.0, so a later 1.0002 differs by about 0.0002 and is kept.
    if (std::fabs(value - m_Value) <= kChangeTolerance) {
        return;
    }
    m_Value = value;
    SetDirty();
}

void SavedFloat::Load() {
    m_Value = GetFloat(m_Key, m_Value);
}

void SavedFloat::Save() {
    if (!m_Key.empty()) {
        SetFloat(m_Key, m_Value);
    }
}

}  // namespace GameFramework
