#pragma once
// Where the references in a file are looked up while it loads.

#include "engine/core/asset.h"
#include "engine/core/fields.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Finds assets named by asset path ("Assets/GameMain/Sprites/x.png"). On failure returns null and
// says why in `problem`.
class AssetSource {
  public:
    virtual ~AssetSource() = default;
    virtual std::shared_ptr<Asset> FindAsset(std::string_view path, std::string& problem) = 0;
};

// Finds objects of the tree being loaded by path. On failure returns null and says why.
class ObjectLookup {
  public:
    virtual ~ObjectLookup() = default;
    virtual Object* FindObject(std::string_view path, const RefTarget& target,
                               std::string& problem) = 0;
};

}  // namespace engine
