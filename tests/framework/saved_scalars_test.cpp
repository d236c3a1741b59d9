/*
 * Checks the single saved values, integer, flag, text and float, against the store. A value reads
 * its key when it is built and from then on answers from its own copy. The third constructor
 * argument decides what a change does: true writes it at once, false leaves the value dirty on the
 * deferred list until SaveAll or ForceSave. The fixture's list of written keys shows whether a
 * write took place, which comparing stored values alone could not.
 */
#include "framework/saved_scalars.h"

#include "saved_store_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

using namespace GameFramework;
using saved_test::SavedStoreTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using SavedScalars = SavedStoreTest;

TEST_F(SavedScalars, AnUnstoredKeyKeepsTheDefaultAndStaysUnwrittenUntilAChange) {
    SavedInt level("level_id", 1, true);
    EXPECT_EQ(level.Value(), 1);
    EXPECT_FALSE(Store().HasKey("level_id"));

    // Setting the value it already has is no change, so the default is not written and the key
    // stays absent.
    level.SetValue(1);
    EXPECT_FALSE(Store().HasKey("level_id"));
    EXPECT_FALSE(level.IsDirty());

    level.SetValue(2);
    EXPECT_EQ(Store().GetInt("level_id", 0), 2);
    EXPECT_FALSE(level.IsDirty());
    EXPECT_THAT(writes, ElementsAre("level_id"));

    // The list still has one key, so repeating the 2 did not reach the store again.
    level.SetValue(2);
    EXPECT_THAT(writes, ElementsAre("level_id"));
}

TEST_F(SavedScalars, LoadsOnceAndItsNextWriteOverwritesOutsideChanges) {
    Store().SetInt("CoinAmount", 250);
    SavedInt coins("CoinAmount", 0, true);
    EXPECT_EQ(coins.Value(), 250);

    // A write past the object goes unnoticed: coins still answers 250, and its next change to 300
    // replaces the 7.
    Store().SetInt("CoinAmount", 7);
    EXPECT_EQ(coins.Value(), 250);
    coins.SetValue(300);
    EXPECT_EQ(Store().GetInt("CoinAmount", 0), 300);
    EXPECT_EQ(SavedInt("CoinAmount", 0, true).Value(), 300);
}

// Of the stored numbers tried, 1 alone reads as true; 2 and -1 give false even when the default is
// true. The default counts only when the key is absent.
TEST_F(SavedScalars, BoolsAreStoredAsOneOrZero) {
    struct Case {
        std::optional<int> stored;
        bool defaultValue;
        bool expected;
    } cases[] = {
        {1, false, true},  {0, true, false},           {2, true, false},
        {-1, true, false}, {std::nullopt, true, true}, {std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        // The row's index makes the key, flag_0 for the first, so no row finds a number stored by
        // another.
        const std::string key = "flag_" + std::to_string(&c - cases);
        if (c.stored) {
            Store().SetInt(key, *c.stored);
        }
        EXPECT_EQ(SavedBool(key, c.defaultValue, true).Value(), c.expected)
            << "stored " << c.stored.value_or(-99) << ", default " << c.defaultValue;
    }

    SavedBool sound("setting_audio", false, true);
    sound.SetValue(true);
    EXPECT_EQ(Store().GetInt("setting_audio", -1), 1);
    sound.SetValue(false);
    EXPECT_EQ(Store().GetInt("setting_audio", -1), 0);
}

TEST_F(SavedScalars, TextsCompareByBytesAndAbsentDiffersFromEmpty) {
    SavedString role("role_select", std::nullopt, true);
    EXPECT_EQ(role.Value(), std::nullopt);
    EXPECT_FALSE(Store().HasKey("role_select"));

    // Going from absent to empty counts as a change and creates the key.
    role.SetValue("");
    EXPECT_EQ(role.Value(), std::optional<std::string>(""));
    EXPECT_TRUE(Store().HasKey("role_select"));
    EXPECT_EQ(Store().GetString("role_select", "x"), "");

    role.SetValue("role_2");
    // Clears the write of "role_2" itself, so the next lines show that an equal text in a
    // different string object writes nothing, while a change of case does.
    writes.clear();
    role.SetValue(std::string("role_2"));
    EXPECT_THAT(writes, IsEmpty());
    role.SetValue("Role_2");
    EXPECT_THAT(writes, ElementsAre("role_select"));

    // The store has no absent text: it is written as the empty text.
    role.SetValue(std::nullopt);
    EXPECT_EQ(role.Value(), std::nullopt);
    EXPECT_EQ(Store().GetString("role_select", "x"), "");
    // The difference is lost in the store: a value set to absent comes back as empty text in the
    // next object.
    EXPECT_EQ(SavedString("role_select", std::nullopt, true).Value(),
              std::optional<std::string>(""));
}

TEST_F(SavedScalars, AnAbsentDefaultReadsAStoredText) {
    Store().SetString("background_select", "bg_3");
    EXPECT_EQ(SavedString("background_select", std::nullopt, true).Value(),
              std::optional<std::string>("bg_3"));
    EXPECT_EQ(SavedString("other", "bg_1", true).Value(), std::optional<std::string>("bg_1"));
}

TEST_F(SavedScalars, FloatChangesWithinTheToleranceAreDropped) {
    SavedFloat volume("volume", 1.0f, true);
    // A dropped step leaves the value at 1.0, so the next one starts from 1.0 again. Ten steps of
    // 0.00005 therefore never add up to 0.0005.
    for (int i = 0; i < 10; ++i) {
        volume.SetValue(volume.Value() + 0.00005f);
    }
    EXPECT_EQ(volume.Value(), 1.0f);
    EXPECT_THAT(writes, IsEmpty());
    EXPECT_FALSE(Store().HasKey("volume"));

    // A step of 0.0002 is beyond the tolerance and is stored as given, without rounding.
    volume.SetValue(1.0002f);
    EXPECT_EQ(volume.Value(), 1.0002f);
    EXPECT_EQ(Store().GetFloat("volume", 0.0f), 1.0002f);
    EXPECT_EQ(SavedFloat("volume", 0.0f, true).Value(), 1.0002f);
}

TEST_F(SavedScalars, AnEmptyKeySkipsLoadingButNotWritingExceptForFloats) {
    Store().SetInt("", 5);
    SavedInt number("", 7, true);
    EXPECT_EQ(number.Value(), 7);
    number.SetValue(8);
    EXPECT_EQ(Store().GetInt("", 0), 8);

    Store().SetString("", "stored");
    SavedString text("", "initial", true);
    EXPECT_EQ(text.Value(), std::optional<std::string>("initial"));
    text.SetValue("changed");
    EXPECT_EQ(Store().GetString("", {}), "changed");

    // The float goes the other way: it loads the stored 2.5 over its default of 1.0, and then
    // neither SetValue nor ForceSave writes, so 2.5 remains.
    Store().SetFloat("", 2.5f);
    SavedFloat ratio("", 1.0f, true);
    EXPECT_EQ(ratio.Value(), 2.5f);
    writes.clear();
    ratio.SetValue(3.0f);
    ratio.ForceSave();
    EXPECT_THAT(writes, IsEmpty());
    EXPECT_EQ(Store().GetFloat("", 0.0f), 2.5f);
}

TEST_F(SavedScalars, ValuesWithoutAutoSaveWaitForSaveAllOrForceSave) {
    SavedInt score("highest_score", 0, false);
    SavedBool guide("first_guide", true, false);
    SavedInt autoSaved("game_times", 0, true);
    // Values are listed in the order they were built, and the one that saves itself is left out.
    EXPECT_THAT(SavedValue::DeferredValues(), ElementsAre(&score, &guide));

    score.SetValue(40);
    EXPECT_TRUE(score.IsDirty());
    EXPECT_FALSE(Store().HasKey("highest_score"));

    SavedValue::SaveAll();
    EXPECT_EQ(Store().GetInt("highest_score", 0), 40);
    EXPECT_FALSE(score.IsDirty());
    EXPECT_THAT(writes, ElementsAre("highest_score"));  // the clean flag is skipped

    // The first SaveAll left score clean, so a second one has nothing to write.
    SavedValue::SaveAll();
    EXPECT_THAT(writes, ElementsAre("highest_score"));

    // ForceSave writes although guide never changed, which puts its default into the store as 1.
    guide.ForceSave();
    EXPECT_THAT(writes, ElementsAre("highest_score", "first_guide"));
    EXPECT_EQ(Store().GetInt("first_guide", -1), 1);
}

TEST_F(SavedScalars, ADestroyedDeferredValueLeavesTheList) {
    SavedInt kept("kept", 0, false);
    {
        SavedInt gone("gone", 0, false);
        // Is dirty when it goes out of scope. The change is dropped, not written by the
        // destructor, as the final list of writes shows.
        gone.SetValue(3);
        EXPECT_EQ(SavedValue::DeferredValues().size(), 2u);
    }
    // The list holds addresses, so an entry left behind would make SaveAll use a destroyed object.
    EXPECT_THAT(SavedValue::DeferredValues(), ElementsAre(&kept));
    kept.SetValue(1);
    SavedValue::SaveAll();
    EXPECT_THAT(writes, ElementsAre("kept"));
}

}  // namespace
