#pragma once
// A persisted dictionary, kept in the store as one JSON text under one key and rewritten whole at
// every change. Entries are held and stored in key order; each is its own JSON text inside the
// list text: {"value":["{\"key\":\"a\",\"value\":1}"]}.
//
// Without a stored text the held dictionary is the very object passed as the default; with one,
// it is a new dictionary read from the text. A text that cannot be read (not the stored form, an
// entry that does not parse, a key that occurs twice) keeps the default, and the log says so.
//
// An absent key raises engine::KeyNotFoundException, a key added twice
// engine::DuplicateKeyException, in both cases before anything is changed or written.
// Iteration is read-only: every change goes through the operations below, which write it.

#include "framework/saved_value.h"

#include "engine/core/exceptions.h"
#include "engine/core/log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GameFramework {

template <class TKey, class TValue>
class SavedDictionary final : public SavedValue {
  public:
    using Dictionary = std::map<TKey, TValue>;
    using value_type = typename Dictionary::value_type;
    using const_iterator = typename Dictionary::const_iterator;

    // A null default becomes a new empty dictionary.
    SavedDictionary(std::string key, std::shared_ptr<Dictionary> defaultDictionary, bool autoSave)
        : SavedValue(autoSave), m_Key(std::move(key)), m_Value(std::move(defaultDictionary)) {
        Load();
    }

    void Add(TKey key, TValue value) {
        if (m_Value->contains(key)) {
            saved_detail::ThrowDuplicateKey(key);
        }
        m_Value->emplace(std::move(key), std::move(value));
        SetDirty();
    }

    // Marks only when an entry was removed.
    bool Remove(const TKey& key) {
        if (m_Value->erase(key) == 0) {
            return false;
        }
        SetDirty();
        return true;
    }

    // Replaces the value of a present key unless it already equals `value`; marks only when
    // replaced.
    void Set(const TKey& key, TValue value) {
        const auto found = m_Value->find(key);
        if (found == m_Value->end()) {
            saved_detail::ThrowKeyNotFound(key);
        }
        if (found->second == value) {
            return;
        }
        found->second = std::move(value);
        SetDirty();
    }

    const TValue& Get(const TKey& key) const {
        const auto found = m_Value->find(key);
        if (found == m_Value->end()) {
            saved_detail::ThrowKeyNotFound(key);
        }
        return found->second;
    }

    std::int32_t Count() const { return static_cast<std::int32_t>(m_Value->size()); }
    bool ContainsKey(const TKey& key) const { return m_Value->contains(key); }
    bool ContainsValue(const TValue& value) const {
        return std::any_of(m_Value->begin(), m_Value->end(),
                           [&](const auto& entry) { return entry.second == value; });
    }

    // In key order.
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(m_Value->size());
        for (const auto& entry : *m_Value) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    // In key order.
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(m_Value->size());
        for (const auto& entry : *m_Value) {
            values.push_back(entry.second);
        }
        return values;
    }

    const_iterator begin() const { return m_Value->cbegin(); }
    const_iterator end() const { return m_Value->cend(); }

  protected:
    void Load() override {
        const std::string text = GetString(m_Key, {});
        if (!text.empty()) {
            DictionaryWrapper<TKey, TValue> read;
            try {
                read.FromJson(text);
                m_Value = std::make_shared<Dictionary>(std::move(read.value));
                return;
            } catch (const engine::Exception& error) {
                // engine::JsonError or engine::DuplicateKeyException
                engine::Log::Warning(fmt::format(
                    "Saved dictionary '{}': the stored text cannot be read ({}); keeping the "
                    "default.",
                    m_Key, error.what()));
            }
        }
        if (m_Value == nullptr) {
            m_Value = std::make_shared<Dictionary>();
        }
    }

    void Save() override {
        DictionaryWrapper<TKey, TValue> stored;
        stored.value = *m_Value;
        SetString(m_Key, stored.ToJson());
    }

  private:
    const std::string m_Key;
    std::shared_ptr<Dictionary> m_Value;  // never null after construction
};

}  // namespace GameFramework
