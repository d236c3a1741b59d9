// A broken install starts cleanly or not at all: each bundle deleted, emptied, cut short or
// swapped with another, and each scene file deleted, ends the start with exit 1 and a message
// naming the file, before anything has run: nothing crashes or hangs, nothing is paid and no
// saved value changes.
#include <gtest/gtest.h>

#include "engine/store/key_value_store.h"
#include "install_copy.h"
#include "run_vantle.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace scenario_test {
namespace {

namespace fs = std::filesystem;

// The order matters to Breakages, which swaps each bundle with the next one in this list.
const std::vector<std::string> kBundles = {"config", "component", "entity",
                                           "layout", "sprite",    "ui"};

// A level played to its end: were the game to start, it would pay and save.
const char* const kPlayALevel = "wait 1\nclick LevelEntrance\nframes 2\ndraw-hint\nwait 7\n";

// One way to damage an install. The name labels the case in failure messages, and apply does the
// damage to a given copy, so the list can be built before any copy exists.
struct Breakage {
    std::string name;
    std::function<std::string(const InstallCopy&)> apply;  // the file the message must name
};

// Builds four cases for each of the six bundles and one for each of the two scenes, 26 in all.
// Nothing is touched here; the files change when a test calls apply.
std::vector<Breakage> Breakages() {
    std::vector<Breakage> all;
    for (std::size_t i = 0; i < kBundles.size(); ++i) {
        const std::string bundle = kBundles[i];
        // The next bundle, wrapping at the end: config (0) gets component, and ui (5) gets 6 % 6 =
        // 0, which is config.
        const std::string other = kBundles[(i + 1) % kBundles.size()];
        // The names are captured by value because the lambdas outlive this loop pass and the
        // function itself; a reference would dangle.
        all.push_back({bundle + " deleted", [bundle](const InstallCopy& install) {
                           fs::remove(install.Bundle(bundle));
                           return install.Bundle(bundle).string();
                       }});
        all.push_back({bundle + " emptied", [bundle](const InstallCopy& install) {
                           // Opening with trunc is enough to cut the file to zero bytes; the
                           // temporary closes it at once.
                           std::ofstream(install.Bundle(bundle), std::ios::trunc);
                           return install.Bundle(bundle).string();
                       }});
        all.push_back({bundle + " cut short", [bundle](const InstallCopy& install) {
                           // A zip archive keeps its directory at the end, so the first half alone
                           // still begins like an archive but has lost its list of entries.
                           fs::resize_file(install.Bundle(bundle),
                                           fs::file_size(install.Bundle(bundle)) / 2);
                           return install.Bundle(bundle).string();
                       }});
        all.push_back(
            {bundle + " swapped with " + other, [bundle, other](const InstallCopy& install) {
                 // The result is a sound archive with the wrong contents, so opening it succeeds
                 // and only a look at the entries can tell. The copy goes one way: the other
                 // bundle stays as it was.
                 fs::copy_file(install.Bundle(other), install.Bundle(bundle),
                               fs::copy_options::overwrite_existing);
                 return install.Bundle(bundle).string();
             }});
    }
    for (const char* scene : {"Loading", "Game"}) {
        all.push_back({std::string(scene) + ".scene deleted", [scene](const InstallCopy& install) {
                           fs::remove(install.Scene(scene));
                           return install.Scene(scene).string();
                       }});
    }
    return all;
}

// Each case gets two folders, one for the damaged install and one for the player's data, so that
// the saved values can be checked apart from the breakage.
TEST(BrokenInstall, EveryBrokenFileEndsTheStartWithExitOneNamingItAndChangesNothing) {
    for (const Breakage& breakage : Breakages()) {
        SCOPED_TRACE(breakage.name);
        TempDir installDir;
        InstallCopy install(installDir.path());
        const std::string file = breakage.apply(install);
        TempDir dir;
        {
            fs::create_directories(dir.path() / "data");
            // The enclosing block closes this store before the program opens the same file. The
            // seeded 40 and 3 are values that a played level would change.
            engine::KeyValueStore store((dir.path() / "data" / "store.db").string());
            store.SetInt("CoinAmount", 40);
            store.SetInt("level_id", 3);
        }
        // A hang would end in the timeout's own exit code.
        RunResult r = RunVantle(dir, kPlayALevel);
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find("error: could not start: "), std::string::npos) << r.output;
        // The quotes are part of the search, so the message must give the complete path and not
        // just a longer path that contains it.
        EXPECT_NE(r.output.find("'" + file + "'"), std::string::npos)
            << "names " << file << ": " << r.output;
        EXPECT_TRUE(r.Events("store").empty()) << "nothing saved";
        EXPECT_TRUE(r.Events("coins").empty()) << "nothing paid";
        EXPECT_TRUE(r.Events("level").empty()) << "no level ran";
        // Opened afresh to read what is on disk after the run. The default of -1 tells a lost key
        // apart from a kept value.
        engine::KeyValueStore store((dir.path() / "data" / "store.db").string());
        EXPECT_EQ(store.GetInt("CoinAmount", -1), 40);
        EXPECT_EQ(store.GetInt("level_id", -1), 3);
        EXPECT_FALSE(store.HasKey("first_boot")) << "the start step never ran";
    }
}

// Here the bundle opens and its other entries are intact, so the program has to check the single
// asset. Missing and wrong kind must give different messages.
TEST(BrokenInstall, AFixedAssetMissingOrOfAnotherKindIsNamedWithItsBundle) {
    const std::string tooth = "Assets/LevelEditor/Entities/Tooth.prefab";
    struct Case {
        const char* name;
        std::function<void(const InstallCopy&)> apply;
        std::string message;
    };
    // Capturing by reference works here, unlike in Breakages, because the lambdas are called while
    // tooth is still in scope.
    const Case cases[] = {
        {"missing", [&](const InstallCopy& install) { install.RemoveEntry("entity", tooth); },
         "has no asset 'Tooth' (" + tooth + "), an entity with an AttackerTooth"},
        {"another kind",
         [&](const InstallCopy& install) {
             // Stores the bytes of Block under Tooth's path: the entry is found and holds a real
             // entity, but one without the AttackerTooth.
             install.PutEntry(
                 "entity", tooth,
                 install.ReadEntry("entity", "Assets/LevelEditor/Entities/Block.prefab"));
         },
         "the asset 'Tooth' (" + tooth + ") is not an entity with an AttackerTooth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir installDir;
        InstallCopy install(installDir.path());
        c.apply(install);
        TempDir dir;
        RunResult r = RunVantle(dir, kPlayALevel);
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find("the entity bundle '" + install.Bundle("entity").string() + "'"),
                  std::string::npos)
            << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

}  // namespace
}  // namespace scenario_test
