/*
 * Loads two web addresses from a JSON settings file on first use and keeps them for later calls.
 * The getters go through Get, which has Load read the file and ReadSecureUrl check each setting. A
 * failure at any stage becomes an empty string, which Open turns into a warning instead of a
 * browser launch.
 */
#include "game/app_links.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "framework/built_on_first_use.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace MyGame {
namespace {

struct Links {
    std::string moreGames;
    std::string privacyPolicy;
};

std::string ReadSecureUrl(const nlohmann::json& root, const std::string& path,
                          const char* setting) {
    auto it = root.find(setting);
    if (it == root.end() || !it->is_string()) {
        engine::Log::Error(
            fmt::format("links '{}': setting '{}' is missing or not a text", path, setting));
        return {};
    }
    std::string url = it->get<std::string>();
    if (url.rfind("https://", 0) != 0 || url.size() <= 8) {
        engine::Log::Error(
            fmt::format("links '{}': setting '{}' must be an https address", path, setting));
        return {};
    }
    return url;
}

Links Load() {
    const std::string path = engine::Application::dataPath() + "/config/links.json";
    std::string error;
    auto bytes = engine::ReadWholeFile(path, AppLinks::kMaxFileBytes, error);
    if (!bytes) {
        engine::Log::Error(fmt::format("links '{}': cannot be read: {}", path, error));
        return {};
    }
    // The final false turns exceptions off: malformed text gives a discarded value, which the next
    // check catches together with valid JSON that is not an object, such as a list.
    auto root = nlohmann::json::parse(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), nullptr,
        false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error(fmt::format("links '{}': not a JSON object", path));
        return {};
    }
    // Each setting is checked on its own, so a bad one leaves the other usable.
    return {ReadSecureUrl(root, path, "more_games_url"),
            ReadSecureUrl(root, path, "privacy_policy_url")};
}

constinit GameFramework::BuiltOnFirstUse<Links> g_Links;

const Links& Get() {
    return g_Links.Get(Load);
}

}  // namespace

const std::string& AppLinks::MoreGames() {
    return Get().moreGames;
}

const std::string& AppLinks::PrivacyPolicy() {
    return Get().privacyPolicy;
}

void AppLinks::Open(const std::string& url) {
    if (url.empty()) {
        engine::Log::Warning("OpenURL: no address is configured; nothing opened.");
        return;
    }
    engine::Application::OpenURL(url);
}

void AppLinks::ResetForTests() {
    g_Links.Reset();
}

}  // namespace MyGame
