#pragma once
// Parsing content files as JSON, with limits, and the small shape checks every file format shares.

#include "engine/assets/content_error.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

namespace engine {

// Nesting deeper than this is refused: no real content comes near it.
inline constexpr int kMaxJsonDepth = 128;

// Parses `text`; malformed or too deeply nested JSON raises ContentError at `where`.
nlohmann::json ParseContentJson(std::string_view text, const ContentLocation& where);
nlohmann::json ParseContentJson(std::span<const std::byte> bytes, const ContentLocation& where);

// Raises ContentError when `node` is not an object or has a member outside `allowed`.
void RequireMembers(const nlohmann::json& node, std::initializer_list<std::string_view> allowed,
                    const ContentLocation& where, std::string_view what);

}  // namespace engine
