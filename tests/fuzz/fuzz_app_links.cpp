// Fuzzes the links file: any file text gives the two addresses, each empty or a secure (https)
// address, and nothing escapes the read.
#include "engine/core/engine.h"
#include "game/app_links.h"
#include "tests/fuzz/fuzz_folder.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

bool EmptyOrSecure(const std::string& url) {
    return url.empty() || (url.starts_with("https://") && url.size() > 8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = fuzz::ScratchFolder("links");
    static engine::Engine* engine = [] {
        engine::AppEnvironment env;
        env.dataPath = folder;
        return new engine::Engine(env);  // lives for the whole process
    }();
    (void)engine;
    fuzz::WriteFile(folder + "/config/links.json", data, size);
    MyGame::AppLinks::ResetForTests();
    if (!EmptyOrSecure(MyGame::AppLinks::MoreGames()) ||
        !EmptyOrSecure(MyGame::AppLinks::PrivacyPolicy())) {
        std::abort();
    }
    return 0;
}
