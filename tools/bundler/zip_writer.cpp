/*
 * Writes a zip archive through libzip by way of a temporary file. WriteZip checks the comments,
 * sorts the entries, has WriteEntries or WriteEmptyZip fill the ".part" file, and renames it to
 * the final path only if that worked. On failure it tries to remove the temporary file and returns
 * the error.
 */
#include "tools/bundler/zip_writer.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <fstream>

namespace vantle::bundler {
namespace {

// 1 January 2020: entries carry a fixed time so that builds are reproducible.
constexpr time_t kEntryTime = 1577836800;

// Needed because libzip leaves no file behind when an archive without entries is closed. After the
// four signature bytes the rest stays zero, which gives zero entries and no comment.
bool WriteEmptyZip(const std::filesystem::path& path, std::string& error) {
    // An archive without entries is just the end-of-central-directory record.
    std::array<char, 22> record{};
    record[0] = 'P';
    record[1] = 'K';
    record[2] = 5;
    record[3] = 6;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(record.data(), record.size());
    if (!out) {
        error = "cannot write '" + path.string() + "'";
        return false;
    }
    return true;
}

bool WriteEntries(const std::filesystem::path& path, const std::vector<ZipEntry>& entries,
                  std::string& error) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr) {
        error = "cannot create '" + path.string() + "'";
        return false;
    }
    for (const auto& entry : entries) {
        // The 0 means libzip borrows the bytes and does not free them. It reads them only in
        // zip_close, so `entries` has to stay alive and unchanged until then.
        zip_source_t* source =
            zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        zip_int64_t index = source == nullptr ? -1
                                              : zip_file_add(archive, entry.name.c_str(), source,
                                                             ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // A successful add hands the source over to the archive; after a failed one it is
            // still ours to free.
            if (source != nullptr) {
                zip_source_free(source);
            }
            // The message belongs to the archive, so it is copied before the discard.
            error = "cannot add '" + entry.name + "': " + zip_strerror(archive);
            zip_discard(archive);
            return false;
        }
        auto i = static_cast<zip_uint64_t>(index);
        zip_file_set_mtime(archive, i, kEntryTime, 0);
        if (!entry.comment.empty()) {
            zip_file_set_comment(archive, i, entry.comment.data(),
                                 static_cast<zip_uint16_t>(entry.comment.size()), ZIP_FL_ENC_UTF_8);
        }
    }
    // The actual writing happens here. A successful close frees the archive, but a failed one does
    // not, hence the discard.
    if (zip_close(archive) != 0) {
        error = "cannot write '" + path.string() + "': " + zip_strerror(archive);
        zip_discard(archive);
        return false;
    }
    return true;
}

}  // namespace

bool WriteZip(const std::filesystem::path& path, std::vector<ZipEntry> entries,
              std::string& error) {
    for (const auto& entry : entries) {
        // The zip format stores a comment's length in 16 bits. Without this check the cast in
        // WriteEntries would cut 65536 to 0.
        if (entry.comment.size() > 0xffff) {
            error = "the settings of '" + entry.name + "' are too long for a zip comment";
            return false;
        }
    }
    std::sort(entries.begin(), entries.end(),
              [](const ZipEntry& a, const ZipEntry& b) { return a.name < b.name; });
    // The temporary name lies in the same directory, "a.zip" giving "a.zip.part", so the rename
    // stays within one file system.
    std::filesystem::path temp = path;
    temp += ".part";
    std::error_code ec;
    // Clears a leftover from an earlier run; the result is ignored, as there is usually nothing to
    // remove.
    std::filesystem::remove(temp, ec);
    bool ok = entries.empty() ? WriteEmptyZip(temp, error) : WriteEntries(temp, entries, error);
    if (ok) {
        std::filesystem::rename(temp, path, ec);
        if (ec) {
            error = "cannot move '" + temp.string() + "' into place: " + ec.message();
            ok = false;
        }
    }
    if (!ok) {
        std::filesystem::remove(temp, ec);
    }
    return ok;
}

}  // namespace vantle::bundler
