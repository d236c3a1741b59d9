/*
 * Turns a skeleton file into a shared asset that holds the parsed data and its sprites. The loader
 * resolves sprites in attachment order, so the same index serves both lists, and it throws before
 * an asset is built if the skeleton or a sprite is refused.
 */
#include "skeleton/skeleton_asset.h"

#include "engine/assets/content_error.h"

#include <fmt/format.h>

#include <string>

namespace skeleton {

SkeletonAsset::SkeletonAsset(std::shared_ptr<const SkeletonData> data,
                             std::vector<std::shared_ptr<engine::Sprite>> sprites)
    : data_(std::move(data)), sprites_(std::move(sprites)) {}

// The pointer is owned by the asset and must not outlive it.
const engine::Sprite* SkeletonAsset::SpriteOf(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= sprites_.size()) {
        return nullptr;
    }
    return sprites_[static_cast<std::size_t>(index)].get();
}

std::shared_ptr<engine::Asset> LoadSkeletonAsset(const engine::AssetFile& file) {
    // A view of the file's bytes without a copy; the parsed skeleton keeps its own strings.
    std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
    std::string error;
    auto data = SkeletonData::Parse(text, file.path, &error);
    if (data == nullptr) {
        throw engine::ContentError({std::string(file.source), {}, {}, {}}, error);
    }
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    const auto& attachments = data->attachments();
    for (std::size_t i = 0; i < attachments.size(); ++i) {
        std::string problem;
        auto found = file.references.FindAsset(attachments[i].sprite, problem);
        // Null both for an asset that was not found and for one of another kind; `found` tells the
        // two apart for the message.
        auto sprite = std::dynamic_pointer_cast<engine::Sprite>(found);
        if (sprite == nullptr) {
            throw engine::ContentError(
                {std::string(file.source), {}, {}, fmt::format("attachments[{}].sprite", i)},
                found == nullptr ? problem
                                 : fmt::format("'{}' is not a sprite", attachments[i].sprite));
        }
        sprites.push_back(std::move(sprite));
    }
    return std::make_shared<SkeletonAsset>(std::move(data), std::move(sprites));
}

}  // namespace skeleton
