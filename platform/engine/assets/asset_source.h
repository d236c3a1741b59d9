#pragma once
// Where the references in a file are looked up while it loads.

#include "engine/core/asset.h"
#include "engine/core/fields.h"

#include <functional>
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

// Runs `load` for the asset at `path`: a null result says the file's kind has no loader, and an
// exception becomes the reason; either way `problem` says why and null comes back.
std::shared_ptr<Asset> LoadReportingProblem(std::string_view path,
                                            const std::function<std::shared_ptr<Asset>()>& load,
                                            std::string& problem);

// Finds objects of the tree being loaded by path. On failure returns null and says why.
class ObjectLookup {
  public:
    virtual ~ObjectLookup() = default;
    virtual Object* FindObject(std::string_view path, const RefTarget& target,
                               std::string& problem) = 0;
};

}  // namespace engine
