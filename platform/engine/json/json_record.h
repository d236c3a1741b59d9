#pragma once
// JSON for plain records. A record declares its fields once:
//
//     struct Entry {
//         std::string key;
//         std::int32_t value = 0;
//         void VisitFields(FieldVisitor& v) { Field(v, "key", key); Field(v, "value", value); }
//     };
//
// ToJson writes one member per field, named after it, in declaration order, with no whitespace:
// {"key":"a","value":1}. Fields may be bools, 32/64-bit integers, floats, doubles, strings,
// nested records and lists of any of these. FromJson builds a new record from such text.

#include "engine/core/fields.h"
#include "engine/json/json_error.h"
#include "engine/json/json_reader.h"
#include "engine/json/json_writer.h"

#include <string>
#include <string_view>

namespace engine {

template <class T>
concept JsonRecord = detail::HasFields<T> && std::copy_constructible<T>;

// JsonError when a value has no JSON form (a NaN or infinite float, a text that is not UTF-8).
template <JsonRecord T>
std::string ToJson(const T& record) {
    // Fields are visited through non-const references; a copy keeps the caller's record const.
    T fields = record;
    json_detail::JsonWriter writer;
    fields.VisitFields(writer);
    return writer.Finish();
}

// JsonError naming the field when the text does not fit T: not one JSON object, a member missing
// or of the wrong type, a number out of the field's range.
template <JsonRecord T>
requires std::default_initializable<T> T FromJson(std::string_view text) {
    json_detail::JsonReader reader(text);
    T record{};
    record.VisitFields(reader);
    return record;
}

}  // namespace engine
