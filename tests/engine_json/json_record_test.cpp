/*
 * Checks the conversion of plain records to and from JSON text: the exact text written, what a
 * reader tolerates, and the errors raised when text or values do not fit. A record lists its
 * fields in VisitFields, and the same list serves both directions, so most tests need only a
 * record type and a string. Failures arrive as JsonError, whose field() gives the path to the
 * offending member and whose message describes the problem. The failure tests loop over cases or
 * call a small helper and go on after a mismatch, so one run reports as many bad cases as
 * possible.
 */
#include "engine/json/json_record.h"

#include "engine/core/game_object.h"
#include "test_records.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using engine::FromJson;
using engine::JsonError;
using engine::ToJson;
using namespace test_records;

// Used both as a nested record and as a list element in Everything, so its comparison operator is
// needed by that type's own defaulted one.
struct Counter {
    std::int32_t count = 0;
    std::string label;
    // Passes the members by reference, which lets one function serve for writing them out and for
    // filling them in.
    void VisitFields(FieldVisitor& v) {
        Field(v, "count", count);
        Field(v, "label", label);
    }
    bool operator==(const Counter&) const = default;
};

// Every supported field kind, declared in an order that is not alphabetical.
struct Everything {
    std::string name;
    bool on = false;
    std::int32_t small = 0;
    std::int64_t big = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    // std::vector<bool> packs its bits and hands out proxies instead of bool references, so it is
    // a case that the other lists do not cover.
    std::vector<bool> flags;
    std::vector<float> weights;
    std::vector<std::vector<std::int32_t>> grid;
    Counter nested;
    std::vector<Counter> counters;

    // The order of these calls is the order of members in the written text, and also the order in
    // which reading meets problems. Moving a line changes the expected string and may change which
    // field a failing read names.
    void VisitFields(FieldVisitor& v) {
        Field(v, "name", name);
        Field(v, "on", on);
        Field(v, "small", small);
        Field(v, "big", big);
        Field(v, "ratio", ratio);
        Field(v, "precise", precise);
        Field(v, "flags", flags);
        Field(v, "weights", weights);
        Field(v, "grid", grid);
        Field(v, "nested", nested);
        Field(v, "counters", counters);
    }
    bool operator==(const Everything&) const = default;
};

TEST(JsonRecord, TheStoredFormsAreExact) {
    EXPECT_EQ(ToJson(ListWrapper<std::int32_t>{{3, 1, 2}}), R"({"value":[3,1,2]})");
    EXPECT_EQ(ToJson(ListWrapper<std::int32_t>{}), R"({"value":[]})");
    EXPECT_EQ(ToJson(ListWrapper<std::string>{{"3", "True", "abc"}}),
              R"({"value":["3","True","abc"]})");
    const std::string entry = ToJson(EntryWrapper<std::string, std::int32_t>{"a", 1});
    EXPECT_EQ(entry, R"({"key":"a","value":1})");
    // The entry's JSON is stored here as an ordinary string, so its quotes are escaped and it is
    // not merged in as an object.
    EXPECT_EQ(ToJson(ListWrapper<std::string>{{entry}}),
              R"({"value":["{\"key\":\"a\",\"value\":1}"]})");
}

TEST(JsonRecord, EveryFieldKindWritesInDeclarationOrderAndReadsBack) {
    Everything record;
    // A quote, a line break and a backslash must be escaped, while the Cyrillic letters are
    // written as they are in UTF-8.
    record.name = "role \"7\"\n\\ ключ";
    record.on = true;
    record.small = std::numeric_limits<std::int32_t>::min();
    // This value needs 63 bits, more than a double holds exactly, so passing it through a double
    // on the way would change it.
    record.big = std::numeric_limits<std::int64_t>::max();
    record.ratio = 1.0f;
    record.precise = 0.1;
    record.flags = {true, false, true};
    record.weights = {0.5f, -2.0f};
    // The empty row in the middle must come back as a row of its own.
    record.grid = {{1, 2}, {}, {3}};
    record.nested.count = 4;
    record.nested.label = "four";
    record.counters.resize(2);
    record.counters[0] = {5, "five"};
    record.counters[1] = {6, ""};
    const std::string text = ToJson(record);
    EXPECT_EQ(text,
              R"({"name":"role \"7\"\n\\ ключ","on":true,"small":-2147483648,)"
              R"("big":9223372036854775807,"ratio":1.0,"precise":0.1,"flags":[true,false,true],)"
              R"("weights":[0.5,-2.0],"grid":[[1,2],[],[3]],"nested":{"count":4,"label":"four"},)"
              R"("counters":[{"count":5,"label":"five"},{"count":6,"label":""}]})");
    EXPECT_EQ(FromJson<Everything>(text), record);
}

TEST(JsonRecord, ReadingAcceptsAnyMemberOrderSpacingAndExtraMembers) {
    // The value comes before the key, and the unknown member holds a nested array and object that
    // have to be skipped whole.
    const auto entry = FromJson<EntryWrapper<std::string, std::int32_t>>(
        " {\n \"value\" : 1 , \"unknown\": [null, {}], \"key\": \"a\" } ");
    EXPECT_EQ(entry.key, "a");
    EXPECT_EQ(entry.value, 1);
    // A whole number is a fine float.
    EXPECT_EQ(FromJson<Single>(R"({"f":2})").f, 2.0f);
}

// One failing read: the text, how to read it, and what the error must say.
struct BadText {
    const char* text;
    // Hides the record type, so that cases for different records fit in one array.
    std::function<void(std::string_view)> read;
    // Path of the member at fault, or empty when the error belongs to no member.
    const char* field;
    // Only a part of the message; it is matched as a substring.
    const char* problem;
};

// Builds a reader for T. The result is dropped because only the exception matters.
template <class T>
std::function<void(std::string_view)> Reads() {
    return [](std::string_view text) { (void)FromJson<T>(text); };
}

TEST(JsonRecord, TextThatDoesNotFitNamesTheField) {
    using Ints = ListWrapper<std::int32_t>;
    // Paths grow with nesting, as in "value[1]", "grid[1][1]" and "nested.label". Malformed text
    // and a wrong outermost type have an empty path. The integers 2147483648 and -2147483649 lie
    // one step outside the 32-bit range. 1e39 fits a double but not a float, so its error names
    // "f", while 1e999 fits neither and names no field. The cases for Everything fill in each
    // member ahead of the bad one, since a missing one would be reported first.
    const BadText cases[] = {
        {"", Reads<Ints>(), "", "not valid JSON"},
        {R"({"value":[1,2])", Reads<Ints>(), "", "not valid JSON"},
        {R"({"value":[1,2]} x)", Reads<Ints>(), "", "not valid JSON"},
        {R"({"value":[1]}{})", Reads<Ints>(), "", "not valid JSON"},
        {R"([1,2])", Reads<Ints>(), "", "expected an object, found an array"},
        {R"("text")", Reads<Ints>(), "", "expected an object, found a string"},
        {R"({"values":[1]})", Reads<Ints>(), "value", "missing member"},
        {R"({"value":"1"})", Reads<Ints>(), "value", "expected an array, found a string"},
        {R"({"value":[1,"2"]})", Reads<Ints>(), "value[1]",
         "expected a 32-bit integer, found a string"},
        {R"({"value":[1.5]})", Reads<Ints>(), "value[0]", "found the number 1.5"},
        {R"({"value":[2147483648]})", Reads<Ints>(), "value[0]", "out of range"},
        {R"({"value":[-2147483649]})", Reads<Ints>(), "value[0]", "out of range"},
        {R"({"value":[null]})", Reads<Ints>(), "value[0]", "found null"},
        {R"({"value":[true]})", Reads<ListWrapper<std::string>>(), "value[0]",
         "expected a string, found a boolean"},
        {R"({"value":[1]})", Reads<ListWrapper<bool>>(), "value[0]",
         "expected a boolean, found the number 1"},
        {R"({"key":"a"})", Reads<EntryWrapper<std::string, std::int32_t>>(), "value",
         "missing member"},
        {R"({"f":"1.5"})", Reads<Single>(), "f", "expected a number, found a string"},
        {R"({"f":1e39})", Reads<Single>(), "f", "out of range for a float"},
        {R"({"d":1e999})", Reads<SingleDouble>(), "", "out of range for a double"},
        {R"({"name":"","on":true,"small":0,"big":9223372036854775808})", Reads<Everything>(), "big",
         "out of range"},
        {R"({"name":"","on":true,"small":0,"big":0,"ratio":0,"precise":0,"flags":[],"weights":[],)"
         R"("grid":[[1],[2,"x"]]})",
         Reads<Everything>(), "grid[1][1]", "expected a 32-bit integer"},
        {R"({"name":"","on":true,"small":0,"big":0,"ratio":0,"precise":0,"flags":[],"weights":[],)"
         R"("grid":[],"nested":{"count":1},"counters":[]})",
         Reads<Everything>(), "nested.label", "missing member"},
        {R"({"name":"","on":true,"small":0,"big":0,"ratio":0,"precise":0,"flags":[],"weights":[],)"
         R"("grid":[],"nested":{"count":1,"label":""},"counters":[{"count":1,"label":""},[]]})",
         Reads<Everything>(), "counters[1]", "expected an object, found an array"},
    };
    for (const BadText& bad : cases) {
        // Adds the text to each failure, as the cases all share the same checks.
        SCOPED_TRACE(bad.text);
        try {
            bad.read(bad.text);
            // Reached only if nothing was thrown. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "read without an error";
        } catch (const JsonError& error) {
            EXPECT_EQ(error.field(), bad.field);
            EXPECT_THAT(error.what(), testing::HasSubstr(bad.problem));
            // When there is a path, the message must also contain it in single quotes, as in
            // 'value[1]'.
            if (*bad.field != '\0') {
                EXPECT_THAT(error.what(), testing::HasSubstr(fmt::format("'{}'", bad.field)));
            }
        }
    }
}

TEST(JsonRecord, ValuesWithoutAJsonFormAreRefusedWhenWriting) {
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    const auto inf = std::numeric_limits<double>::infinity();
    // Writes the record and expects a JsonError with this path and problem. The auto parameter
    // lets one helper take records of different types.
    const auto refuses = [](auto record, const char* field, const char* problem) {
        SCOPED_TRACE(field);
        try {
            (void)ToJson(record);
            ADD_FAILURE() << "written without an error";
        } catch (const JsonError& error) {
            EXPECT_EQ(error.field(), field);
            EXPECT_THAT(error.what(), testing::HasSubstr(problem));
        }
    };
    // The valid 1.0 in front makes the bad element number 1, which shows that the path carries the
    // real index.
    refuses(ListWrapper<float>{{1.0f, nan}}, "value[1]", "no JSON form");
    refuses(SingleDouble{-inf}, "d", "no JSON form");
    // The byte 0xff cannot occur in UTF-8, so the text is refused even though the value beside it
    // is fine.
    refuses(EntryWrapper<std::string, std::int32_t>{"\xff", 0}, "key", "not valid UTF-8");
}

// Exists only to give the test below an enumeration field.
enum class Shade { Light, Dark };

// Puts a single field of type T under the name "value", so that each kind is expected to fail with
// the same path.
template <class T>
struct Holder {
    // The braces give plain types a defined starting value, so the enumeration is not read
    // uninitialised.
    T value{};
    void VisitFields(FieldVisitor& v) { Field(v, "value", value); }
};

TEST(JsonRecord, KindsWithoutAPlainFormAreRefusedBothWays) {
    // Tries one record in both directions and expects the same message from each, built from the
    // kind's name.
    const auto refused = [](auto record, const char* kind) {
        SCOPED_TRACE(kind);
        const std::string problem = fmt::format("{} fields have no plain-record JSON form", kind);
        // The text read does contain the member, so the error comes from the field's kind and not
        // from a missing member.
        for (bool writing : {true, false}) {
            try {
                if (writing) {
                    (void)ToJson(record);
                } else {
                    (void)FromJson<decltype(record)>(R"({"value":[0,0]})");
                }
                ADD_FAILURE() << (writing ? "written" : "read") << " without an error";
            } catch (const JsonError& error) {
                EXPECT_EQ(error.field(), "value");
                EXPECT_THAT(error.what(), testing::HasSubstr(problem));
            }
        }
    };
    refused(Holder<engine::Vec2>{}, "vector");
    refused(Holder<engine::Vec3>{}, "vector");
    refused(Holder<engine::Color>{}, "colour");
    refused(Holder<Shade>{}, "enumeration");
    refused(Holder<engine::Ref<engine::GameObject>>{}, "object reference");
    // Even a null pointer is refused, so the decision rests on the type of the field and not on
    // what it holds.
    refused(Holder<std::shared_ptr<engine::Asset>>{}, "asset");
}

}  // namespace
