#pragma once
// The content pipeline: content/ -> the asset bundles and the app's data folder.
//
// `content` mirrors asset paths (content/Assets/GameMain/...), with scene files in
// content/Scenes. The manifest (content/bundles.json) says which asset-path folders go to which
// bundle, which are loose files for scenes, and which outside files (the font) to pack:
//   {"bundles": {"sprite": ["Assets/GameMain/Sprites/"], ...},
//    "loose": ["Assets/GameMain/Sounds/"],
//    "files": [{"entry": "Assets/GameMain/UI/Fonts/DejaVuSans.ttf", "from": "/usr/share/..."}]}
// SVG art becomes PNG (svg_art.h), sound recipes become WAV (sound_recipe.h), everything else
// is packed as it is. Every prefab, data asset and scene is loaded against the registered types
// before anything is written: an unknown component type, a field no type declares, a wrong
// value or a reference that does not resolve fails the run, naming the file and field.

#include <filesystem>
#include <string>
#include <vector>

namespace vantle::bundler {

struct Options {
    std::filesystem::path content;
    std::filesystem::path manifest;
    std::filesystem::path bundlesOut;  // <build>/StreamingAssets/Android
    std::filesystem::path dataOut;     // <build>/data: Scenes/ and the loose assets they name
};

struct Report {
    std::vector<std::string> errors;
    std::vector<std::string> written;  // files written
    bool ok() const { return errors.empty(); }
};

// Makes an engine for the checks when none is running. On failure writes nothing and removes
// the outputs of earlier runs, so a broken content tree never leaves usable-looking bundles.
Report RunBundler(const Options& options);

// Registers every component and data asset type the content may use.
void RegisterContentTypes();

}  // namespace vantle::bundler
