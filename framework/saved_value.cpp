#include "framework/saved_value.h"

#include "engine/store/key_value_store.h"

#include <algorithm>

namespace GameFramework {

SavedValue::SavedValue(bool autoSave) : m_AutoSave(autoSave) {
    if (!autoSave) {
        DeferredList().push_back(this);
    }
}

SavedValue::~SavedValue() {
    // A deferred value may die before the process ends (a nested record replaced at a load, a
    // test's value); the list must not keep its address.
    if (!m_AutoSave) {
        auto& list = DeferredList();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

std::vector<SavedValue*>& SavedValue::DeferredList() {
    // Made at first use, so it outlives every value that registers in it.
    static std::vector<SavedValue*> s_DeferredValues;
    return s_DeferredValues;
}

const std::vector<SavedValue*>& SavedValue::DeferredValues() {
    return DeferredList();
}

void SavedValue::ResetDeferredValuesForTesting() {
    DeferredList().clear();
}

void SavedValue::SetDirty() {
    m_Dirty = true;
    if (m_AutoSave) {
        Save();
        m_Dirty = false;
    }
}

void SavedValue::ForceSave() {
    Save();
    m_Dirty = false;
}

void SavedValue::SaveIfDirty() {
    if (m_Dirty) {
        Save();
        m_Dirty = false;
    }
}

void SavedValue::SaveAll() {
    // By index: a value's Save never adds to the list, but an index stays valid if it did.
    auto& list = DeferredList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i]->SaveIfDirty();
    }
}

void SavedValue::SetInt(std::string_view key, std::int32_t value) {
    engine::KeyValueStore::Default().SetInt(key, value);
}

std::int32_t SavedValue::GetInt(std::string_view key, std::int32_t defaultValue) {
    return engine::KeyValueStore::Default().GetInt(key, defaultValue);
}

void SavedValue::SetFloat(std::string_view key, float value) {
    engine::KeyValueStore::Default().SetFloat(key, value);
}

float SavedValue::GetFloat(std::string_view key, float defaultValue) {
    return engine::KeyValueStore::Default().GetFloat(key, defaultValue);
}

void SavedValue::SetString(std::string_view key, std::string_view value) {
    engine::KeyValueStore::Default().SetString(key, value);
}

std::string SavedValue::GetString(std::string_view key, std::string_view defaultValue) {
    return engine::KeyValueStore::Default().GetString(key, defaultValue);
}

bool SavedValue::HasKey(std::string_view key) {
    return engine::KeyValueStore::Default().HasKey(key);
}

void SavedValue::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

bool SavedValue::GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

}  // namespace GameFramework
