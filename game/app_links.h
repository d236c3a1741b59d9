#pragma once
// The two web addresses the game opens in the browser, read from the settings file shipped with
// the app (config/links.json in the data folder):
//   {"more_games_url": "https://...", "privacy_policy_url": "https://..."}
// Read once, at the first use. Only secure (https) addresses are taken: a missing file, a missing
// setting or another kind of address is logged as an error naming the file and the setting, and
// that address reads as empty, which opens nothing.

#include <cstddef>
#include <string>

namespace MyGame {

class AppLinks {
  public:
    static const std::string& MoreGames();
    static const std::string& PrivacyPolicy();
    // Opens `url` in the desktop's browser (and traces "open_url"); an empty one is ignored.
    static void Open(const std::string& url);

    // The largest settings file read.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    // Reads the file again at the next use. For tests only.
    static void ResetForTests();
};

}  // namespace MyGame
