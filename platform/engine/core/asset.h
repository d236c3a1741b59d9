#pragma once
// Base of shared content: sprites, audio clips, fonts, data assets, skeletons. Assets are shared
// (std::shared_ptr) and immutable once loaded; components refer to them through fields of type
// std::shared_ptr<T>, which files name by asset path.

#include <string>

namespace engine {

class Asset {
  public:
    virtual ~Asset() = default;
    // Where it was loaded from ("Assets/GameMain/Sprites/skin/bg_white.png"); empty when made
    // in code.
    const std::string& assetPath() const { return assetPath_; }
    void SetAssetPath(std::string path) { assetPath_ = std::move(path); }

  private:
    std::string assetPath_;
};

}  // namespace engine
