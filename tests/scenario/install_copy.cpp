/*
 * Gives a test its own copy of the built install and edits the zip bundles in it through libzip.
 * The constructor copies both folders and then sets two environment variables, which programs
 * started afterwards inherit; the destructor clears them. Every edit opens the bundle, queues its
 * change and has it written by zip_close, so a bundle is complete on disk when the method returns.
 * Reads end with zip_discard, which writes nothing.
 */
#include "install_copy.h"

#include <zip.h>

#include <cstdlib>
#include <list>
#include <stdexcept>
#include <vector>

namespace scenario_test {

namespace fs = std::filesystem;

namespace {

// Two levels up from the binary: /b/bin/app gives /b, which holds StreamingAssets and data.
fs::path BuildDir() {
    return fs::path(VANTLE_BINARY).parent_path().parent_path();
}

// Never returns null; a bundle that cannot be opened throws. The caller owns the handle and must
// end it with zip_close to write changes or zip_discard to drop them.
zip_t* OpenZip(const fs::path& path, int flags) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), flags, &error);
    if (archive == nullptr) {
        throw std::runtime_error("cannot open the bundle " + path.string());
    }
    return archive;
}

}  // namespace

// The variables are set last: if a copy throws, the destructor will not run, and the environment
// has not been changed yet.
InstallCopy::InstallCopy(const fs::path& folder)
    : streamingAssets_(folder / "StreamingAssets"), data_(folder / "appdata") {
    fs::copy(BuildDir() / "StreamingAssets", streamingAssets_, fs::copy_options::recursive);
    fs::copy(BuildDir() / "data", data_, fs::copy_options::recursive);
    setenv("VANTLE_STREAMING_ASSETS", streamingAssets_.c_str(), 1);
    setenv("VANTLE_DATA", data_.c_str(), 1);
}

// Removes the variables rather than restoring earlier values. The copied files stay for the owner
// of the folder to delete.
InstallCopy::~InstallCopy() {
    unsetenv("VANTLE_STREAMING_ASSETS");
    unsetenv("VANTLE_DATA");
}

fs::path InstallCopy::Bundle(const std::string& name) const {
    return streamingAssets_ / "Android" / name;
}

fs::path InstallCopy::Scene(const std::string& name) const {
    return data_ / "Scenes" / (name + ".scene");
}

void InstallCopy::AddEntries(const std::string& name, const fs::path& from) const {
    zip_t* source = OpenZip(from, ZIP_RDONLY);
    zip_t* target = OpenZip(Bundle(name), 0);
    // A list, because its elements stay where they are as it grows.
    std::list<std::vector<char>> kept;  // the added bytes live until the target is written
    const zip_int64_t count = zip_get_num_entries(source, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_index(source, static_cast<zip_uint64_t>(i), 0, &stat);
        std::vector<char>& bytes = kept.emplace_back(stat.size);
        zip_file_t* file = zip_fopen_index(source, static_cast<zip_uint64_t>(i), 0);
        zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
        // libzip keeps only the pointer, and the final 0 tells it not to free the buffer.
        zip_source_t* added = zip_source_buffer(target, bytes.data(), bytes.size(), 0);
        // ZIP_FL_OVERWRITE replaces an entry of the same name; without it a duplicate name would
        // be an error.
        zip_file_add(target, stat.name, added, ZIP_FL_OVERWRITE);
    }
    // The queued buffers are read only now, so kept must still be alive here.
    zip_close(target);
    zip_discard(source);
}

void InstallCopy::RemoveEntry(const std::string& name, const std::string& path) const {
    zip_t* target = OpenZip(Bundle(name), 0);
    const zip_int64_t index = zip_name_locate(target, path.c_str(), 0);
    if (index < 0) {
        zip_discard(target);
        throw std::runtime_error("no entry " + path + " in the bundle " + name);
    }
    // Only marks the entry; the archive changes when it is closed on the next line.
    zip_delete(target, static_cast<zip_uint64_t>(index));
    zip_close(target);
}

std::string InstallCopy::ReadEntry(const std::string& name, const std::string& path) const {
    zip_t* source = OpenZip(Bundle(name), ZIP_RDONLY);
    zip_stat_t stat;
    if (zip_stat(source, path.c_str(), 0, &stat) != 0) {
        zip_discard(source);
        throw std::runtime_error("no entry " + path + " in the bundle " + name);
    }
    std::string bytes(stat.size, '\0');
    zip_file_t* file = zip_fopen(source, path.c_str(), 0);
    zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    zip_discard(source);
    return bytes;
}

// Taking bytes by value gives this method its own buffer, which lasts until zip_close has read it.
void InstallCopy::PutEntry(const std::string& name, const std::string& path,
                           std::string bytes) const {
    zip_t* target = OpenZip(Bundle(name), 0);
    zip_source_t* added = zip_source_buffer(target, bytes.data(), bytes.size(), 0);
    zip_file_add(target, path.c_str(), added, ZIP_FL_OVERWRITE);
    zip_close(target);
}

}  // namespace scenario_test
