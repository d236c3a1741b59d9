#pragma once
// A record that persists its own fields one after the other into an ordered list of text
// entries, stored as one JSON text: fields 3, true and "abc" are {"value":["3","True","abc"]}.
//
// A concrete record overrides BeginSerialize: it calls the base first, then one serialiser per
// field in a fixed order, passing `reading` on. Reading stops taking entries when they run out,
// so a field appended at the end keeps its initial value when an older text is read; Skip keeps
// the position of a retired field. Reordering fields, or inserting one in the middle, shifts
// every later entry.
//
// Nested records and records in lists are plain SavedRecords held by std::unique_ptr, created
// afresh at every load of the record that holds them. They are built without auto-save, so they
// sit in the deferred values while alive; their own Save writes nothing (the record that holds
// them writes them). A top-level record bound to a store key is a SavedKeyedRecord.
//
// Stored text that cannot be read never stops a load: the field concerned keeps the value it had
// (a nested record's fields keep their initial values) and the log says so. A scalar entry that
// does not decode reads as 0, 0.0 or false, as the stored form defines.

#include "framework/saved_text.h"
#include "framework/saved_value.h"

#include "engine/core/exceptions.h"
#include "engine/core/log.h"

#include <fmt/format.h>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace GameFramework {

class SavedRecord;

// A record kind that nested-record serialisers can create.
template <class T>
concept NestedRecord = std::derived_from<T, SavedRecord> && std::default_initializable<T>;

class SavedRecord : public SavedValue {
  public:
    // Without auto-save: the record joins the deferred values. The form nested records use.
    SavedRecord();
    explicit SavedRecord(bool autoSave);

  protected:
    // Reads m_Value's entries, then BeginSerialize(true) and OnLoaded().
    void Load() override;
    // Writes nothing: a plain record is written as part of the record that holds it.
    void Save() override {}

    // The serialisation entry point: resets the cursor and, only when reading, runs OnSerialize.
    virtual void BeginSerialize(bool reading);
    // When a read begins, before any field is read. Never when writing.
    virtual void OnSerialize() {}
    // As the last step of Load, after every field has been read.
    virtual void OnLoaded() {}

    void Serialize(std::int32_t& value, bool reading);
    void Serialize(float& value, bool reading);
    void Serialize(bool& value, bool reading);
    void Serialize(std::string& value, bool reading);
    // Written as the enumerator's name (engine::EnumNames<E>), or its number when it has none.
    template <class E>
    requires std::is_enum_v<E>
    void SerializeEnum(E& value, bool reading);
    // Writing needs the record; reading makes a missing one.
    template <NestedRecord T>
    void Serialize(std::unique_ptr<T>& record, bool reading);
    template <NestedRecord T>
    void SerializeRecords(std::vector<std::unique_ptr<T>>& records, bool reading);
    // A list of plain values, written as {"value":[...]}.
    template <class T>
    void Serialize(std::vector<T>& list, bool reading);
    template <class TKey, class TValue>
    void Serialize(std::map<TKey, TValue>& dictionary, bool reading);
    // Keeps the position of a retired field: writes an empty entry, reads past one.
    void Skip(bool reading);

    // The stored text of the entries as they stand; run BeginSerialize(false) first.
    std::string ToJson() const;

    // What the log calls this record when something it reads cannot be used.
    virtual std::string Describe() const;

    // The stored text that Load reads; whoever creates the record sets it before Load. Saving
    // does not update it.
    std::string m_Value;

  private:
    // The entry at the cursor, advancing past it; nullptr when the entries have run out (the
    // cursor then stays).
    const std::string* TakeEntry();
    // Replaces the entry at the cursor, or appends one there, and advances.
    void WriteEntry(std::string entry);
    void WarnUnreadable(std::string_view what, std::string_view problem) const;

    // Nested records are loaded and written through their own SavedRecord interface.
    void LoadNested(SavedRecord& record, std::string text) const;
    static std::string WriteNested(SavedRecord& record);

    ListWrapper<std::string> m_Fields;
    std::size_t m_Cursor = 0;
    std::string m_Holder;  // for the log: the record that loaded this one, if any
};

template <class E>
requires std::is_enum_v<E>
void SavedRecord::SerializeEnum(E& value, bool reading) {
    const std::vector<std::string_view> names = engine::EnumNames<E>::Get();
    if (!reading) {
        const auto raw = static_cast<std::int64_t>(value);
        const bool named = raw >= 0 && static_cast<std::uint64_t>(raw) < names.size();
        WriteEntry(named ? std::string(names[static_cast<std::size_t>(raw)]) : std::to_string(raw));
        return;
    }
    const std::string* entry = TakeEntry();
    if (entry == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == *entry) {
            value = static_cast<E>(i);
            return;
        }
    }
    if (const auto number = saved_detail::ParseInt64(*entry)) {
        using Underlying = std::underlying_type_t<E>;
        value = static_cast<E>(static_cast<Underlying>(*number));
        return;
    }
    WarnUnreadable("an enumeration entry", fmt::format("'{}' names no enumerator", *entry));
}

template <NestedRecord T>
void SavedRecord::Serialize(std::unique_ptr<T>& record, bool reading) {
    if (!reading) {
        if (record == nullptr) {
            throw engine::NullReferenceException(
                "A nested record field is empty while its holder is written; a read makes "
                "missing ones.");
        }
        WriteEntry(WriteNested(*record));
        return;
    }
    if (const std::string* entry = TakeEntry()) {
        auto made = std::make_unique<T>();
        LoadNested(*made, *entry);
        record = std::move(made);
    } else if (record == nullptr) {
        auto made = std::make_unique<T>();
        LoadNested(*made, {});
        record = std::move(made);
    }
}

template <NestedRecord T>
void SavedRecord::SerializeRecords(std::vector<std::unique_ptr<T>>& records, bool reading) {
    if (!reading) {
        ListWrapper<std::string> texts;
        texts.value.reserve(records.size());
        for (const auto& record : records) {
            if (record == nullptr) {
                throw engine::NullReferenceException(
                    "A record list holds an empty entry while its holder is written.");
            }
            texts.value.push_back(WriteNested(*record));
        }
        WriteEntry(engine::ToJson(texts));
        return;
    }
    const std::string* entry = TakeEntry();
    if (entry == nullptr) {
        return;
    }
    std::vector<std::string> texts;
    std::string problem;
    if (saved_detail::ReadListText(*entry, texts, problem) ==
        saved_detail::ListTextRead::Unreadable) {
        WarnUnreadable("a record list entry", problem);
        return;
    }
    std::vector<std::unique_ptr<T>> read;
    read.reserve(texts.size());
    for (std::string& text : texts) {
        auto made = std::make_unique<T>();
        LoadNested(*made, std::move(text));
        read.push_back(std::move(made));
    }
    records = std::move(read);
}

template <class T>
void SavedRecord::Serialize(std::vector<T>& list, bool reading) {
    if (!reading) {
        WriteEntry(engine::ToJson(ListWrapper<T>{list}));
        return;
    }
    const std::string* entry = TakeEntry();
    if (entry == nullptr) {
        return;
    }
    std::vector<T> read;
    std::string problem;
    if (saved_detail::ReadListText(*entry, read, problem) ==
        saved_detail::ListTextRead::Unreadable) {
        WarnUnreadable("a list entry", problem);
        return;
    }
    list = std::move(read);
}

template <class TKey, class TValue>
void SavedRecord::Serialize(std::map<TKey, TValue>& dictionary, bool reading) {
    DictionaryWrapper<TKey, TValue> wrapper;
    if (!reading) {
        wrapper.value = dictionary;
        WriteEntry(wrapper.ToJson());
        return;
    }
    const std::string* entry = TakeEntry();
    if (entry == nullptr) {
        return;
    }
    try {
        wrapper.FromJson(*entry);
    } catch (const engine::Exception& error) {
        // engine::JsonError or engine::DuplicateKeyException
        WarnUnreadable("a dictionary entry", error.what());
        return;
    }
    dictionary = std::move(wrapper.value);
}

}  // namespace GameFramework
