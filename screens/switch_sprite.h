#pragma once
// A switch's sprite from a pair set in a template: [1] when on, [0] when off; none when the pair
// is incomplete.

#include "engine/assetref/asset_ref.h"
#include "engine/render/texture.h"

#include <memory>
#include <vector>

namespace MyGame {

inline std::shared_ptr<engine::Sprite> SwitchSprite(
    const std::vector<engine::AssetRef<engine::Sprite>>& sprites, bool on) {
    const std::size_t index = on ? 1 : 0;
    return index < sprites.size() ? sprites[index].shared() : nullptr;
}

}  // namespace MyGame
