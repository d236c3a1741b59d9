#pragma once
// Reading a whole content file from disk, refusing files over the entry size limit.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

std::optional<std::vector<std::byte>> ReadContentFile(const std::filesystem::path& path,
                                                      std::string& error);

}  // namespace engine
