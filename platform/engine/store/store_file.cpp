/*
 * Moves a store file aside together with its log files, and creates the folder a store needs. The
 * move picks a name nothing occupies, lists the companions that exist, then renames file by file
 * and undoes the earlier renames when one fails. File system errors are handed back as text
 * through `error`.
 */
#include "engine/store/store_file.h"

#include <fmt/format.h>

#include <array>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace engine::store_file {
namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 2> kCompanionSuffixes = {"-wal", "-shm"};

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> text{};
    const std::size_t size = std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
    return std::string(text.data(), size);
}

// A check that itself fails counts as "not there".
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// A name no file has yet, so an earlier broken file is never overwritten.
std::string FreeAsideName(const std::string& path) {
    const std::string base = fmt::format("{}.corrupt-{}", path, UtcStamp());
    std::string candidate = base;
    // All three names must be free, because a rename can replace an existing file. A second move
    // within the same second gets "-2" after the stamp, the next one "-3".
    for (int n = 2; Exists(candidate) || Exists(candidate + "-wal") || Exists(candidate + "-shm");
         ++n) {
        candidate = fmt::format("{}-{}", base, n);
    }
    return candidate;
}

}  // namespace

std::string MoveAside(const std::string& path, std::string& error) {
    const std::string aside = FreeAsideName(path);
    std::vector<std::pair<std::string, std::string>> moves = {{path, aside}};
    for (const char* suffix : kCompanionSuffixes) {
        if (Exists(path + suffix)) {
            moves.emplace_back(path + suffix, aside + suffix);
        }
    }
    // The main file goes first. If the "-wal" rename fails at done = 1, the undo loop runs for
    // index 0 alone; a failure at done = 0 leaves nothing to undo.
    for (std::size_t done = 0; done < moves.size(); ++done) {
        std::error_code ec;
        fs::rename(moves[done].first, moves[done].second, ec);
        if (ec) {
            // A log left beside a new, empty store would be replayed into it: put back what was
            // already moved, so the files stay together, and report the failure.
            for (std::size_t undo = done; undo-- > 0;) {
                std::error_code ignored;
                fs::rename(moves[undo].second, moves[undo].first, ignored);
            }
            error = fmt::format("cannot rename '{}' to '{}': {}", moves[done].first,
                                moves[done].second, ec.message());
            return {};
        }
    }
    return aside;
}

bool EnsureParentFolder(const std::string& path, std::string& error) {
    const fs::path parent = fs::path(path).parent_path();
    // A bare file name has no parent part and needs no folder.
    if (parent.empty()) {
        return true;
    }
    std::error_code ec;
    fs::create_directories(parent, ec);
    // The error code decides, not the return value, which is also false when the folder already
    // exists.
    if (ec) {
        error = fmt::format("cannot create the folder '{}': {}", parent.string(), ec.message());
        return false;
    }
    return true;
}

}  // namespace engine::store_file
