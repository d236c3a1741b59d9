#pragma once
// Asset loaders by file extension. Each module registers the loader of its asset kind (".png" ->
// sprite, ".wav" -> audio clip, ...); until one is registered, the raw-bytes stand-ins of
// builtin_assets.h load those files. A later Register for the same extension replaces the loader.

#include "engine/assets/asset_source.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// One file handed to a loader. Everything here lives only for the call.
struct AssetFile {
    std::string_view path;             // asset path, "Assets/GameMain/Sprites/x.png"
    std::span<const std::byte> bytes;  // the file's contents
    std::string_view meta;             // JSON settings from the bundler (sprite pivot...), or ""
    std::string_view source;           // for errors: "bundle 'sprite', entry '...'"
    AssetSource& references;           // where assets named inside the file are found
};

// Makes the asset, or throws (ContentError, or any std::exception) naming what is wrong. The
// caller sets the asset path.
using AssetLoader = std::function<std::shared_ptr<Asset>(const AssetFile& file)>;

class AssetLoaders {
  public:
    // `extension` includes the dot and may have several parts (".skel.json"); the longest
    // registered match wins.
    static void Register(std::string extension, AssetLoader loader);
    // The loader for `path`, or null when no extension matches.
    static const AssetLoader* Find(std::string_view path);
};

}  // namespace engine
