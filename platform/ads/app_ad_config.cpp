/*
 * Turns the JSON settings text into either a complete, checked configuration or the first error
 * found. LoadAppAdConfig reads the bytes under a size cap and hands them to ParseAppAdConfig,
 * which takes the key first and then the four unit ids, testing each for presence, type and form
 * in that order. Faults in the data come back as values; the result's accessors throw only when
 * asked for the alternative it does not hold.
 */
#include "ads/app_ad_config.h"

#include "engine/core/exceptions.h"
#include "engine/core/whole_file.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace ads {
namespace {

constexpr std::size_t kSdkKeyLength = 86;
constexpr std::size_t kAdUnitIdLength = 16;
// Five short settings; anything bigger is not the configuration.
constexpr std::size_t kMaxConfigBytes = 1 << 16;

// Spelled-out ranges do not depend on the locale, and unlike std::isalnum they are well defined
// for negative char values, so a byte of a non-ASCII character is simply refused.
bool IsKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

bool IsLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// An empty `setting` marks a file-level error and leaves the setting out of the message. `what`
// finishes the sentence, so callers pass a phrase like "is missing", which gives "ad configuration
// 'config/ads.json': setting 'sdk_key' is missing".
AppAdConfigError Error(AppAdConfigErrorKind kind, const std::string& path, std::string setting,
                       std::string_view what) {
    std::string message = setting.empty() ? fmt::format("ad configuration '{}': {}", path, what)
                                          : fmt::format("ad configuration '{}': setting '{}' {}",
                                                        path, setting, what);
    // `setting` may be moved from only here, after the message has been formatted with it.
    return {kind, std::move(setting), std::move(message)};
}

// Never quotes the value: the key must not reach a log through an error message.
std::string DescribeBadKey(const std::string& key) {
    // Length is tested first: a key of 85 characters reports "it has 85", and the message about
    // allowed characters implies that the length was right.
    if (key.size() != kSdkKeyLength) {
        return fmt::format("must be {} characters long (it has {})", kSdkKeyLength, key.size());
    }
    return "may hold only letters, digits, '_' and '-'";
}

// Not quoted either: a key pasted into the wrong setting would otherwise reach the log.
std::string DescribeBadUnitId(const std::string& adUnitId) {
    if (adUnitId.size() != kAdUnitIdLength) {
        return fmt::format("must be {} lower-case hexadecimal digits (it has {} characters)",
                           kAdUnitIdLength, adUnitId.size());
    }
    return fmt::format("must be {} lower-case hexadecimal digits (0-9, a-f)", kAdUnitIdLength);
}

}  // namespace

const AppAdConfig& AppAdConfigResult::config() const {
    if (!ok()) {
        throw engine::InvalidOperationException(
            "AppAdConfigResult::config: the load failed; read error() instead.");
    }
    return std::get<AppAdConfig>(value_);
}

const AppAdConfigError& AppAdConfigResult::error() const {
    if (ok()) {
        throw engine::InvalidOperationException(
            "AppAdConfigResult::error: the load succeeded; read config() instead.");
    }
    return std::get<AppAdConfigError>(value_);
}

bool IsValidSdkKey(const std::string& key) {
    return key.size() == kSdkKeyLength && std::all_of(key.begin(), key.end(), IsKeyChar);
}

bool IsValidAdUnitId(const std::string& adUnitId) {
    return adUnitId.size() == kAdUnitIdLength &&
           std::all_of(adUnitId.begin(), adUnitId.end(), IsLowerHex);
}

AppAdConfigResult LoadAppAdConfig(const std::string& path) {
    std::string error;
    auto bytes = engine::ReadWholeFile(path, kMaxConfigBytes, error);
    if (!bytes) {
        return Error(AppAdConfigErrorKind::FileUnreadable, path, {},
                     fmt::format("cannot be read: {}", error));
    }
    // The view borrows `bytes` without a copy. That holds because `bytes` outlives the call and
    // the parsed configuration keeps its own strings.
    return ParseAppAdConfig({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, path);
}

AppAdConfigResult ParseAppAdConfig(std::string_view content, const std::string& path) {
    // The parser's own messages quote the text around a fault, which may be the key: they are
    // not passed on.
    nlohmann::json root = nlohmann::json::parse(content, nullptr, false);
    // With exceptions off, malformed or empty text comes back as a discarded value. An array or a
    // bare number parses well and is turned away by the second test.
    if (root.is_discarded() || !root.is_object()) {
        return Error(AppAdConfigErrorKind::NotJsonObject, path, {}, "is not a JSON object");
    }

    // Fetches one member as text. An empty optional means success; on failure `out` is left as it
    // was. Only presence and type are checked here, so the caller must still check the form.
    auto text = [&](const char* setting, std::string& out) -> std::optional<AppAdConfigError> {
        auto it = root.find(setting);
        if (it == root.end()) {
            return Error(AppAdConfigErrorKind::MissingSetting, path, setting, "is missing");
        }
        if (!it->is_string()) {
            return Error(AppAdConfigErrorKind::InvalidSetting, path, setting, "must be a text");
        }
        out = it->get<std::string>();
        return std::nullopt;
    };

    AppAdConfig config;
    if (auto error = text("sdk_key", config.sdkKey)) {
        return *error;
    }
    if (!IsValidSdkKey(config.sdkKey)) {
        return Error(AppAdConfigErrorKind::InvalidSetting, path, "sdk_key",
                     DescribeBadKey(config.sdkKey));
    }
    // The pointers lead into `config`, which must stay in place until the loop ends. The table's
    // order decides which setting is reported when several are bad.
    const std::pair<const char*, std::string*> units[] = {
        {"app_open_ad_unit_id", &config.appOpenAdUnitId},
        {"banner_ad_unit_id", &config.bannerAdUnitId},
        {"rewarded_ad_unit_id", &config.rewardedAdUnitId},
        {"interstitial_ad_unit_id", &config.interstitialAdUnitId},
    };
    for (const auto& [setting, out] : units) {
        if (auto error = text(setting, *out)) {
            return *error;
        }
        if (!IsValidAdUnitId(*out)) {
            return Error(AppAdConfigErrorKind::InvalidSetting, path, setting,
                         DescribeBadUnitId(*out));
        }
    }
    return config;
}

}  // namespace ads
