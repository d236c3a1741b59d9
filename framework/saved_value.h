#pragma once
// Base of the persisted values. Each value knows its key in the engine's key-value store, holds
// the current value in memory, reads the stored one once when it is constructed and writes the
// value back when it changes. Readers always use the value held in memory.
//
// With auto-save (every value of the game) a change reaches the store inside the call that makes
// it. A value built without auto-save waits, dirty, in a static list until ForceSave or SaveAll.
//
// Values are neither copied nor moved: the list of deferred values refers to them by address,
// and a value leaves that list when it is destroyed, so the list never holds a dangling entry.
//
// All of this runs on the engine's main thread and needs a live engine::Engine (its store).

#include "engine/core/fields.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

class SavedValue {
  public:
    // The records that carry stored JSON text: defined below the class.
    template <class T>
    struct ListWrapper;
    template <class TKey, class TValue>
    struct EntryWrapper;
    template <class TKey, class TValue>
    struct DictionaryWrapper;

    virtual ~SavedValue();
    SavedValue(const SavedValue&) = delete;
    SavedValue& operator=(const SavedValue&) = delete;

    // Writes the held value and clears the dirty flag, whether the value was dirty or not.
    void ForceSave();
    // Writes every deferred value that is dirty, in construction order; clean ones are skipped.
    static void SaveAll();

    // Whether the held value has changed since it was last written.
    bool IsDirty() const { return m_Dirty; }

    // Test seams, never called by the game: the values built without auto-save that are still
    // alive, in construction order, and a way to forget them all.
    static const std::vector<SavedValue*>& DeferredValues();
    static void ResetDeferredValuesForTesting();

  protected:
    explicit SavedValue(bool autoSave);

    // Reads the stored value into memory. Each concrete kind calls it once, as the last step of
    // its constructor.
    virtual void Load() = 0;
    // Writes the held value under the value's key.
    virtual void Save() = 0;

    // Marks the value changed; with auto-save it is written before this returns. A failing write
    // passes its error on and leaves the value dirty.
    void SetDirty();

    // One call of the engine's key-value store each.
    static void SetInt(std::string_view key, std::int32_t value);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static bool HasKey(std::string_view key);
    // A bool kept as the integer 1 or 0; any other stored integer reads as false.
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue);

    bool m_Dirty = false;
    const bool m_AutoSave;

  private:
    void SaveIfDirty();
    static std::vector<SavedValue*>& DeferredList();
};

// A list as stored JSON text: {"value":[3,1,2]}.
template <class T>
struct SavedValue::ListWrapper {
    std::vector<T> value;

    void VisitFields(engine::FieldVisitor& v) { engine::Field(v, "value", value); }
};

// One dictionary entry as JSON text: {"key":"a","value":1}.
template <class TKey, class TValue>
struct SavedValue::EntryWrapper {
    TKey key{};
    TValue value{};

    void VisitFields(engine::FieldVisitor& v) {
        engine::Field(v, "key", key);
        engine::Field(v, "value", value);
    }
};

// A dictionary as stored JSON text: a list of texts, each the JSON text of one entry, so every
// entry is encoded twice: {"value":["{\"key\":\"a\",\"value\":1}"]}. Entries are written in key
// order.
template <class TKey, class TValue>
struct SavedValue::DictionaryWrapper {
    std::map<TKey, TValue> value;

    // engine::JsonError when a key or value has no JSON form.
    std::string ToJson() const;
    // Replaces `value` with the dictionary read from `text`. On engine::JsonError (text that does
    // not fit) or engine::DuplicateKeyException (a key that occurs twice) `value` is unchanged.
    void FromJson(std::string_view text);
};

}  // namespace GameFramework

#include "framework/saved_wrappers_impl.h"
