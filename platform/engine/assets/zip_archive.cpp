/*
 * Opens a zip through libzip from disk or from memory and serves its entries by name. Both open
 * functions end in Index, which fills the name list and the name-to-position map once; Contains,
 * Read and Comment then only look names up in that map. An archive that fails indexing is closed
 * by the destructor as the half-built object goes away.
 */
#include "engine/assets/zip_archive.h"

#include <fmt/format.h>
#include <zip.h>

namespace engine {
namespace {

std::string ZipErrorText(zip_error_t& error) {
    return zip_error_strerror(&error);
}

// zip_open reports a bare code, so it is wrapped in a zip_error_t to get its text. The text
// belongs to that struct, hence the copy before zip_error_fini.
std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

std::unique_ptr<ZipArchive> ZipArchive::OpenFile(const std::string& path, std::string& error) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (archive == nullptr) {
        error = ZipErrorText(code);
        return nullptr;
    }
    std::unique_ptr<ZipArchive> out(new ZipArchive());
    out->archive_ = archive;
    if (!out->Index(error)) {
        return nullptr;
    }
    return out;
}

std::unique_ptr<ZipArchive> ZipArchive::OpenMemory(std::vector<std::byte> data,
                                                   std::string& error) {
    std::unique_ptr<ZipArchive> out(new ZipArchive());
    // The bytes move into the object first because the libzip source made from them reads them in
    // place; the 0 passed below leaves their ownership here. memory_ must not change while the
    // archive is open.
    out->memory_ = std::move(data);
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source =
        zip_source_buffer_create(out->memory_.data(), out->memory_.size(), 0, &zipError);
    if (source == nullptr) {
        error = ZipErrorText(zipError);
        zip_error_fini(&zipError);
        return nullptr;
    }
    out->archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    if (out->archive_ == nullptr) {
        // A failed open leaves the source with the caller; a successful one hands it to the
        // archive, which then frees it.
        zip_source_free(source);
        error = ZipErrorText(zipError);
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);
    if (!out->Index(error)) {
        return nullptr;
    }
    return out;
}

ZipArchive::~ZipArchive() {
    if (archive_ != nullptr) {
        // Closes without writing anything back. This runs before the members are destroyed, so
        // memory_ still backs the archive here.
        zip_discard(archive_);
    }
}

bool ZipArchive::Index(std::string& error) {
    zip_int64_t count = zip_get_num_entries(archive_, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > kMaxEntries) {
        error = fmt::format("the archive claims {} entries (at most {} are allowed)", count,
                            kMaxEntries);
        return false;
    }
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        const char* raw = zip_get_name(archive_, i, ZIP_FL_ENC_RAW);
        if (raw == nullptr) {
            error = fmt::format("entry {} has no readable name", i);
            return false;
        }
        std::string name = raw;
        if (name.empty() || name.back() == '/') {
            continue;  // folder entries
        }
        // With duplicate names the first entry wins: emplace refuses the second, so names_ lists
        // the name once and Read returns the earlier entry's bytes.
        if (indexByName_.emplace(name, i).second) {
            names_.push_back(std::move(name));
        }
    }
    return true;
}

bool ZipArchive::Contains(std::string_view name) const {
    return indexByName_.contains(std::string(name));
}

std::optional<std::vector<std::byte>> ZipArchive::Read(std::string_view name,
                                                       std::string& error) const {
    auto it = indexByName_.find(std::string(name));
    if (it == indexByName_.end()) {
        error = "no such entry";
        return std::nullopt;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_, it->second, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        error = std::string("the entry cannot be read: ") + zip_strerror(archive_);
        return std::nullopt;
    }
    // Tested before the buffer is allocated, because the claimed size decides that allocation.
    if (stat.size > kMaxEntryBytes) {
        error = fmt::format("the entry unpacks to {} bytes (at most {} are allowed)", stat.size,
                            kMaxEntryBytes);
        return std::nullopt;
    }
    std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(archive_, it->second, 0));
    if (!file) {
        error = std::string("the entry cannot be opened: ") + zip_strerror(archive_);
        return std::nullopt;
    }
    std::vector<std::byte> bytes(static_cast<std::size_t>(stat.size));
    std::size_t filled = 0;
    // One zip_fread may deliver less than asked for, so reading goes on until the claimed size is
    // filled. With 10 bytes claimed and 6 then 0 delivered, the error says 6 of 10 bytes.
    while (filled < bytes.size()) {
        zip_int64_t n = zip_fread(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            error = std::string("the entry is corrupt: ") + zip_file_strerror(file.get());
            return std::nullopt;
        }
        if (n == 0) {
            error = fmt::format("the entry is truncated: {} of {} bytes", filled, bytes.size());
            return std::nullopt;
        }
        filled += static_cast<std::size_t>(n);
    }
    // Anything past the size the header claims means the header lies.
    std::byte extra{};
    // This read also brings libzip to the end of the data, where it compares the checksum; a
    // mismatch comes back as a negative count. An empty entry skips the loop above but is still
    // checked here.
    zip_int64_t more = zip_fread(file.get(), &extra, 1);
    if (more != 0) {
        error = more < 0 ? std::string("the entry is corrupt: ") + zip_file_strerror(file.get())
                         : std::string("the entry holds more data than its header says");
        return std::nullopt;
    }
    return bytes;
}

std::string ZipArchive::Comment(std::string_view name) const {
    auto it = indexByName_.find(std::string(name));
    if (it == indexByName_.end()) {
        return {};
    }
    zip_uint32_t length = 0;
    const char* comment = zip_file_get_comment(archive_, it->second, &length, ZIP_FL_ENC_RAW);
    return comment == nullptr ? std::string{} : std::string(comment, length);
}

}  // namespace engine
