#pragma once
// Writes bundle files: zip archives of named entries, byte-identical for identical input (sorted
// entries, fixed times). The file is written beside its final name and moved into place, so a
// failed write never leaves a half-written bundle.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace vantle::bundler {

struct ZipEntry {
    std::string name;  // asset path
    std::vector<std::byte> bytes;
    std::string comment;  // settings for the loader (sprite pivot...), or ""
};

// Returns false with `error` set on failure.
bool WriteZip(const std::filesystem::path& path, std::vector<ZipEntry> entries, std::string& error);

}  // namespace vantle::bundler
