#pragma once
// A persisted list, kept in the store as one JSON text under one key ({"value":[3,1,2]}) and
// rewritten whole at every change.
//
// Without a stored text the held list is the very object passed as the default, so the caller
// may keep using it; with one, it is a new list read from the text. A text that cannot be read
// keeps the default (and the log says so); a JSON object without "value" reads as an empty list.
//
// An index outside the list raises engine::ArgumentOutOfRangeException naming "index" before
// anything is changed or written. Iteration is read-only: every change goes through the
// operations below, which write it.

#include "framework/saved_text.h"
#include "framework/saved_value.h"

#include "engine/core/exceptions.h"
#include "engine/core/log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

namespace GameFramework {

template <class T>
class SavedList final : public SavedValue {
  public:
    using List = std::vector<T>;
    using value_type = T;
    using const_iterator = typename List::const_iterator;

    // A null default becomes a new empty list.
    SavedList(std::string key, std::shared_ptr<List> defaultList, bool autoSave)
        : SavedValue(autoSave), m_Key(std::move(key)), m_Value(std::move(defaultList)) {
        Load();
    }

    void Add(T item) {
        m_Value->push_back(std::move(item));
        SetDirty();
    }

    // Marks (and writes) also when `items` is empty. `items` may be this list itself.
    template <std::ranges::input_range Range>
    void AddRange(Range&& items) {
        List added;
        for (auto&& item : items) {
            added.push_back(item);
        }
        m_Value->insert(m_Value->end(), std::make_move_iterator(added.begin()),
                        std::make_move_iterator(added.end()));
        SetDirty();
    }

    // 0 to Count() inclusive.
    void Insert(std::int32_t index, T item) {
        if (index < 0 || index > Count()) {
            ThrowIndexOutOfRange(index);
        }
        m_Value->insert(m_Value->begin() + index, std::move(item));
        SetDirty();
    }

    void RemoveAt(std::int32_t index) {
        CheckIndex(index);
        m_Value->erase(m_Value->begin() + index);
        SetDirty();
    }

    // Removes the first element equal to `item`; marks only when one was removed.
    bool Remove(const T& item) {
        const auto found = std::find(m_Value->begin(), m_Value->end(), item);
        if (found == m_Value->end()) {
            return false;
        }
        m_Value->erase(found);
        SetDirty();
        return true;
    }

    void Sort() {
        std::sort(m_Value->begin(), m_Value->end());
        SetDirty();
    }

    // `less(a, b)`: whether a goes before b.
    template <class Less>
    void Sort(Less less) {
        std::sort(m_Value->begin(), m_Value->end(), less);
        SetDirty();
    }

    // Replaces the element at `index` unless it already equals `value`; marks only when replaced.
    void Set(std::int32_t index, T value) {
        CheckIndex(index);
        // auto&&: std::vector<bool> hands out a proxy, not a bool&.
        auto&& element = (*m_Value)[static_cast<std::size_t>(index)];
        if (element == value) {
            return;
        }
        element = std::move(value);
        SetDirty();
    }

    typename List::const_reference Get(std::int32_t index) const {
        CheckIndex(index);
        return (*m_Value)[static_cast<std::size_t>(index)];
    }

    std::int32_t Count() const { return static_cast<std::int32_t>(m_Value->size()); }

    bool Contains(const T& item) const {
        return std::find(m_Value->begin(), m_Value->end(), item) != m_Value->end();
    }

    // The index of the first equal element, -1 when there is none.
    std::int32_t IndexOf(const T& item) const {
        const auto found = std::find(m_Value->begin(), m_Value->end(), item);
        return found == m_Value->end() ? -1 : static_cast<std::int32_t>(found - m_Value->begin());
    }

    // A copy of the elements in order.
    List ToArray() const { return *m_Value; }

    const_iterator begin() const { return m_Value->cbegin(); }
    const_iterator end() const { return m_Value->cend(); }

  protected:
    void Load() override {
        const std::string text = GetString(m_Key, {});
        if (text.empty()) {
            if (m_Value == nullptr) {
                m_Value = std::make_shared<List>();
            }
            return;
        }
        List read;
        std::string problem;
        switch (saved_detail::ReadListText(text, read, problem)) {
            case saved_detail::ListTextRead::Parsed:
            case saved_detail::ListTextRead::MissingValue:
                m_Value = std::make_shared<List>(std::move(read));
                return;
            case saved_detail::ListTextRead::Unreadable:
                engine::Log::Warning(fmt::format(
                    "Saved list '{}': the stored text cannot be read ({}); keeping the default.",
                    m_Key, problem));
                if (m_Value == nullptr) {
                    m_Value = std::make_shared<List>();
                }
                return;
        }
    }

    void Save() override { SetString(m_Key, engine::ToJson(ListWrapper<T>{*m_Value})); }

  private:
    void CheckIndex(std::int32_t index) const {
        if (index < 0 || index >= Count()) {
            ThrowIndexOutOfRange(index);
        }
    }

    [[noreturn]] static void ThrowIndexOutOfRange(std::int32_t index) {
        throw engine::ArgumentOutOfRangeException(
            "index", std::to_string(index),
            "Index was out of range. Must be non-negative and less than the size of the "
            "collection.");
    }

    const std::string m_Key;
    std::shared_ptr<List> m_Value;  // never null after construction
};

}  // namespace GameFramework
