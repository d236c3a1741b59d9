#include "engine/assets/file_read.h"

#include "engine/assets/zip_archive.h"

#include <fmt/format.h>

#include <fstream>

namespace engine {

std::optional<std::vector<std::byte>> ReadContentFile(const std::filesystem::path& path,
                                                      std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "no such file";
        return std::nullopt;
    }
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    if (size > kMaxEntryBytes) {
        error =
            fmt::format("the file holds {} bytes (at most {} are allowed)", size, kMaxEntryBytes);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::byte> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        error = "the file could not be read";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
