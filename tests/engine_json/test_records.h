/*
 * Supplies small records for the JSON tests, each exposing its members through VisitFields so that
 * one definition serves writing and reading.
 */
#pragma once
// Small plain records shaped like the ones the game stores.

#include "engine/core/fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace test_records {

using engine::Field;
using engine::FieldVisitor;

// Has no constructor, so tests can fill it straight from a braced list.
template <class T>
struct ListWrapper {
    std::vector<T> value;
    void VisitFields(FieldVisitor& v) { Field(v, "value", value); }
    bool operator==(const ListWrapper&) const = default;
};

template <class K, class V>
struct EntryWrapper {
    K key{};
    V value{};
    void VisitFields(FieldVisitor& v) {
        Field(v, "key", key);
        Field(v, "value", value);
    }
    bool operator==(const EntryWrapper&) const = default;
};

// The one-letter member name matters: FloatText in the float tests cuts off a prefix of fixed
// length.
struct Single {
    float f = 0.0f;
    void VisitFields(FieldVisitor& v) { Field(v, "f", f); }
};

struct SingleDouble {
    double d = 0.0;
    void VisitFields(FieldVisitor& v) { Field(v, "d", d); }
};

}  // namespace test_records
