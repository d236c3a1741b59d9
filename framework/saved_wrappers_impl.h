#pragma once
// The dictionary text's two conversions and the key descriptions of collection errors; included
// by saved_value.h.

#include "engine/core/exceptions.h"
#include "engine/json/json_record.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

namespace GameFramework {

namespace saved_detail {

// A key as collection errors show it: its text where it has one.
template <class TKey>
std::string DescribeKey(const TKey& key) {
    if constexpr (fmt::is_formattable<TKey>::value) {
        return fmt::format("'{}'", key);
    } else {
        return "of the given type";
    }
}

template <class TKey>
[[noreturn]] void ThrowDuplicateKey(const TKey& key) {
    throw engine::DuplicateKeyException(
        "An item with the same key has already been added. Key: " + DescribeKey(key) + ".");
}

template <class TKey>
[[noreturn]] void ThrowKeyNotFound(const TKey& key) {
    throw engine::KeyNotFoundException("The given key " + DescribeKey(key) +
                                       " was not present in the dictionary.");
}

}  // namespace saved_detail

template <class TKey, class TValue>
std::string SavedValue::DictionaryWrapper<TKey, TValue>::ToJson() const {
    ListWrapper<std::string> entries;
    entries.value.reserve(value.size());
    for (const auto& [key, element] : value) {
        entries.value.push_back(engine::ToJson(EntryWrapper<TKey, TValue>{key, element}));
    }
    return engine::ToJson(entries);
}

template <class TKey, class TValue>
void SavedValue::DictionaryWrapper<TKey, TValue>::FromJson(std::string_view text) {
    const auto entries = engine::FromJson<ListWrapper<std::string>>(text);
    std::map<TKey, TValue> read;
    for (const std::string& entryText : entries.value) {
        auto entry = engine::FromJson<EntryWrapper<TKey, TValue>>(entryText);
        // try_emplace leaves the key untouched when it is already there.
        if (!read.try_emplace(std::move(entry.key), std::move(entry.value)).second) {
            saved_detail::ThrowDuplicateKey(entry.key);
        }
    }
    value = std::move(read);
}

}  // namespace GameFramework
