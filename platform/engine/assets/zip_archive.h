#pragma once
// Read-only access to a zip archive (libzip) with limits on what it may make us allocate. Entry
// names are data: they are looked up, never used as paths on disk.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct zip;
struct zip_source;

namespace engine {

// No entry may unpack to more than this, whatever its header claims. A fuzzing build unpacks
// thousands of archives a second: a big entry reaches no code a small one does not.
#if defined(FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)
inline constexpr std::uint64_t kMaxEntryBytes = 1ull << 20;
#else
inline constexpr std::uint64_t kMaxEntryBytes = 64ull << 20;
#endif
// Archives with more entries than this are refused.
inline constexpr std::uint64_t kMaxEntries = 100000;

class ZipArchive {
  public:
    // Null with `error` set when the file is missing, unreadable or not a sound zip archive.
    static std::unique_ptr<ZipArchive> OpenFile(const std::string& path, std::string& error);
    static std::unique_ptr<ZipArchive> OpenMemory(std::vector<std::byte> data, std::string& error);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // File entries in archive order (folder entries are left out).
    const std::vector<std::string>& names() const { return names_; }
    bool Contains(std::string_view name) const;
    // The entry's bytes; nullopt with `error` set when missing, too big, truncated or corrupt.
    std::optional<std::vector<std::byte>> Read(std::string_view name, std::string& error) const;
    // The entry's comment ("" when none).
    std::string Comment(std::string_view name) const;

  private:
    ZipArchive() = default;
    bool Index(std::string& error);

    zip* archive_ = nullptr;
    std::vector<std::byte> memory_;  // the archive's bytes when opened from memory
    std::vector<std::string> names_;
    std::unordered_map<std::string, std::uint64_t> indexByName_;
};

}  // namespace engine
