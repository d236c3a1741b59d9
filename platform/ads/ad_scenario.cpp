// Scenario commands that script the test ads:
//   ads fill on|off     later loads succeed or fail
//   ads reward on|off   rewarded ads grant their reward or not
//   ads close           closes the open ad (fails the run when none is open)
#include "ads/ad_sdk.h"
#include "engine/core/scenario.h"

#include <fmt/format.h>

namespace ads {
namespace {

constexpr const char* kUsage = "usage: ads fill on|off | ads reward on|off | ads close";

bool ParseSwitch(const std::vector<std::string>& args) {
    if (args.size() != 2 || (args[1] != "on" && args[1] != "off")) {
        throw engine::ScenarioError(fmt::format("ads {}: takes on or off ({})", args[0], kUsage));
    }
    return args[1] == "on";
}

engine::ScenarioCommands::Step ParseAdsCommand(const std::vector<std::string>& args) {
    if (args.empty()) {
        throw engine::ScenarioError(kUsage);
    }
    const std::string& verb = args[0];
    if (verb == "fill") {
        bool on = ParseSwitch(args);
        return [on] {
            AdSdk::Get().settings().fill = on;
            return engine::StepResult::Done;
        };
    }
    if (verb == "reward") {
        bool on = ParseSwitch(args);
        return [on] {
            AdSdk::Get().settings().reward = on;
            return engine::StepResult::Done;
        };
    }
    if (verb == "close") {
        if (args.size() != 1) {
            throw engine::ScenarioError(fmt::format("ads close takes no arguments ({})", kUsage));
        }
        return [] {
            if (!AdSdk::Get().CloseAd()) {
                throw engine::ScenarioError("ads close: no ad is open");
            }
            return engine::StepResult::Done;
        };
    }
    throw engine::ScenarioError(
        fmt::format("ads: unknown command {} ({})", engine::ShortExcerpt(verb), kUsage));
}

}  // namespace

void RegisterAdScenarioCommands(engine::ScenarioCommands& commands) {
    if (commands.Find("ads") == nullptr) {
        commands.Register("ads", ParseAdsCommand);
    }
}

}  // namespace ads
