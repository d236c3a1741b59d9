/*
 * Maps a content kind to its bundle and path pattern through a constant table, and joins asset
 * paths from it. The numeric value of the enum is the table index, so the rows must stay in the
 * order of AssetType. Both functions share one range check.
 */
#include "framework/asset_type.h"

#include "engine/core/exceptions.h"

#include <array>

namespace GameFramework {
namespace {
// "Assets/GameMain" is the common root of the four GameMain patterns.
constexpr std::array<AssetTypeInfo, 6> kAssetTypes{{
    {"sprite", "Assets/GameMain/Sprites/", ".png"},
    {"config", "Assets/GameMain/Configs/", ".asset"},
    {"ui", "Assets/GameMain/UI/", ".prefab"},
    {"layout", "Assets/LevelEditor/Layout/", ".prefab"},
    {"component", "Assets/GameMain/Component/", ".prefab"},
    {"entity", "Assets/LevelEditor/Entities/", ".prefab"},
}};
}  // namespace

const AssetTypeInfo& GetAssetTypeInfo(AssetType type) {
    auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= static_cast<std::int32_t>(kAssetTypes.size())) {
        throw engine::ArgumentOutOfRangeException("assetType", std::to_string(index));
    }
    return kAssetTypes[static_cast<std::size_t>(index)];
}

// For example, the UI kind with the name "Shop" gives "Assets/GameMain/UI/Shop.prefab".
std::string AssetPath(AssetType type, std::string_view name) {
    const AssetTypeInfo& info = GetAssetTypeInfo(type);
    std::string path;
    path.reserve(info.prefix.size() + name.size() + info.suffix.size());
    path.append(info.prefix).append(name).append(info.suffix);
    return path;
}

}  // namespace GameFramework
