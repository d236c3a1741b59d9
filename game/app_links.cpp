#include "game/app_links.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "framework/built_on_first_use.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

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
    std::ifstream in(path, std::ios::binary);
    const bool opened = static_cast<bool>(in);
    nlohmann::json root;
    if (opened) {
        root = nlohmann::json::parse(in, nullptr, false);
    }
    if (!opened || root.is_discarded() || !root.is_object()) {
        engine::Log::Error(fmt::format("links '{}': missing or not a JSON object", path));
        return {};
    }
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
