/*
 * Tests lists and dictionaries that keep themselves in a key-value store as JSON text. A
 * collection starts from the default object it is given, takes the stored text instead if that can
 * be read, and with auto-save on writes its whole content back after a change. The fixture
 * supplies the store and records written keys in `writes` and warnings in `warnings`. Tests clear
 * these after their setup, so that what remains comes from the operation under test.
 */
#include "framework/saved_dictionary.h"
#include "framework/saved_list.h"

#include "engine/json/json_error.h"
#include "saved_store_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace GameFramework;
using saved_test::SavedStoreTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

using SavedLists = SavedStoreTest;
using SavedDictionaries = SavedStoreTest;
using IntList = SavedList<std::int32_t>;

// Copies the elements out through the list's iterators, so the matchers compare a plain vector.
std::vector<std::int32_t> Elements(const IntList& list) {
    return {list.begin(), list.end()};
}

// With nothing stored, the list works directly on the object passed in, so Add(3) shows up in
// `draws`. Building the list writes nothing; the key appears with the first change.
TEST_F(SavedLists, HoldsTheDefaultObjectUntilAStoredTextReplacesIt) {
    auto draws = std::make_shared<std::vector<std::int32_t>>();
    IntList list("random_list", draws, true);
    EXPECT_FALSE(Store().HasKey("random_list"));

    list.Add(3);
    EXPECT_THAT(*draws, ElementsAre(3));
    list.Add(1);
    list.Add(2);
    EXPECT_EQ(Store().GetString("random_list", {}), R"({"value":[3,1,2]})");
    list.RemoveAt(0);
    EXPECT_EQ(Store().GetString("random_list", {}), R"({"value":[1,2]})");

    // Stored text wins over the default and goes into a separate container: the new list reads 1,
    // 2, and adding 5 leaves `unused` at 9.
    auto unused = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{9});
    IntList reread("random_list", unused, true);
    EXPECT_THAT(Elements(reread), ElementsAre(1, 2));
    reread.Add(5);
    EXPECT_THAT(*unused, ElementsAre(9));

    // A null default stands for an empty list when the key is absent.
    IntList fromNull("nothing_here", nullptr, true);
    EXPECT_EQ(fromNull.Count(), 0);
}

// Each case starts again from 3, 1, 2. Adding the list to itself must use the elements as they
// were before it grew, giving 3, 1, 2, 3, 1, 2.
TEST_F(SavedLists, EveryChangingOperationWritesTheWholeList) {
    struct Case {
        const char* name;
        std::function<void(IntList&)> change;
        const char* stored;
    } cases[] = {
        {"Add", [](IntList& l) { l.Add(7); }, R"({"value":[3,1,2,7]})"},
        {"AddRange",
         [](IntList& l) {
             l.AddRange(std::vector<std::int32_t>{4, 5});
         },
         R"({"value":[3,1,2,4,5]})"},
        {"AddRange of itself", [](IntList& l) { l.AddRange(l); }, R"({"value":[3,1,2,3,1,2]})"},
        {"AddRange of nothing", [](IntList& l) { l.AddRange(std::vector<std::int32_t>{}); },
         R"({"value":[3,1,2]})"},
        {"Insert at the end", [](IntList& l) { l.Insert(3, 8); }, R"({"value":[3,1,2,8]})"},
        {"Insert at the start", [](IntList& l) { l.Insert(0, 8); }, R"({"value":[8,3,1,2]})"},
        {"Remove", [](IntList& l) { EXPECT_TRUE(l.Remove(1)); }, R"({"value":[3,2]})"},
        {"Sort", [](IntList& l) { l.Sort(); }, R"({"value":[1,2,3]})"},
        {"Sort already sorted",
         [](IntList& l) {
             // The first sort gives 3, 2, 1 and the second finds that order already in place, so
             // the result must not change.
             l.Sort(std::greater<>{});
             l.Sort(std::greater<>{});
         },
         R"({"value":[3,2,1]})"},
        {"Set", [](IntList& l) { l.Set(2, -4); }, R"({"value":[3,1,-4]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store().SetString("list", R"({"value":[3,1,2]})");
        IntList list("list", nullptr, true);
        writes.clear();
        c.change(list);
        // Adding an empty range leaves the text as it was, so only the write log shows that the
        // operation still saved.
        EXPECT_FALSE(writes.empty());
        EXPECT_EQ(Store().GetString("list", {}), c.stored);
        EXPECT_FALSE(list.IsDirty());
    }
}

// Setting an element to the value it already has counts as no change, and so does removing a value
// that is not there.
TEST_F(SavedLists, QueriesAndNoChangeOperationsWriteNothing) {
    Store().SetString("list", R"({"value":[3,1,2,1]})");
    IntList list("list", nullptr, true);
    writes.clear();

    EXPECT_FALSE(list.Remove(9));
    list.Set(0, 3);
    EXPECT_EQ(list.Get(3), 1);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_TRUE(list.Contains(2));
    EXPECT_FALSE(list.Contains(4));
    // The value 1 sits at positions 1 and 3, and the first one is reported.
    EXPECT_EQ(list.IndexOf(1), 1);
    EXPECT_EQ(list.IndexOf(4), -1);
    // ToArray hands out a copy, so the 6 added to it never reaches the list.
    std::vector<std::int32_t> copy = list.ToArray();
    copy.push_back(6);
    EXPECT_THAT(Elements(list), ElementsAre(3, 1, 2, 1));
    EXPECT_THAT(writes, IsEmpty());
    EXPECT_FALSE(list.IsDirty());
}

// Insert accepts 0 up to and including Count, the other calls only up to Count - 1. With three
// elements Insert fails from 4 on, while Get, Set and RemoveAt already fail at 3.
TEST_F(SavedLists, AnIndexOutsideTheListChangesAndWritesNothing) {
    struct Case {
        const char* name;
        std::function<void(IntList&)> call;
        std::int32_t index;
    } cases[] = {
        {"Get past the end", [](IntList& l) { l.Get(5); }, 5},
        {"Get at Count", [](IntList& l) { l.Get(3); }, 3},
        {"Get negative", [](IntList& l) { l.Get(-1); }, -1},
        {"Set past the end", [](IntList& l) { l.Set(3, 0); }, 3},
        {"RemoveAt past the end", [](IntList& l) { l.RemoveAt(3); }, 3},
        {"RemoveAt negative", [](IntList& l) { l.RemoveAt(-1); }, -1},
        {"Insert past Count", [](IntList& l) { l.Insert(4, 0); }, 4},
        {"Insert negative", [](IntList& l) { l.Insert(-1, 0); }, -1},
        {"Insert at the lowest index",
         [](IntList& l) { l.Insert(std::numeric_limits<std::int32_t>::min(), 0); },
         std::numeric_limits<std::int32_t>::min()},
    };
    Store().SetString("list", R"({"value":[3,1,2]})");
    // One list serves all the cases, which works only because a refused call leaves it untouched.
    IntList list("list", nullptr, true);
    writes.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call(list);
            ADD_FAILURE() << "no error";
        } catch (const engine::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.paramName(), "index");
            // The exception carries the index exactly as the caller passed it, negative values
            // included.
            EXPECT_EQ(error.actualValue(), std::to_string(c.index));
        }
        EXPECT_THAT(Elements(list), ElementsAre(3, 1, 2));
        EXPECT_FALSE(list.IsDirty());
    }
    EXPECT_THAT(writes, IsEmpty());
}

TEST_F(SavedLists, TextListsStoreJsonStrings) {
    SavedList<std::string> unlocked("role_unlock", std::make_shared<std::vector<std::string>>(),
                                    true);
    unlocked.Add("role_1");
    unlocked.Add("say \"hi\"");
    // The quotes inside the element are escaped in the stored text and come back as plain quotes
    // on reading.
    EXPECT_EQ(Store().GetString("role_unlock", {}), R"({"value":["role_1","say \"hi\""]})");
    SavedList<std::string> reread("role_unlock", nullptr, true);
    EXPECT_TRUE(reread.Contains("say \"hi\""));
    EXPECT_EQ(reread.Count(), 2);
}

// Broken JSON or a wrong type keeps the default and gives one warning. An object without "value"
// is no error for a list: it loads as empty, replaces the default and gives no warning.
TEST_F(SavedLists, UnreadableStoredTextKeepsTheDefault) {
    struct Case {
        const char* stored;
        std::vector<std::int32_t> expected;
        bool warned;
    } cases[] = {
        {"not json", {9}, true},
        {R"([1,2])", {9}, true},
        {R"({"value":"1,2"})", {9}, true},
        {R"({"value":[1,"2"]})", {9}, true},
        {R"({"value":[1,2.5]})", {9}, true},
        {R"({"value":[1,2)", {9}, true},
        {R"({"other":[1,2]})", {}, false},
        {R"({"value":[],"extra":1})", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        warnings.clear();
        Store().SetString("list", c.stored);
        auto fallback = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{9});
        IntList list("list", fallback, true);
        // One bad element rejects the whole text: [1,2.5] yields the default 9, not a list holding
        // just the 1.
        EXPECT_EQ(Elements(list), c.expected);
        EXPECT_EQ(warnings.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_THAT(warnings[0], ::testing::HasSubstr("'list'"));
        }
    }
}

// The element is added in memory first and encoding fails afterwards, since JSON has no NaN. The
// list then holds two elements, the store still has the old text with 0.5, and the dirty flag
// records the difference.
TEST_F(SavedLists, AFailedWriteLeavesTheListDirty) {
    SavedList<float> ratios("ratios", nullptr, true);
    ratios.Add(0.5f);
    EXPECT_THROW(ratios.Add(std::numeric_limits<float>::quiet_NaN()), engine::JsonError);
    EXPECT_TRUE(ratios.IsDirty());
    EXPECT_EQ(ratios.Count(), 2);
    EXPECT_EQ(Store().GetString("ratios", {}), R"({"value":[0.5]})");
}

TEST_F(SavedLists, WithoutAutoSaveChangesWaitForSaveAll) {
    IntList list("list", nullptr, false);
    list.Add(1);
    list.Add(2);
    EXPECT_FALSE(Store().HasKey("list"));
    EXPECT_TRUE(list.IsDirty());
    // SaveAll is static, yet it reaches this list, which must still be alive. The two changes end
    // up in a single write.
    SavedValue::SaveAll();
    EXPECT_EQ(Store().GetString("list", {}), R"({"value":[1,2]})");
    EXPECT_THAT(writes, ElementsAre("list"));
}

using ScoreDictionary = SavedDictionary<std::string, std::int32_t>;

// Each entry is first turned into the text of a JSON object, and that text is then stored as a
// string in the outer array. This is why the inner quotes appear with backslashes.
TEST_F(SavedDictionaries, EntriesAreEncodedTwiceAndReadBack) {
    auto scores = std::make_shared<ScoreDictionary::Dictionary>();
    ScoreDictionary dictionary("scores", scores, true);
    EXPECT_FALSE(Store().HasKey("scores"));

    dictionary.Add("a", 1);
    EXPECT_THAT(*scores, ElementsAre(Pair("a", 1)));
    EXPECT_EQ(Store().GetString("scores", {}), R"({"value":["{\"key\":\"a\",\"value\":1}"]})");

    ScoreDictionary reread("scores", std::make_shared<ScoreDictionary::Dictionary>(), true);
    EXPECT_EQ(reread.Get("a"), 1);
    reread.Add("b", 2);
    reread.Set("a", 5);
    EXPECT_THAT(reread.Keys(), ElementsAre("a", "b"));
    EXPECT_THAT(reread.Values(), ElementsAre(5, 2));
    EXPECT_TRUE(reread.ContainsValue(2));
    EXPECT_FALSE(reread.ContainsValue(1));
    // The second dictionary loaded its own container, so its changes do not reach the object given
    // to the first.
    EXPECT_THAT(*scores, ElementsAre(Pair("a", 1)));

    EXPECT_TRUE(reread.Remove("a"));
    EXPECT_TRUE(reread.Remove("b"));
    // Removing the last entry stores an empty array; the key itself stays.
    EXPECT_EQ(Store().GetString("scores", {}), R"({"value":[]})");
}

// Add accepts only new keys and Set only existing ones, and both throw otherwise. Remove merely
// returns false for an unknown key.
TEST_F(SavedDictionaries, MissesAndDuplicatesChangeAndWriteNothing) {
    ScoreDictionary dictionary("scores", nullptr, true);
    dictionary.Add("a", 1);
    writes.clear();

    EXPECT_THROW(dictionary.Set("b", 2), engine::KeyNotFoundException);
    EXPECT_THROW(dictionary.Get("b"), engine::KeyNotFoundException);
    EXPECT_THROW(dictionary.Add("a", 3), engine::DuplicateKeyException);
    EXPECT_FALSE(dictionary.Remove("b"));
    dictionary.Set("a", 1);
    EXPECT_FALSE(dictionary.ContainsKey("b"));
    EXPECT_THAT(dictionary, ElementsAre(Pair("a", 1)));
    EXPECT_THAT(writes, IsEmpty());
    EXPECT_FALSE(dictionary.IsDirty());
}

// One bad entry is enough to reject everything, whether its key repeats, its value is missing or
// it is not a string. Unlike a list, a dictionary also treats a missing "value" as unreadable and
// warns.
TEST_F(SavedDictionaries, UnreadableStoredTextKeepsTheDefault) {
    const char* unreadable[] = {
        "{",
        R"({"value":["{\"key\":\"a\",\"value\":1}","{\"key\":\"a\",\"value\":2}"]})",
        R"({"value":["{\"key\":\"a\"}"]})",
        R"({"value":["not json"]})",
        R"({"value":[1]})",
        R"({"other":[]})",
    };
    for (const char* stored : unreadable) {
        SCOPED_TRACE(stored);
        warnings.clear();
        Store().SetString("scores", stored);
        auto fallback =
            std::make_shared<ScoreDictionary::Dictionary>(ScoreDictionary::Dictionary{{"z", 9}});
        ScoreDictionary dictionary("scores", fallback, true);
        EXPECT_THAT(dictionary, ElementsAre(Pair("z", 9)));
        EXPECT_EQ(warnings.size(), 1u);
    }
}

}  // namespace
