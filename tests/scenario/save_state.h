#pragma once
// What a save folder holds of the player's progress, and the rules a save must keep however the
// game ended: read after a run that died at some moment, checked against what was saved before.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace scenario_test {

struct SaveState {
    std::string integrity;  // SQLite's integrity check of the store file: "ok" when sound
    int coins = 0;
    int level = 1;
    int hints = 1;
    bool audio = true;
    bool music = true;
    std::multiset<std::string> owned;  // "role/mint", "background/sunset", ...
    std::string role;

    // Coins plus what the owned skins cost in coins: no save may lose any of it.
    int Wealth() const;
    // One line for a table: the values that the rules look at.
    std::string Describe() const;
};

// Reads the store in `folder` (checking the file first, before anything opens it for use).
SaveState ReadSave(const std::filesystem::path& folder);
// Seeds the store in `folder` with coins, so that the session can buy a skin after its win.
void SeedSave(const std::filesystem::path& folder, int coins);

// What the scripted session may do, for the rules that depend on it.
struct SessionRules {
    int coinsPerWin = 100;
    int skipsAfterAWin = 1;  // the session skips one level, after its win
};

// The broken rules, empty when the save holds. `before` is an earlier save of the same folder;
// `oneCommit` says that `after` is exactly one commit later, so the rules of a single action
// apply as well.
std::vector<std::string> BrokenRules(const SaveState& seed, const SaveState& before,
                                     const SaveState& after, bool oneCommit,
                                     const SessionRules& rules = {});

}  // namespace scenario_test
