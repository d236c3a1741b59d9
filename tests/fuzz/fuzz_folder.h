#pragma once
// A scratch folder for the targets that read files: one per process (parallel jobs never share
// one), in memory when the system offers /dev/shm, removed when the process ends.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

inline std::string ScratchFolder(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    static fs::path made;
    made = base / ("vantle_fuzz_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(made, ec);
    fs::create_directories(made / "config");
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(made, ignored);
    });
    return made.string();
}

// Everything in `folder` deleted, the folder itself kept.
inline void EmptyFolder(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove_all(entry.path());
    }
}

inline void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) {
        std::abort();  // the scratch folder itself failed: nothing to learn from this run
    }
}

}  // namespace fuzz
