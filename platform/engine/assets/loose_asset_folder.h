#pragma once
// Assets as loose files under a folder (the app's data folder): the asset path
// "Assets/GameMain/Sounds/x.wav" is the file <folder>/Assets/GameMain/Sounds/x.wav, with the
// bundler's settings for it, if any, in x.wav.meta beside it. Paths that could leave the folder
// are refused. Loaded assets are kept, so a second reference gets the same object.

#include "engine/assets/asset_source.h"

#include <filesystem>
#include <string>
#include <unordered_map>

namespace engine {

class LooseAssetFolder final : public AssetSource {
  public:
    explicit LooseAssetFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::shared_ptr<Asset> FindAsset(std::string_view path, std::string& problem) override;
    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
    std::unordered_map<std::string, std::shared_ptr<Asset>> cache_;
};

}  // namespace engine
