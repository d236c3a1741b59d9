/*
 * Keeps the player's saved values in one struct and hands out references to them. AddItem and
 * ConsumeItem resolve the type to a value and its event, store the new amount, then announce it
 * through Raise; writes through the accessors skip that path. Everything shares g_Values, so the
 * first use of one value loads them all, and references obtained earlier must not be used after
 * ResetForTests.
 */
#include "game/player_data.h"

#include "engine/core/exceptions.h"
#include "engine/core/trace.h"
#include "framework/built_on_first_use.h"
#include "framework/ui/ui_manager.h"

#include <algorithm>
#include <limits>
#include <string>

namespace MyGame {
namespace {

using GameFramework::SavedBool;
using GameFramework::SavedInt;
using GameFramework::SavedList;

// Built in declaration order, each value reading its key at once.
struct Values {
    SavedBool firstBoot{"first_boot", true, true};
    SavedBool firstGame{"first_game", true, true};
    SavedBool firstGuide{"first_guide", true, true};
    SavedInt gameTimes{"game_times", 0, true};
    SavedInt highestScore{"highest_score", 0, true};
    SavedInt levelId{"level_id", 1, true};
    SavedInt randomLevel{"random_level", 1, true};
    SavedList<int> randomList{"random_list", nullptr, true};
    SavedInt coinAmount{"CoinAmount", 0, true};
    SavedInt undoAmount{"undo_amount", 1, true};
    SavedInt replayAmount{"replay_amount", 1, true};
    SavedInt hintAmount{"hint_amount", 1, true};
};

// constinit sets up the empty holder at compile time, so its readiness does not depend on static
// initialisation order; Values itself is built later, by Get.
constinit GameFramework::BuiltOnFirstUse<Values> g_Values;

Values& Get() {
    return g_Values.Get();
}

// Ties a value to the event that announces it. Both are references, so a write through an Item
// changes the saved value itself.
struct Item {
    SavedInt& value;
    GameFramework::Event<int>& changed;
};

Item ItemOf(ConsumableItemType type) {
    Values& v = Get();
    switch (type) {
        case ConsumableItemType::Coin:
            return {v.coinAmount, PlayerData::OnCoinAmountChanged};
        case ConsumableItemType::Undo:
            return {v.undoAmount, PlayerData::OnUndoAmountChanged};
        case ConsumableItemType::Replay:
            return {v.replayAmount, PlayerData::OnReplayAmountChanged};
        case ConsumableItemType::Hint:
            return {v.hintAmount, PlayerData::OnHintAmountChanged};
    }
    // Reached only for a number outside the cases above. Callers resolve the item first, so
    // nothing has been written yet.
    throw engine::ArgumentOutOfRangeException("consumableItemType",
                                              std::to_string(static_cast<std::int32_t>(type)));
}

// Reads the amount back from the value, so it must run after SetValue. The trace goes out before
// the listeners run.
void Raise(ConsumableItemType type, const Item& item) {
    const std::int32_t amount = item.value.Value();
    if (type == ConsumableItemType::Coin) {
        engine::Trace::Emit("coins", {{"amount", amount}});
    }
    item.changed.Invoke(amount);
}

}  // namespace

GameFramework::SavedBool& PlayerData::FirstBoot() {
    return Get().firstBoot;
}
GameFramework::SavedBool& PlayerData::FirstGame() {
    return Get().firstGame;
}
GameFramework::SavedBool& PlayerData::FirstGuide() {
    return Get().firstGuide;
}
GameFramework::SavedInt& PlayerData::GameTimes() {
    return Get().gameTimes;
}
GameFramework::SavedInt& PlayerData::HighestScore() {
    return Get().highestScore;
}
GameFramework::SavedInt& PlayerData::LevelId() {
    return Get().levelId;
}
GameFramework::SavedInt& PlayerData::RandomLevel() {
    return Get().randomLevel;
}
GameFramework::SavedList<int>& PlayerData::RandomList() {
    return Get().randomList;
}
GameFramework::SavedInt& PlayerData::CoinAmount() {
    return Get().coinAmount;
}
GameFramework::SavedInt& PlayerData::UndoAmount() {
    return Get().undoAmount;
}
GameFramework::SavedInt& PlayerData::ReplayAmount() {
    return Get().replayAmount;
}
GameFramework::SavedInt& PlayerData::HintAmount() {
    return Get().hintAmount;
}

void PlayerData::AddItem(ConsumableItemType type, std::int32_t amount) {
    Item item = ItemOf(type);
    // Held in range rather than wrapping: a sum past the int range is undefined behaviour.
    const std::int64_t sum = std::int64_t{item.value.Value()} + amount;
    // The 64-bit sum is exact: 2147483647 + 1 gives 2147483648, which clamps back to 2147483647.
    // The lower bound is the int minimum, not 0, so 2 plus -5 is stored as -3.
    item.value.SetValue(static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
    Raise(type, item);
}

bool PlayerData::ConsumeItem(ConsumableItemType type, std::int32_t amount) {
    Item item = ItemOf(type);
    // Holding exactly the amount is enough: with 3 held, asking for 3 leaves 0, while asking for 4
    // returns false and raises no event.
    if (item.value.Value() < amount) {
        if (type == ConsumableItemType::Coin) {
            GameFramework::UIManager::Instance().Popup("Not enough coins");
        }
        return false;
    }
    item.value.SetValue(item.value.Value() - amount);
    Raise(type, item);
    return true;
}

void PlayerData::FinishFirstGame() {
    // Stored before the event, so a listener that reads FirstGame already sees false. A repeated
    // call raises the event again.
    Get().firstGame.SetValue(false);
    OnFirstGame.Invoke();
}

void PlayerData::ResetForTests() {
    // The events are static members outside Values, so dropping the values leaves their listeners
    // in place and each list is cleared by itself.
    g_Values.Reset();
    OnCoinAmountChanged.Clear();
    OnUndoAmountChanged.Clear();
    OnReplayAmountChanged.Clear();
    OnHintAmountChanged.Clear();
    OnFirstGame.Clear();
}

}  // namespace MyGame
