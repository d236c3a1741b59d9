#pragma once
// Text forms shared by the persisted collections and records: reading a stored list text, and
// the entries of record fields. Entries are the same on every device, whatever its language.

#include "framework/saved_value.h"

#include "engine/json/json_record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework::saved_detail {

enum class ListTextRead {
    Parsed,        // the text's "value" list
    MissingValue,  // a JSON object without "value": an empty list
    Unreadable,    // anything else; the output is untouched and `problem` says why
};

// Whether `text` is one JSON object that has no member `member`.
bool IsObjectWithoutMember(std::string_view text, std::string_view member);

// Reads `text` as the stored form of a list, {"value":[...]}.
template <class T>
ListTextRead ReadListText(std::string_view text, std::vector<T>& out, std::string& problem) {
    try {
        out = engine::FromJson<SavedValue::ListWrapper<T>>(text).value;
        return ListTextRead::Parsed;
    } catch (const engine::JsonError& error) {
        if (IsObjectWithoutMember(text, "value")) {
            out.clear();
            return ListTextRead::MissingValue;
        }
        problem = error.what();
        return ListTextRead::Unreadable;
    }
}

// Decimal digits, a minus sign before negative values.
std::string FormatInt(std::int32_t value);
// Surrounding blanks and one leading sign allowed; std::nullopt for anything else, or a number
// out of range.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

// The shortest point-separated form that reads back as the same float ("1.5", "1", "1e+20").
std::string FormatFloat(float value);
// The same form, surrounding blanks and one leading sign allowed; std::nullopt otherwise.
std::optional<float> ParseFloat(std::string_view text);

// "True" or "False".
std::string FormatBool(bool value);
// True for "true" in any letter case with surrounding blanks; false for every other text.
bool ParseBool(std::string_view text);

// Without the blanks (space, tab, line breaks) at both ends.
std::string_view TrimBlanks(std::string_view text);

}  // namespace GameFramework::saved_detail
