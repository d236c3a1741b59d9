#pragma once
// The player's persisted progress: first-run flags, the level id, the random-layout draw, coins
// and the three consumables. Every value is read from the store at the first use of the holder
// (any of its values or operations) and written at once whenever it changes.
//
// Writes through a value's SetValue raise nothing; only AddItem, ConsumeItem and FinishFirstGame
// raise the lists below. Main thread only.
//
// Trace event: "coins" {amount} whenever OnCoinAmountChanged is raised.

#include "framework/event.h"
#include "framework/saved_list.h"
#include "framework/saved_scalars.h"
#include "game/consumable_item_type.h"

#include <cstdint>

namespace MyGame {

class PlayerData {
  public:
    static GameFramework::SavedBool& FirstBoot();        // "first_boot", true
    static GameFramework::SavedBool& FirstGame();        // "first_game", true
    static GameFramework::SavedBool& FirstGuide();       // "first_guide", true
    static GameFramework::SavedInt& GameTimes();         // "game_times", 0
    static GameFramework::SavedInt& HighestScore();      // "highest_score", 0
    static GameFramework::SavedInt& LevelId();           // "level_id", 1
    static GameFramework::SavedInt& RandomLevel();       // "random_level", 1
    static GameFramework::SavedList<int>& RandomList();  // "random_list", empty
    static GameFramework::SavedInt& CoinAmount();        // "CoinAmount", 0
    static GameFramework::SavedInt& UndoAmount();        // "undo_amount", 1
    static GameFramework::SavedInt& ReplayAmount();      // "replay_amount", 1
    static GameFramework::SavedInt& HintAmount();        // "hint_amount", 1

    static inline GameFramework::Event<int> OnCoinAmountChanged;
    static inline GameFramework::Event<int> OnUndoAmountChanged;
    static inline GameFramework::Event<int> OnReplayAmountChanged;
    static inline GameFramework::Event<int> OnHintAmountChanged;
    static inline GameFramework::Event<> OnFirstGame;

    // Adds `amount` (any sign) and raises the item's list with the new value, also when the
    // amount is 0. engine::ArgumentOutOfRangeException naming "consumableItemType" for a type
    // outside the four, before anything changes.
    static void AddItem(ConsumableItemType type, std::int32_t amount);
    // False, changing nothing, when fewer than `amount` are held (coins also show the toast
    // "Not enough coins"); else subtracts, raises the item's list and returns true.
    static bool ConsumeItem(ConsumableItemType type, std::int32_t amount);
    // Clears FirstGame, then raises OnFirstGame.
    static void FinishFirstGame();

    // Drops the loaded values and every listener, so the next use reads the store again. For
    // tests only; the game never calls it.
    static void ResetForTests();
};

}  // namespace MyGame
