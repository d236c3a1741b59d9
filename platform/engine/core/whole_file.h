#pragma once
// Reading or writing a whole file in one go, with every failure reported instead of thrown: a
// folder, a device, an unreadable or oversized file, a read error.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The bytes of the regular file at `path`, or nullopt with `error` saying why ("no such file",
// "is a folder, not a file", the system's reason, or the size against `maxBytes`).
std::optional<std::vector<std::byte>> ReadWholeFile(const std::filesystem::path& path,
                                                    std::size_t maxBytes, std::string& error);

// Writes `bytes` as the whole file at `path`. False with `error` giving the system's reason when
// any part could not be written (a full disk, a missing folder); a partial regular file is then
// removed, so no truncated file is left behind.
bool WriteWholeFile(const std::filesystem::path& path, std::span<const std::byte> bytes,
                    std::string& error);

}  // namespace engine
