/*
 * Reads a whole file through ReadWholeFile, passing kMaxEntryBytes as the size limit and handing
 * back its error text.
 */
#include "engine/assets/file_read.h"

#include "engine/assets/zip_archive.h"
#include "engine/core/whole_file.h"

namespace engine {

std::optional<std::vector<std::byte>> ReadContentFile(const std::filesystem::path& path,
                                                      std::string& error) {
    return ReadWholeFile(path, kMaxEntryBytes, error);
}

}  // namespace engine
