#pragma once
// The kinds of content: each is bound to one bundle and one path pattern (prefix + name + suffix).

#include <cstdint>
#include <string>
#include <string_view>

namespace GameFramework {

enum class AssetType : std::int32_t {
    Sprite = 0,
    Config = 1,
    UI = 2,
    Layout = 3,
    Component = 4,
    Entity = 5,
};

struct AssetTypeInfo {
    std::string_view bundle;
    std::string_view prefix;
    std::string_view suffix;
};

// The bundle and path pattern of `type`; engine::ArgumentOutOfRangeException naming "assetType"
// for a value outside the enumeration.
const AssetTypeInfo& GetAssetTypeInfo(AssetType type);
// prefix + name + suffix, joined without separators.
std::string AssetPath(AssetType type, std::string_view name);

}  // namespace GameFramework
