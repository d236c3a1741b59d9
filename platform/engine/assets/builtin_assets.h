#pragma once
// Stand-in asset kinds: the raw bytes or text of a file. They load images, sounds and fonts until
// the modules that understand those files register their own loaders.

#include "engine/assets/asset_loaders.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class BinaryAsset : public Asset {
  public:
    std::vector<std::byte> bytes;
    std::string meta;  // the bundler's JSON settings for the file, or ""
};

class TextAsset : public Asset {
  public:
    std::string text;
};

std::shared_ptr<Asset> LoadBinaryAsset(const AssetFile& file);
std::shared_ptr<Asset> LoadTextAsset(const AssetFile& file);

}  // namespace engine
