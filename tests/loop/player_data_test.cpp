// The persisted player and skin values: first-run defaults, the item operations and restarts.
#include "loop_fixture.h"

#include "game/resources_manager.h"

#include <gmock/gmock.h>

namespace loop_test {
namespace {

using MyGame::ConsumableItemType;
using MyGame::PlayerData;
using MyGame::SkinData;
using MyGame::SkinType;
using ::testing::ElementsAre;

using PlayerDataTest = LoopTest;

// Checks the saved values behind PlayerData and SkinData: what they hold on a new save folder, how
// adding and consuming change them, and what is still there after a restart. Writes show up as
// "store" trace events, changes are told to listeners by item type, and a refused purchase returns
// false. StartEngine runs again over the same save folder, which is how the last test tells stored
// values from values in memory.
TEST_F(PlayerDataTest, AFirstRunHoldsEveryDefault) {
    // The game scene's start already cleared "first_boot".
    EXPECT_FALSE(PlayerData::FirstBoot().Value());
    EXPECT_TRUE(PlayerData::FirstGame().Value());
    EXPECT_TRUE(PlayerData::FirstGuide().Value());
    const std::pair<GameFramework::SavedInt*, int> ints[] = {
        {&PlayerData::GameTimes(), 0},    {&PlayerData::HighestScore(), 0},
        {&PlayerData::LevelId(), 1},      {&PlayerData::RandomLevel(), 1},
        {&PlayerData::CoinAmount(), 0},   {&PlayerData::UndoAmount(), 1},
        {&PlayerData::ReplayAmount(), 1}, {&PlayerData::HintAmount(), 1},
    };
    for (const auto& [value, expected] : ints) {
        EXPECT_EQ(value->Value(), expected);
    }
    EXPECT_EQ(PlayerData::RandomList().Count(), 0);
    EXPECT_EQ(SkinData::GetSelected(SkinType::Background), "white");
    EXPECT_EQ(SkinData::GetSelected(SkinType::Role), SkinData::kDefaultRole);
    EXPECT_EQ(SkinData::BackgroundUnlock().Count(), 0);
    EXPECT_EQ(SkinData::RoleUnlock().Count(), 0);
    // The default role is a row of the shipped skin list.
    bool listed = false;
    const auto config = MyGame::ResourcesManager::Instance().GetSkinConfig();
    for (const auto& row : config->role) {
        listed |= row.name == SkinData::kDefaultRole;
    }
    EXPECT_TRUE(listed);
}

TEST_F(PlayerDataTest, ConsumingNeedsTheWholePriceAndOnlyCoinsComplain) {
    PlayerData::AddItem(ConsumableItemType::Coin, 150);
    std::vector<int> raised;
    // Added after the first 150 coins, so that amount is not in the list.
    PlayerData::OnCoinAmountChanged.Add([&](int amount) { raised.push_back(amount); });
    events.clear();
    // One coin short: the whole request is refused, nothing is taken and no listener runs.
    EXPECT_FALSE(PlayerData::ConsumeItem(ConsumableItemType::Coin, 151));
    EXPECT_THAT(Values("toast", "text"), ElementsAre("Not enough coins"));
    EXPECT_TRUE(raised.empty());
    // The exact price is enough: 150 - 150 leaves 0.
    EXPECT_TRUE(PlayerData::ConsumeItem(ConsumableItemType::Coin, 150));
    EXPECT_THAT(raised, ElementsAre(0));
    EXPECT_THAT(Values("coins", "amount"), ElementsAre("0"));
    // A first run holds one hint, so the first call takes it and the second fails.
    EXPECT_TRUE(PlayerData::ConsumeItem(ConsumableItemType::Hint, 1));
    EXPECT_FALSE(PlayerData::ConsumeItem(ConsumableItemType::Hint, 1));
    EXPECT_EQ(Values("toast", "text").size(), std::size_t{1}) << "no toast for hints";
}

TEST_F(PlayerDataTest, AddingNothingWritesNothingButStillNotifies) {
    for (ConsumableItemType type : {ConsumableItemType::Coin, ConsumableItemType::Undo,
                                    ConsumableItemType::Replay, ConsumableItemType::Hint}) {
        // -1 is no amount here, so it would show that the listener did not run.
        int raised = -1;
        auto& list = type == ConsumableItemType::Coin     ? PlayerData::OnCoinAmountChanged
                     : type == ConsumableItemType::Undo   ? PlayerData::OnUndoAmountChanged
                     : type == ConsumableItemType::Replay ? PlayerData::OnReplayAmountChanged
                                                          : PlayerData::OnHintAmountChanged;
        auto id = list.Add([&](int amount) { raised = amount; });
        events.clear();
        PlayerData::AddItem(type, 0);
        EXPECT_TRUE(Events("store").empty());
        // The first-run amounts, unchanged: 0 coins and 1 of the other items.
        EXPECT_EQ(raised, type == ConsumableItemType::Coin ? 0 : 1);
        // The listener writes to a variable of this loop pass, so it has to be gone before the
        // pass ends.
        list.Remove(id);
    }
    // Casts reach numbers outside the handled types; these throw instead of falling through to
    // some item.
    EXPECT_THROW(PlayerData::AddItem(static_cast<ConsumableItemType>(4), 1),
                 engine::ArgumentOutOfRangeException);
    EXPECT_THROW(SkinData::Select("x", static_cast<SkinType>(2)),
                 engine::ArgumentOutOfRangeException);
}

TEST_F(PlayerDataTest, ValuesSurviveARestartAndSkinsKeepTheirOwnLists) {
    PlayerData::AddItem(ConsumableItemType::Coin, 100);
    SkinData::Unlock("mint", SkinType::Role);
    // Unlock does not drop a repeated name: it ends up in the list twice, as the check after the
    // restart shows.
    SkinData::Unlock("mint", SkinType::Role);
    SkinData::Select("meadow", SkinType::Background);
    events.clear();
    SkinData::Select("meadow", SkinType::Background);
    EXPECT_TRUE(Events("store").empty()) << "selecting the selected name writes nothing";
    StartEngine();
    EXPECT_EQ(PlayerData::CoinAmount().Value(), 100);
    EXPECT_THAT(SkinData::RoleUnlock().ToArray(), ElementsAre("mint", "mint"));
    EXPECT_TRUE(SkinData::IsUnlocked("mint", SkinType::Role));
    // Names are compared with case, and a role's unlock says nothing about a background of the
    // same name.
    EXPECT_FALSE(SkinData::IsUnlocked("Mint", SkinType::Role));
    EXPECT_FALSE(SkinData::IsUnlocked("mint", SkinType::Background));
    EXPECT_EQ(SkinData::GetSelected(SkinType::Background), "meadow");
}

}  // namespace
}  // namespace loop_test
