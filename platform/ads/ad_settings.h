#pragma once
// How the local SDK behaves: the knobs tests and scenarios turn to reach every path.
//
// Settings file (JSON object, every member optional):
//   {"init_delay": 1.0, "load_latency": 0.5, "fill": true, "display_fail": false,
//    "reward": true, "reward_time": 5.0, "revenue": 0.002, "auto_close": true}
// Command-line overrides use the same names: "fill=off", "reward_time=2.5".

#include "engine/core/exceptions.h"

#include <string>
#include <string_view>
#include <vector>

namespace ads {

struct AdSettings {
    double initDelay = 1.0;    // seconds from Initialize to the initialised event
    double loadLatency = 0.5;  // seconds from a load (or banner create) to its answer
    bool fill = true;          // loads succeed; off: they fail with NoFill
    bool displayFail = false;  // shows of loaded ads fail with DisplayFailed
    bool reward = true;        // rewarded ads grant their reward once watched long enough
    double rewardTime = 5.0;   // seconds a rewarded ad must be watched to earn its reward
    double revenue = 0.002;    // US dollars per impression, every format
    bool autoClose = true;     // headless runs only: a full-screen ad closes after rewardTime
};

// A bad setting name or value given by the user (command line, scenario).
class AdSettingsError : public engine::Exception {
  public:
    using engine::Exception::Exception;
};

// Applies one "key=value" assignment. Booleans take on/off, true/false or 1/0; durations are 0 to
// 3600 seconds and the revenue 0 to 100 dollars. Throws AdSettingsError naming the key on anything
// else.
void ApplyAdSetting(AdSettings& settings, std::string_view assignment);
void ApplyAdSettings(AdSettings& settings, const std::vector<std::string>& assignments);

// Reads a settings file over the defaults. A missing or unreadable file (a folder, no permission,
// over 1 MiB), text that is not a JSON object, or a member of the wrong kind is logged (naming the
// file and the member) and that value keeps its default. Never throws for what the file holds.
AdSettings LoadAdSettings(const std::string& path);
// The same for settings text already read; `path` names it in the messages.
AdSettings ParseAdSettings(std::string_view text, const std::string& path);

}  // namespace ads
