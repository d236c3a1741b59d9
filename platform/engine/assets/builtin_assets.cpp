/*
 * Copies a file's contents into a new asset, since the views in AssetFile end with the call. Text
 * is taken byte for byte, with no encoding check.
 */
#include "engine/assets/builtin_assets.h"

namespace engine {

std::shared_ptr<Asset> LoadBinaryAsset(const AssetFile& file) {
    auto asset = std::make_shared<BinaryAsset>();
    asset->bytes.assign(file.bytes.begin(), file.bytes.end());
    asset->meta = std::string(file.meta);
    return asset;
}

std::shared_ptr<Asset> LoadTextAsset(const AssetFile& file) {
    auto asset = std::make_shared<TextAsset>();
    asset->text.assign(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
    return asset;
}

}  // namespace engine
