#pragma once
// A skeleton as shared content: the parsed skeleton and, for each of its attachments in draw
// order, the sprite it shows. In a bundle it is a ".skel.json" file whose attachments name their
// sprites by asset path ("sprite": "Assets/GameMain/Sprites/roles/sunny/body.png"); the loader
// finds those sprites in the open bundles and refuses the file when one is missing.

#include "skeleton/skeleton_data.h"

#include "engine/assets/asset_loaders.h"
#include "engine/core/asset.h"
#include "engine/render/texture.h"

#include <memory>
#include <vector>

namespace skeleton {

class SkeletonAsset : public engine::Asset {
  public:
    SkeletonAsset(std::shared_ptr<const SkeletonData> data,
                  std::vector<std::shared_ptr<engine::Sprite>> sprites);

    const std::shared_ptr<const SkeletonData>& data() const { return data_; }
    // The sprite of attachment `index` (draw order), or null when out of range.
    const engine::Sprite* SpriteOf(int index) const;

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<engine::Sprite>> sprites_;
};

// The ".skel.json" loader; raises engine::ContentError naming the file and the field.
std::shared_ptr<engine::Asset> LoadSkeletonAsset(const engine::AssetFile& file);

}  // namespace skeleton
