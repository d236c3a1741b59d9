/*
 * Reads a save folder into a SaveState, seeds a folder with coins, and judges a later save against
 * earlier ones. Coins and priced skins are folded into one wealth figure, so that a purchase moves
 * value without changing the total. The checks use two baselines: the seed for what a whole
 * session earned, and the save before for what must not go backwards.
 */
#include "save_state.h"

#include "engine/store/key_value_store.h"
#include "tests/support/store_integrity.h"

#include <fmt/format.h>

#include <algorithm>

namespace scenario_test {
namespace {

// The skins the shop sells for coins, and their prices (content/.../skin_config.asset).
const std::map<std::string, int> kPrices = {
    {"background/meadow", 200}, {"background/ocean", 600}, {"role/mint", 150}, {"role/cosmo", 800}};

// Prefixes each name in the stored list with its kind, so "mint" becomes "role/mint", the form
// that kPrices uses. A key without text adds nothing, and text that is not JSON throws.
void AddOwned(const engine::KeyValueStore& store, const std::string& key, const std::string& kind,
              std::multiset<std::string>& owned) {
    const std::string text = store.GetString(key, "");
    if (text.empty()) {
        return;
    }
    const nlohmann::json list = nlohmann::json::parse(text);
    for (const auto& name : list["value"]) {
        owned.insert(kind + "/" + name.get<std::string>());
    }
}

}  // namespace

int SaveState::Wealth() const {
    int wealth = coins;
    for (const std::string& skin : owned) {
        auto price = kPrices.find(skin);
        // A skin without a coin price counts 0. Buying mint with 200 coins leaves 50 + 150, still
        // 200.
        wealth += price != kPrices.end() ? price->second : 0;
    }
    return wealth;
}

std::string SaveState::Describe() const {
    std::vector<std::string> skins(owned.begin(), owned.end());
    return fmt::format("coins {:4} level {} hints {} audio {} music {} owned [{}] role {}", coins,
                       level, hints, audio ? 1 : 0, music ? 1 : 0, fmt::join(skins, " "), role);
}

SaveState ReadSave(const std::filesystem::path& folder) {
    SaveState state;
    const std::string path = (folder / "store.db").string();
    state.integrity = test_support::IntegrityCheck(path);
    const engine::KeyValueStore store(path);
    // A store without these keys reads as a new player's: 0 coins, level 1, one hint, both
    // switches on.
    state.coins = store.GetInt("CoinAmount", 0);
    state.level = store.GetInt("level_id", 1);
    state.hints = store.GetInt("hint_amount", 1);
    state.audio = store.GetInt("setting_audio", 1) == 1;
    state.music = store.GetInt("setting_music", 1) == 1;
    state.role = store.GetString("role_select", "sunny");
    AddOwned(store, "role_unlock", "role", state.owned);
    AddOwned(store, "background_unlock", "background", state.owned);
    return state;
}

void SeedSave(const std::filesystem::path& folder, int coins) {
    std::filesystem::create_directories(folder);
    engine::KeyValueStore store((folder / "store.db").string());
    store.SetInt("CoinAmount", coins);
}

std::vector<std::string> BrokenRules(const SaveState& seed, const SaveState& before,
                                     const SaveState& after, bool oneCommit,
                                     const SessionRules& rules) {
    std::vector<std::string> broken;
    auto rule = [&broken](bool holds, const std::string& what) {
        if (!holds) {
            broken.push_back(what);
        }
    };
    rule(after.integrity == "ok", "integrity check: " + after.integrity);
    rule(after.Wealth() >= before.Wealth(),
         fmt::format("coins plus skins owned fell from {} to {}", before.Wealth(), after.Wealth()));
    // std::includes needs sorted ranges, which a multiset gives, and it counts duplicates: a skin
    // listed twice before must be listed twice after.
    rule(std::includes(after.owned.begin(), after.owned.end(), before.owned.begin(),
                       before.owned.end()),
         "an owned skin was lost");
    rule(after.level >= before.level,
         fmt::format("level_id went back from {} to {}", before.level, after.level));

    // Wins are the session's only income: every 100 coins earned must come with a level.
    const int earned = after.Wealth() - seed.Wealth();
    const int wins = earned / rules.coinsPerWin;
    const int advanced = after.level - seed.level;
    // From 100 coins at level 1 to a wealth of 200 at level 3 is one win and two levels, and the
    // extra level is the allowed skip. Level 3 with nothing earned fails, as no skip is allowed
    // before a win.
    rule(earned % rules.coinsPerWin == 0 && advanced >= wins &&
             advanced - wins <= (wins > 0 ? rules.skipsAfterAWin : 0),
         fmt::format("{} coins earned but {} levels advanced", earned, advanced));
    // The switches start on; the session turns the music off alone, then sound and music over
    // together: both off never happens.
    rule(after.audio || after.music, "sound and music both off: the switch pair parted");
    if (oneCommit) {
        const int delta = after.Wealth() - before.Wealth();
        // A win must save its coins and its level together. A delta of 0 covers a skip, which
        // moves only the level, and a purchase.
        rule(delta == 0 || delta == rules.coinsPerWin * (after.level - before.level),
             fmt::format("one commit earned {} coins over {} levels", delta,
                         after.level - before.level));
        // Music may change alone, but a change of sound must bring a change of music in the same
        // commit.
        rule(after.audio == before.audio || after.music != before.music,
             "the sound switch was saved without the music");
    }
    return broken;
}

}  // namespace scenario_test
