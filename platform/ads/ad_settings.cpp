/*
 * Fills AdSettings from two kinds of input, key=value assignments and a JSON object, both matched
 * against the kFields table. The table pairs each name with a pointer to its member, and the kind
 * of pointer selects the on/off or the number handling. An assignment that does not fit throws
 * AdSettingsError, while a JSON member that does not fit is logged and leaves its default, so a
 * damaged file still gives usable settings.
 */
#include "ads/ad_settings.h"

#include "engine/core/log.h"
#include "engine/core/whole_file.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <optional>
#include <variant>

namespace ads {
namespace {

// A settings file is a few lines; anything bigger is not one.
constexpr std::size_t kMaxSettingsBytes = 1 << 20;

using Field = std::variant<double AdSettings::*, bool AdSettings::*>;

struct NamedField {
    std::string_view name;
    Field field;
    double most = 0.0;  // the largest value a number may take
};

// Durations up to an hour, revenue up to 100 dollars an impression: far beyond any test.
constexpr double kMostSeconds = 3600.0;
constexpr double kMostRevenue = 100.0;

// Both ways of input find a setting through its row here. A number's row needs its limit: left
// out, most stays 0.0 and ValidAmount would accept only 0. Switches never read it.
constexpr NamedField kFields[] = {
    {"init_delay", &AdSettings::initDelay, kMostSeconds},
    {"load_latency", &AdSettings::loadLatency, kMostSeconds},
    {"fill", &AdSettings::fill},
    {"display_fail", &AdSettings::displayFail},
    {"reward", &AdSettings::reward},
    {"reward_time", &AdSettings::rewardTime, kMostSeconds},
    {"revenue", &AdSettings::revenue, kMostRevenue},
    {"auto_close", &AdSettings::autoClose},
};

const NamedField* FindField(std::string_view name) {
    for (const NamedField& f : kFields) {
        if (f.name == name) {
            return &f;
        }
    }
    return nullptr;
}

std::string KnownNames() {
    std::string names;
    for (const NamedField& f : kFields) {
        names += names.empty() ? "" : ", ";
        names += f.name;
    }
    return names;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (text == "on" || text == "true" || text == "1") {
        return true;
    }
    if (text == "off" || text == "false" || text == "0") {
        return false;
    }
    return std::nullopt;
}

std::optional<double> ParseAmount(std::string_view text) {
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: for 1.5s the parse stops at the s, so end falls short and
    // the value is refused. Empty text fails through ec.
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

bool ValidAmount(double value, const NamedField& field) {
    // from_chars also reads inf and nan, so they get this far and are turned down here. Both ends
    // count as valid: 3600 seconds passes and 3600.5 does not.
    return std::isfinite(value) && value >= 0.0 && value <= field.most;
}

}  // namespace

void ApplyAdSetting(AdSettings& settings, std::string_view assignment) {
    // Splits at the first equals sign and trims nothing: load_latency=0.5 gives load_latency and
    // 0.5, while a space before the sign becomes part of the key and makes it unknown.
    std::size_t eq = assignment.find('=');
    if (eq == std::string_view::npos) {
        throw AdSettingsError(fmt::format("ad setting '{}' is not of the form key=value (keys: {})",
                                          assignment, KnownNames()));
    }
    std::string_view key = assignment.substr(0, eq);
    std::string_view text = assignment.substr(eq + 1);
    const NamedField* named = FindField(key);
    if (named == nullptr) {
        throw AdSettingsError(fmt::format("unknown ad setting '{}' (keys: {})", key, KnownNames()));
    }
    if (auto* flag = std::get_if<bool AdSettings::*>(&named->field)) {
        std::optional<bool> value = ParseBool(text);
        if (!value) {
            throw AdSettingsError(
                fmt::format("ad setting '{}' takes on or off, not '{}'", key, text));
        }
        settings.*(*flag) = *value;
        return;
    }
    std::optional<double> value = ParseAmount(text);
    if (!value || !ValidAmount(*value, *named)) {
        throw AdSettingsError(fmt::format("ad setting '{}' takes a number from 0 to {}, not '{}'",
                                          key, named->most, text.substr(0, 40)));
    }
    settings.*std::get<double AdSettings::*>(named->field) = *value;
}

void ApplyAdSettings(AdSettings& settings, const std::vector<std::string>& assignments) {
    // Assignments apply in order, so a later one for the same key wins. When one throws, those
    // before it have already changed settings.
    for (const std::string& assignment : assignments) {
        ApplyAdSetting(settings, assignment);
    }
}

AdSettings ParseAdSettings(std::string_view text, const std::string& path) {
    AdSettings settings;
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // test catches together with valid JSON that is not an object.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error(
            fmt::format("ad settings '{}': not a JSON object; using defaults", path));
        return settings;
    }
    for (const auto& [key, value] : root.items()) {
        const NamedField* named = FindField(key);
        if (named == nullptr) {
            engine::Log::Warning(
                fmt::format("ad settings '{}': unknown member '{}' ignored", path, key));
            continue;
        }
        if (auto* flag = std::get_if<bool AdSettings::*>(&named->field)) {
            // Stricter than an assignment: 1 or the string on is refused here, though ParseBool
            // takes both.
            if (!value.is_boolean()) {
                engine::Log::Error(
                    fmt::format("ad settings '{}': '{}' must be true or false; keeping the default",
                                path, key));
                continue;
            }
            settings.*(*flag) = value.get<bool>();
            continue;
        }
        // The type test comes first because reading a double out of another type, such as a
        // string, throws.
        if (!value.is_number() || !ValidAmount(value.get<double>(), *named)) {
            engine::Log::Error(
                fmt::format("ad settings '{}': '{}' must be a number from 0 to {}; keeping the "
                            "default",
                            path, key, named->most));
            continue;
        }
        settings.*std::get<double AdSettings::*>(named->field) = value.get<double>();
    }
    return settings;
}

AdSettings LoadAdSettings(const std::string& path) {
    std::string error;
    auto bytes = engine::ReadWholeFile(path, kMaxSettingsBytes, error);
    if (!bytes) {
        engine::Log::Error(
            fmt::format("ad settings '{}': cannot be read ({}); using defaults", path, error));
        return AdSettings{};
    }
    return ParseAdSettings({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, path);
}

}  // namespace ads
