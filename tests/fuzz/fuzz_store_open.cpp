// Fuzzes opening a damaged store: any bytes in the store's file open as a store (recovered into a
// new file, or kept in memory when the file cannot be used) that reads and takes writes; what it
// took reads back, and after reopening too when the store kept a file.
#include "engine/core/engine.h"
#include "engine/store/key_value_store.h"
#include "tests/fuzz/fuzz_folder.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void ExpectWritten(const engine::KeyValueStore& store) {
    if (store.GetInt("fuzz_int", -1) != 7 || store.GetString("fuzz_text") != "kept" ||
        store.GetFloat("fuzz_float", -1.0f) != 0.5f) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = fuzz::ScratchFolder("store");
    static engine::Engine* engine = new engine::Engine();  // for the log; lives for the run
    (void)engine;
    fuzz::EmptyFolder(folder);  // the last run's file and whatever was moved aside
    const std::string path = folder + "/store.db";
    fuzz::WriteFile(path, data, size);
    bool persistent = false;
    {
        engine::KeyValueStore store(path);
        persistent = store.persistent();
        // The keys the game reads at start, of each type.
        (void)store.GetInt("level_id");
        (void)store.GetFloat("MusicVolume");
        (void)store.GetString("background_unlock");
        (void)store.HasKey("first_boot");
        store.SetInt("fuzz_int", 7);
        store.SetString("fuzz_text", "kept");
        store.SetFloat("fuzz_float", 0.5f);
        ExpectWritten(store);
    }
    if (persistent) {
        engine::KeyValueStore again(path);
        ExpectWritten(again);
    }
    return 0;
}
