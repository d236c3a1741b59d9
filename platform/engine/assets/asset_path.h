#pragma once
// Asset paths ("Assets/GameMain/Sprites/x.png") and the guard against loads that need themselves.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::string_view kPrefabExtension = ".prefab";
inline constexpr std::string_view kSceneExtension = ".scene";

bool IsPrefabPath(std::string_view path);

// Why `path` cannot name a file under a content folder, or "" when it can: it must be relative,
// start with "Assets/", use '/' between non-empty parts, and hold no "." or ".." part.
std::string AssetPathProblem(std::string_view path);

// Marks a file as loading for the guard's life. Raises ContentError at `source` when the file is
// already loading further up: its content refers, through other files, to itself.
class LoadGuard {
  public:
    LoadGuard(std::string key, const std::string& source);
    ~LoadGuard();
    LoadGuard(const LoadGuard&) = delete;
    LoadGuard& operator=(const LoadGuard&) = delete;

  private:
    static std::vector<std::string>& Loading();
};

}  // namespace engine
