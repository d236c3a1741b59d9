#pragma once
// The app's ad configuration: the SDK key and the four ad unit ids, read from the settings file
// shipped with the app (config/ads.json in the data folder):
//   {"sdk_key": "<86 letters, digits, '_' or '-'>",
//    "app_open_ad_unit_id": "<16 lower-case hex digits>", "banner_ad_unit_id": "...",
//    "rewarded_ad_unit_id": "...", "interstitial_ad_unit_id": "..."}
//
// The SDK key is a secret of the app: no error message, log line or trace event carries it.

#include <string>
#include <string_view>
#include <variant>

namespace ads {

struct AppAdConfig {
    std::string sdkKey;
    std::string appOpenAdUnitId;
    std::string bannerAdUnitId;
    std::string rewardedAdUnitId;
    std::string interstitialAdUnitId;
};

enum class AppAdConfigErrorKind {
    FileUnreadable,  // missing or cannot be opened
    NotJsonObject,   // the file is not a JSON object
    MissingSetting,  // `setting` is absent
    InvalidSetting,  // `setting` is not of its form
};

struct AppAdConfigError {
    AppAdConfigErrorKind kind = AppAdConfigErrorKind::FileUnreadable;
    std::string setting;  // the member at fault; empty for file-level errors
    std::string message;  // names the file and the setting; safe to log
};

class AppAdConfigResult {
  public:
    AppAdConfigResult(AppAdConfig config) : value_(std::move(config)) {}     // NOLINT: implicit
    AppAdConfigResult(AppAdConfigError error) : value_(std::move(error)) {}  // NOLINT: implicit

    bool ok() const { return std::holds_alternative<AppAdConfig>(value_); }
    explicit operator bool() const { return ok(); }
    // InvalidOperationException when the result holds the other alternative.
    const AppAdConfig& config() const;
    const AppAdConfigError& error() const;

  private:
    std::variant<AppAdConfig, AppAdConfigError> value_;
};

// A missing or unreadable file (a folder, no permission, over 64 KiB) is FileUnreadable.
AppAdConfigResult LoadAppAdConfig(const std::string& path);
// The same for the text of the file, already read; `path` names it in the messages.
AppAdConfigResult ParseAppAdConfig(std::string_view content, const std::string& path);

// The forms checked at start-up.
bool IsValidSdkKey(const std::string& key);
bool IsValidAdUnitId(const std::string& adUnitId);

}  // namespace ads
