#include "engine/assets/content_json.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

struct TooDeep {};

}  // namespace

nlohmann::json ParseContentJson(std::string_view text, const ContentLocation& where) {
    auto limitDepth = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxJsonDepth) {
            throw TooDeep{};
        }
        return true;
    };
    try {
        return nlohmann::json::parse(text.begin(), text.end(), limitDepth);
    } catch (const TooDeep&) {
        throw ContentError(where, fmt::format("JSON nested deeper than {} levels", kMaxJsonDepth));
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(where, std::string("malformed JSON: ") + e.what());
    }
}

nlohmann::json ParseContentJson(std::span<const std::byte> bytes, const ContentLocation& where) {
    return ParseContentJson(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), where);
}

void RequireMembers(const nlohmann::json& node, std::initializer_list<std::string_view> allowed,
                    const ContentLocation& where, std::string_view what) {
    if (!node.is_object()) {
        throw ContentError(where, fmt::format("{} must be a JSON object", what));
    }
    for (const auto& [key, value] : node.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            throw ContentError(where, fmt::format("{} has an unknown member '{}' (known: {})", what,
                                                  key, fmt::join(allowed, ", ")));
        }
    }
}

}  // namespace engine
