#include "engine/assets/content_json.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

// Whether arrays and objects nest more than kMaxJsonDepth deep, by one pass over the text that
// skips strings. (The parser's own per-value callback would do it too, but costs time that grows
// faster than the number of values.)
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

nlohmann::json ParseContentJson(std::string_view text, const ContentLocation& where) {
    if (NestsTooDeep(text)) {
        throw ContentError(where, fmt::format("JSON nested deeper than {} levels", kMaxJsonDepth));
    }
    try {
        return nlohmann::json::parse(text.begin(), text.end());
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
