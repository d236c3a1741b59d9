#pragma once
// A copy of the built install (the six bundles and the data folder with the scenes) that a test
// may break or extend; the program's runs use it while the copy lives.

#include <filesystem>
#include <string>

namespace scenario_test {

class InstallCopy {
  public:
    // Copies the built bundles and data folder under `folder` and points the program at them.
    explicit InstallCopy(const std::filesystem::path& folder);
    ~InstallCopy();
    InstallCopy(const InstallCopy&) = delete;
    InstallCopy& operator=(const InstallCopy&) = delete;

    // The bundle file `name` ("config", ...) and the scene file `name` ("Game") of the copy.
    std::filesystem::path Bundle(const std::string& name) const;
    std::filesystem::path Scene(const std::string& name) const;
    // Adds every entry of the bundle file `from` to the copy's bundle `name`.
    void AddEntries(const std::string& name, const std::filesystem::path& from) const;
    // Takes the entry at `path` out of the copy's bundle `name`.
    void RemoveEntry(const std::string& name, const std::string& path) const;
    // The bytes of the entry at `path` in the copy's bundle `name`.
    std::string ReadEntry(const std::string& name, const std::string& path) const;
    // Writes `bytes` as the entry at `path` of the copy's bundle `name`.
    void PutEntry(const std::string& name, const std::string& path, std::string bytes) const;

  private:
    std::filesystem::path streamingAssets_;
    std::filesystem::path data_;
};

}  // namespace scenario_test
