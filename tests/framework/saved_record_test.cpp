/*
 * Checks records that keep several fields as one JSON text, {"value":[...]}, in which an entry
 * belongs to a field by position and not by name. The test records list their fields in
 * BeginSerialize, which serves both reading and writing, so one order of calls defines the stored
 * form. A test puts text in the store and lets Create build and load a record, or it changes
 * fields, calls Changed and compares the text that was written. The store, the list of writes and
 * the list of warnings come from the fixture and are shared within a test, so loops clear what
 * they count.
 */
#include "framework/saved_keyed_record.h"

#include "saved_store_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <clocale>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Mood { Calm, Angry, Sleepy };

}  // namespace

template <>
struct engine::EnumNames<Mood> {
    // The names stand in the order of the enumerators, because nothing else links a name to its
    // value: Angry is 1 and must come second. The views point at string literals and so outlive
    // the returned vector.
    static std::vector<std::string_view> Get() { return {"Calm", "Angry", "Sleepy"}; }
};

namespace {

using namespace GameFramework;
using saved_test::SavedStoreTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;

using SavedRecords = SavedStoreTest;

// A keyed record of scalars that notes when its hooks run and what the fields held then.
class Scalars final : public SavedKeyedRecord {
  public:
    Scalars(ConstructionKey key, std::string storeKey, bool autoSave = true)
        : SavedKeyedRecord(key, std::move(storeKey), autoSave) {}

    std::int32_t number = 0;
    // Starts as true so that a missing entry, which leaves it true, can be told from an
    // unrecognised one such as "yes", which makes it false.
    bool flag = true;
    std::string text;
    std::vector<std::string> hooks;

    // Lets a test report a change after assigning the plain fields, which tell the record nothing
    // by themselves. With autoSave the text is in the store when this returns; without it the
    // record stays dirty until SaveAll.
    void Changed() { SetDirty(); }

  protected:
    // The order of the calls is the stored format: number is entry 0, flag entry 1 and text entry
    // 2. Swapping two of them would load existing saves into the wrong fields.
    void BeginSerialize(bool reading) override {
        SavedKeyedRecord::BeginSerialize(reading);
        Serialize(number, reading);
        Serialize(flag, reading);
        Serialize(text, reading);
    }
    // Notes the number along with the hook's name, so a test can see on which side of the read the
    // hook ran: "OnSerialize 0" before it and "OnLoaded 3" after it when the store holds 3.
    void OnSerialize() override { hooks.push_back("OnSerialize " + std::to_string(number)); }
    void OnLoaded() override { hooks.push_back("OnLoaded " + std::to_string(number)); }
};

// One field of each scalar kind after an integer, in a record the test picks the order of.
template <class Field>
class Single final : public SavedKeyedRecord {
  public:
    // The initial value is set before Create loads the record, so a test can choose one that
    // differs from the expected result and tell a decoded entry from a field left alone.
    Single(ConstructionKey key, std::string storeKey, Field initial)
        : SavedKeyedRecord(key, std::move(storeKey), true), value(initial) {}

    Field value;
    void Changed() { SetDirty(); }

  protected:
    void BeginSerialize(bool reading) override {
        SavedKeyedRecord::BeginSerialize(reading);
        // Enumerations take their own call because they are stored by name. With if constexpr the
        // unused branch is not instantiated, so Serialize need not accept an enumeration.
        if constexpr (std::is_enum_v<Field>) {
            SerializeEnum(value, reading);
        } else {
            Serialize(value, reading);
        }
    }
};

// Builds the text through the JSON library so that special characters in an entry are escaped,
// such as the tab in " 12\t". The single entry "5" gives {"value":["5"]}.
std::string StoredEntries(const std::vector<std::string>& entries) {
    return nlohmann::json{{"value", entries}}.dump();
}

TEST_F(SavedRecords, ScalarsRoundTripWithHooksAroundTheRead) {
    auto record = SavedKeyedRecord::Create<Scalars>("scalars");
    // Both hooks run even when the key holds nothing, and loading such a record does not create
    // the key.
    EXPECT_THAT(record->hooks, ElementsAre("OnSerialize 0", "OnLoaded 0"));
    EXPECT_FALSE(Store().HasKey("scalars"));

    record->number = 3;
    record->text = "abc";
    record->Changed();
    // Numbers and flags are stored as JSON strings, the flag with a capital letter, and no field
    // names appear.
    EXPECT_EQ(Store().GetString("scalars", {}), R"({"value":["3","True","abc"]})");
    EXPECT_FALSE(record->IsDirty());

    // A second record on the same key gets its values from the store, which shows that the text
    // just saved can be read back.
    auto reread = SavedKeyedRecord::Create<Scalars>("scalars");
    EXPECT_EQ(reread->number, 3);
    EXPECT_TRUE(reread->flag);
    EXPECT_EQ(reread->text, "abc");
    EXPECT_THAT(reread->hooks, ElementsAre("OnSerialize 0", "OnLoaded 3"));
}

TEST_F(SavedRecords, MissingEntriesKeepInitialValuesAndExtraEntriesStay) {
    // Covers the difference between a missing entry and a bad one. With ["7"] the flag has no
    // entry and keeps true, while with ["x","yes"] both entries exist but do not decode, so number
    // becomes 0 and flag false. The last row has two entries more than the record has fields, and
    // a save must carry them over.
    struct Case {
        const char* stored;
        std::int32_t number;
        bool flag;
        const char* text;
        const char* saved;
    } cases[] = {
        {R"({"value":["7"]})", 7, true, "", R"({"value":["7","True",""]})"},
        {R"({"value":["x","yes"]})", 0, false, "", R"({"value":["0","False",""]})"},
        {R"({"value":[]})", 0, true, "", R"({"value":["0","True",""]})"},
        {R"({"value":["1","False","t","old","older"]})", 1, false, "t",
         R"({"value":["1","False","t","old","older"]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Store().SetString("scalars", c.stored);
        auto record = SavedKeyedRecord::Create<Scalars>("scalars");
        EXPECT_EQ(record->number, c.number);
        EXPECT_EQ(record->flag, c.flag);
        EXPECT_EQ(record->text, c.text);
        // Nothing was changed after the load, so the save is forced. It writes an entry for every
        // field: ["7"] grows to ["7","True",""].
        record->ForceSave();
        EXPECT_EQ(Store().GetString("scalars", {}), c.saved);
    }
}

TEST_F(SavedRecords, ScalarEntriesDecodeLeniently) {
    struct IntCase {
        const char* entry;
        std::int32_t expected;
    } ints[] = {{"12", 12},        {" 12\t", 12}, {"+5", 5}, {"-5", -5}, {"2147483647", 2147483647},
                {"2147483648", 0}, {"1.5", 0},    {"", 0},   {"+-5", 0}, {"5x", 0}};
    // Starting from 99 shows that a bad entry is decoded to 0 and not skipped. 2147483648 is one
    // above the largest 32-bit integer and gives 0 instead of wrapping round to a negative number.
    for (const IntCase& c : ints) {
        Store().SetString("int", StoredEntries({c.entry}));
        EXPECT_EQ(SavedKeyedRecord::Create<Single<std::int32_t>>("int", 99)->value, c.expected)
            << "'" << c.entry << "'";
    }
    struct BoolCase {
        const char* entry;
        bool expected;
    } bools[] = {{"True", true},   {"true", true}, {" TRUE ", true}, {"tRuE", true},
                 {"False", false}, {"yes", false}, {"1", false},     {"", false}};
    // The record starts with the opposite of the expected flag, so a field left untouched would
    // fail the check.
    for (const BoolCase& c : bools) {
        Store().SetString("bool", StoredEntries({c.entry}));
        EXPECT_EQ(SavedKeyedRecord::Create<Single<bool>>("bool", !c.expected)->value, c.expected)
            << "'" << c.entry << "'";
    }
    struct FloatCase {
        const char* entry;
        float expected;
    } floats[] = {{"1.5", 1.5f}, {" -2.25 ", -2.25f}, {"+0.5", 0.5f}, {"1e3", 1000.0f},
                  {"1,5", 0.0f}, {"abc", 0.0f},       {"", 0.0f}};
    // Surrounding spaces, a leading plus and an exponent are accepted, but "1,5" gives 0 and not 1
    // or 1.5: text left over after a number spoils the whole entry.
    for (const FloatCase& c : floats) {
        Store().SetString("float", StoredEntries({c.entry}));
        EXPECT_EQ(SavedKeyedRecord::Create<Single<float>>("float", 99.0f)->value, c.expected)
            << "'" << c.entry << "'";
    }
}

TEST_F(SavedRecords, FloatsUseAPointAndReadBackExactly) {
    // A locale with a decimal comma, where one is installed, must not change the stored form.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // setlocale returns null and changes nothing when a locale is not installed, so the loop stops
    // at the first name that is accepted. On a machine with none of them the test runs on in the
    // current locale.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "C.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            break;
        }
    }
    auto record = SavedKeyedRecord::Create<Single<float>>("float", 1.5f);
    record->Changed();
    EXPECT_EQ(Store().GetString("float", {}), R"({"value":["1.5"]})");

    const float values[] = {0.1f,
                            1.0f / 3.0f,
                            -0.0f,
                            1e20f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity()};
    // The record saves itself on Changed, so the new record built in the same pass already reads
    // this value.
    for (float value : values) {
        record->value = value;
        record->Changed();
        const float reread = SavedKeyedRecord::Create<Single<float>>("float", 0.0f)->value;
        // Compares bits because == would take -0.0f and 0.0f as equal and miss a lost sign. It
        // also catches a last digit lost from 0.1f or one third.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(reread), std::bit_cast<std::uint32_t>(value))
            << Store().GetString("float", {});
    }
    // The locale belongs to the whole process, so it is put back for the tests that follow. Its
    // name was copied into a string because later setlocale calls may overwrite the returned text.
    std::setlocale(LC_ALL, previous.c_str());
}

TEST_F(SavedRecords, EnumerationsUseNamesOrNumbers) {
    auto record = SavedKeyedRecord::Create<Single<Mood>>("mood", Mood::Angry);
    record->Changed();
    EXPECT_EQ(Store().GetString("mood", {}), R"({"value":["Angry"]})");
    // No enumerator has the value 7, so there is no name to write and the number is stored
    // instead.
    record->value = static_cast<Mood>(7);
    record->Changed();
    EXPECT_EQ(Store().GetString("mood", {}), R"({"value":["7"]})");

    // A number is accepted even without a matching enumerator, as "9" shows. Names are
    // case-sensitive, and an unknown one keeps the initial Angry and warns, unlike a bad integer
    // entry, which becomes 0.
    struct Case {
        const char* entry;
        Mood expected;
        bool warned;
    } cases[] = {{"Sleepy", Mood::Sleepy, false},
                 {"2", Mood::Sleepy, false},
                 {"9", static_cast<Mood>(9), false},
                 {"sleepy", Mood::Angry, true},
                 {"", Mood::Angry, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        warnings.clear();
        Store().SetString("mood", StoredEntries({c.entry}));
        EXPECT_EQ(SavedKeyedRecord::Create<Single<Mood>>("mood", Mood::Angry)->value, c.expected);
        EXPECT_EQ(warnings.size(), c.warned ? 1u : 0u);
    }
}

// Two integers around a retired field.
class Retired final : public SavedKeyedRecord {
  public:
    explicit Retired(ConstructionKey key) : SavedKeyedRecord(key, "retired", true) {}
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::int32_t appended = 42;

  protected:
    // Each Skip takes up one entry: first is entry 0, second entry 2 and appended entry 4.
    // Removing a Skip would move the fields behind it onto their neighbours' entries.
    void BeginSerialize(bool reading) override {
        SavedKeyedRecord::BeginSerialize(reading);
        Serialize(first, reading);
        Skip(reading);
        Serialize(second, reading);
        Skip(reading);
        Serialize(appended, reading);
    }
};

TEST_F(SavedRecords, SkipKeepsThePositionOfARetiredField) {
    // Three entries for five positions: "old" falls to the first Skip and "2" to second, while the
    // second Skip and appended find nothing.
    Store().SetString("retired", R"({"value":["1","old","2"]})");
    auto record = SavedKeyedRecord::Create<Retired>();
    EXPECT_EQ(record->first, 1);
    EXPECT_EQ(record->second, 2);
    EXPECT_EQ(record->appended, 42);  // past the end, behind a skip past the end

    record->ForceSave();
    // The retired text "old" is not carried over. Its place is written as an empty entry, so the
    // later fields keep their positions.
    EXPECT_EQ(Store().GetString("retired", {}), R"({"value":["1","","2","","42"]})");
    auto reread = SavedKeyedRecord::Create<Retired>();
    EXPECT_EQ(reread->first, 1);
    EXPECT_EQ(reread->second, 2);
    EXPECT_EQ(reread->appended, 42);
}

// Has no key of its own: its text becomes an entry of the record that owns it. The label starts as
// "none" so that a record made during a load can be recognised.
class Point final : public SavedRecord {
  public:
    std::int32_t x = 0;
    std::string label = "none";

  protected:
    void BeginSerialize(bool reading) override {
        SavedRecord::BeginSerialize(reading);
        Serialize(x, reading);
        Serialize(label, reading);
    }
};

class Board final : public SavedKeyedRecord {
  public:
    explicit Board(ConstructionKey key, std::optional<std::int32_t> originX = std::nullopt)
        : SavedKeyedRecord(key, "board", true) {
        // Fills origin before the load when asked to, so a test can check that a read without an
        // entry leaves an existing nested record alone.
        if (originX) {
            origin = std::make_unique<Point>();
            origin->x = *originX;
        }
    }

    std::unique_ptr<Point> origin;
    std::vector<std::unique_ptr<Point>> path;
    // Starts with an element so that a list that was kept can be told from one that was replaced
    // or cleared.
    std::vector<std::int32_t> ids{5};
    std::map<std::string, std::int32_t> counts;

    void Changed() { SetDirty(); }

  protected:
    // Entry 0 is origin, 1 is path, 2 is ids and 3 is counts. The tests that write entries by hand
    // depend on this order.
    void BeginSerialize(bool reading) override {
        SavedKeyedRecord::BeginSerialize(reading);
        Serialize(origin, reading);
        SerializeRecords(path, reading);
        Serialize(ids, reading);
        Serialize(counts, reading);
    }
};

std::unique_ptr<Point> MakePoint(std::int32_t x, std::string label) {
    auto point = std::make_unique<Point>();
    point->x = x;
    point->label = std::move(label);
    return point;
}

TEST_F(SavedRecords, NestedRecordsListsAndDictionariesRoundTrip) {
    auto board = SavedKeyedRecord::Create<Board>();
    ASSERT_NE(board->origin, nullptr);  // made on a read that had no entry for it
    EXPECT_EQ(board->origin->label, "none");
    EXPECT_THAT(board->ids, ElementsAre(5));

    // The quotes in the label must survive two levels of JSON text, since the point's own text is
    // stored as a string inside the board's.
    board->origin = MakePoint(4, "say \"a\"");
    board->path.push_back(MakePoint(1, "p"));
    board->path.push_back(MakePoint(2, "q"));
    board->ids = {1, 2};
    board->counts = {{"k", 3}};
    board->Changed();

    const auto stored = nlohmann::json::parse(Store().GetString("board", {}));
    // Parsing the outer text takes off one level of escaping, so the entries can be compared as
    // the texts their fields wrote.
    const auto entries = stored.at("value").get<std::vector<std::string>>();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0], R"({"value":["4","say \"a\""]})");
    // Points in the list and pairs in the dictionary are texts inside a text, while the integers
    // of ids are stored as plain JSON numbers.
    EXPECT_EQ(entries[1], R"({"value":["{\"value\":[\"1\",\"p\"]}","{\"value\":[\"2\",\"q\"]}"]})");
    EXPECT_EQ(entries[2], R"({"value":[1,2]})");
    EXPECT_EQ(entries[3], R"({"value":["{\"key\":\"k\",\"value\":3}"]})");

    auto reread = SavedKeyedRecord::Create<Board>();
    EXPECT_EQ(reread->origin->x, 4);
    EXPECT_EQ(reread->origin->label, "say \"a\"");
    ASSERT_EQ(reread->path.size(), 2u);
    EXPECT_EQ(reread->path[1]->x, 2);
    EXPECT_EQ(reread->path[1]->label, "q");
    EXPECT_THAT(reread->ids, ElementsAre(1, 2));
    EXPECT_THAT(reread->counts, ElementsAre(Pair("k", 3)));
}

TEST_F(SavedRecords, ANestedRecordWithoutAnEntryStaysAsItWas) {
    Store().SetString("board", R"({"value":[]})");
    // The store holds a record without entries, so the 7 given to the constructor must still be
    // there after the load.
    auto board = SavedKeyedRecord::Create<Board>(7);
    ASSERT_NE(board->origin, nullptr);
    EXPECT_EQ(board->origin->x, 7);
    EXPECT_THAT(board->ids, ElementsAre(5));
}

TEST_F(SavedRecords, UnreadableEntriesKeepTheirFieldsAndTheRestStillLoads) {
    // In the first row no entry is JSON. In the second the last three are valid JSON with the
    // wrong kind of element, such as text among the integers of ids, and three warnings are
    // expected.
    struct Case {
        std::vector<std::string> entries;
        std::size_t warnings;
    } cases[] = {
        {{"broken", "broken", "broken", "broken"}, 4},  // the nested record warns on its own
        {{"", R"({"value":[1]})", R"({"value":["a"]})", R"({"value":[1]})"}, 3},
    };
    for (const Case& c : cases) {
        warnings.clear();
        Store().SetString("board", StoredEntries(c.entries));
        auto board = SavedKeyedRecord::Create<Board>();
        ASSERT_NE(board->origin, nullptr);
        EXPECT_EQ(board->origin->x, 0);
        EXPECT_THAT(board->path, IsEmpty());
        EXPECT_THAT(board->ids, ElementsAre(5));
        EXPECT_THAT(board->counts, IsEmpty());
        EXPECT_EQ(warnings.size(), c.warnings);
        for (const std::string& warning : warnings) {
            // The nested record's warning must name the board's key too, so a message can be
            // traced to the stored text.
            EXPECT_THAT(warning, HasSubstr("'board'"));
        }
    }
}

TEST_F(SavedRecords, AnUnreadableRecordTextKeepsInitialValuesUntilTheNextSave) {
    // The text breaks off in the middle, so even its readable "1" is not used: number stays 0. One
    // warning covers the whole record, and both hooks still run.
    Store().SetString("scalars", R"({"value":["1",)");
    auto record = SavedKeyedRecord::Create<Scalars>("scalars");
    EXPECT_EQ(record->number, 0);
    EXPECT_TRUE(record->flag);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("'scalars'"));
    EXPECT_THAT(record->hooks, ElementsAre("OnSerialize 0", "OnLoaded 0"));

    // The next save replaces the broken text with a complete one built from the current fields.
    record->Changed();
    EXPECT_EQ(Store().GetString("scalars", {}), R"({"value":["0","True",""]})");
}

TEST_F(SavedRecords, NestedRecordsAreDeferredWhileAliveAndWriteNothingOnTheirOwn) {
    {
        auto board = SavedKeyedRecord::Create<Board>();
        board->path.push_back(MakePoint(1, "p"));
        // The board saves itself and is not in the list, but its two points are, in the order they
        // were made. The list holds plain pointers, so they must leave it when they are destroyed.
        EXPECT_THAT(SavedValue::DeferredValues(),
                    ElementsAre(board->origin.get(), board->path[0].get()));
        // Clears earlier writes so that the check sees just what SaveAll does.
        writes.clear();
        SavedValue::SaveAll();
        EXPECT_THAT(writes, IsEmpty());
    }
    EXPECT_THAT(SavedValue::DeferredValues(), IsEmpty());
}

TEST_F(SavedRecords, AKeyedRecordWithoutAutoSaveWaitsForSaveAll) {
    auto record = SavedKeyedRecord::Create<Scalars>("scalars", false);
    EXPECT_THAT(SavedValue::DeferredValues(), ElementsAre(record.get()));
    record->number = 8;
    // Without autoSave this marks the record dirty and leaves the store alone until SaveAll.
    record->Changed();
    EXPECT_FALSE(Store().HasKey("scalars"));
    SavedValue::SaveAll();
    EXPECT_EQ(Store().GetString("scalars", {}), R"({"value":["8","True",""]})");
    EXPECT_FALSE(record->IsDirty());
}

class SavesTooEarly final : public SavedKeyedRecord {
  public:
    // With autoSave on, SetDirty asks for a save at once, while Create is still constructing the
    // record and has not loaded it.
    explicit SavesTooEarly(ConstructionKey key) : SavedKeyedRecord(key, "early", true) {
        SetDirty();
    }
};

TEST_F(SavedRecords, ASaveBeforeTheLoadIsRefused) {
    Store().SetString("early", R"({"value":["kept"]})");
    EXPECT_THROW(SavedKeyedRecord::Create<SavesTooEarly>(), engine::InvalidOperationException);
    // Had the save gone through, the record's unloaded state would have replaced the stored
    // "kept".
    EXPECT_EQ(Store().GetString("early", {}), R"({"value":["kept"]})");
}

}  // namespace
