/*
 * Moves a complete file between disk and memory through C stdio and turns failures into a message
 * in `error`. Reading checks the file's kind and size before opening it; writing keeps the first
 * failure's errno through the clean-up.
 */
#include "engine/core/whole_file.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

std::optional<std::vector<std::byte>> ReadWholeFile(const std::filesystem::path& path,
                                                    std::size_t maxBytes, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        // A missing file may or may not set `ec`, so both cases end in the same message.
        error = ec && ec != std::errc::no_such_file_or_directory ? ec.message() : "no such file";
        return std::nullopt;
    }
    if (fs::is_directory(status)) {
        error = "is a folder, not a file";
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        error = "is not a regular file";
        return std::nullopt;
    }
    auto size = fs::file_size(path, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory. A file of
    // exactly maxBytes passes.
    if (size > maxBytes) {
        error = fmt::format("the file holds {} bytes (at most {} are allowed)", size, maxBytes);
        return std::nullopt;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::vector<std::byte> bytes(static_cast<std::size_t>(size));
    std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file.get());
    // Catches a file that shrank after its size was taken. An empty file reads 0 of 0 bytes and
    // gives an empty vector, not nullopt.
    if (read != bytes.size() || std::ferror(file.get())) {
        error = "the file could not be read whole";
        return std::nullopt;
    }
    return bytes;
}

bool WriteWholeFile(const std::filesystem::path& path, std::span<const std::byte> bytes,
                    std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = std::strerror(errno);
        return false;
    }
    std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
    // Small writes may sit in the buffer until flushed, so a full disk can first show here. The
    // errno is saved before fclose can overwrite it.
    int writeErrno = written == bytes.size() && std::fflush(file) == 0 ? 0 : errno;
    bool closed = std::fclose(file) == 0;
    if (writeErrno == 0 && closed) {
        return true;
    }
    error = std::strerror(writeErrno != 0 ? writeErrno : errno);
    std::error_code ec;
    // Only a regular file is removed, so a failed write to a device leaves its node in place.
    if (std::filesystem::is_regular_file(path, ec)) {
        std::filesystem::remove(path, ec);
    }
    return false;
}

}  // namespace engine
