/*
 * Pins down the key rules of a slot map. A key pairs an index with a generation, and it reaches a
 * value only while both match, so slots can be reused without old keys coming back to life. The
 * tests insert, remove and look up again with stale, made-up and exhausted keys.
 */
#include <gtest/gtest.h>

#include "engine/core/slot_map.h"

#include <cstdint>
#include <memory>
#include <string>

using engine::SlotMap;

namespace {

TEST(SlotMapTest, AFreedSlotIsReusedButItsOldKeyNeverReachesTheNewValue) {
    SlotMap<std::string> map;
    auto first = map.Insert("first");
    auto second = map.Insert("second");
    EXPECT_NE(first.index, 0u);
    EXPECT_NE(first.index, second.index);

    EXPECT_EQ(map.Remove(first), "first");
    EXPECT_EQ(map.Find(first), nullptr);
    auto third = map.Insert("third");

    EXPECT_EQ(third.index, first.index);  // the slot is reused...
    EXPECT_NE(third.generation, first.generation);
    EXPECT_EQ(map.Find(first), nullptr);  // ...but the old key stays dead
    ASSERT_NE(map.Find(third), nullptr);
    EXPECT_EQ(*map.Find(third), "third");
    EXPECT_EQ(*map.Find(second), "second");
    EXPECT_EQ(map.size(), 2u);
}

TEST(SlotMapTest, KeysThatNeverHeldAValueFindNothingAndRemoveNothing) {
    SlotMap<std::unique_ptr<int>> map;
    auto live = map.Insert(std::make_unique<int>(7));
    using Key = decltype(live);
    // Three ways to miss: a default key, a live index with the wrong generation, and an index that
    // was not handed out. Remove answers each with an empty pointer.
    for (Key key : {Key{}, Key{live.index, live.generation + 1}, Key{live.index + 1, 1}}) {
        EXPECT_EQ(map.Find(key), nullptr);
        EXPECT_EQ(map.Remove(key), nullptr);
    }
    EXPECT_EQ(map.size(), 1u);
    // A second removal of the same key does not free the slot twice.
    EXPECT_EQ(*map.Remove(live), 7);
    EXPECT_EQ(map.Remove(live), nullptr);
    // If the double removal had freed the slot twice, these two inserts could be given the same
    // index.
    auto a = map.Insert(std::make_unique<int>(1));
    auto b = map.Insert(std::make_unique<int>(2));
    EXPECT_NE(a.index, b.index);
}

TEST(SlotMapTest, ASlotWhoseGenerationsRunOutIsRetiredNotReused) {
    // A narrow generation shows what 32 bits would only show after four billion reuses.
    SlotMap<int, std::uint8_t> map;
    auto key = map.Insert(0);
    const std::uint32_t slot = key.index;
    auto oldest = key;
    // The first insert and 254 reuses end at generation 255, the largest a uint8_t holds, so
    // counting starts at 1.
    for (int i = 1; i < 255; ++i) {
        map.Remove(key);
        key = map.Insert(i);
        ASSERT_EQ(key.index, slot);
    }
    EXPECT_EQ(key.generation, 255);
    // No higher generation is left for this slot. Wrapping around would let a key such as oldest
    // match again, so the next insert has to take a different slot.
    map.Remove(key);

    auto next = map.Insert(1000);
    EXPECT_NE(next.index, slot);
    EXPECT_EQ(map.Find(oldest), nullptr);
    EXPECT_EQ(map.Find(key), nullptr);
}

}  // namespace
