// Every loader that reads a whole file from disk refuses the same bad files: a missing one, a
// folder, one over its size cap. Each failure names the file and the reason.

#include "attribution/revenue_queue.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/trace.h"
#include "engine/core/whole_file.h"
#include "engine/render/font.h"
#include "game/app_links.h"
#include "skeleton/skeleton_data.h"
#include "tests/support/temp_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Some loaders report a failure only through the log, so the fixture gathers log events into
// `logs`. The temporary folder serves as both data paths, which lets a loader that takes no path
// find its file here too.
class FileReadersTest : public ::testing::Test {
  protected:
    // The listener is added once the engine exists, so `logs` holds nothing from the engine's
    // construction.
    FileReadersTest() {
        engine::AppEnvironment environment;
        environment.persistentDataPath = folder.path().string();
        environment.dataPath = folder.path().string();
        engine_ = std::make_unique<engine::Engine>(environment);
        listener_ = engine::Trace::AddListener([this](const engine::TraceFields& event) {
            if (event["type"] == "log") {
                logs += event["message"].get<std::string>() + "\n";
            }
        });
    }
    // The listener captures `this` and appends to `logs`, so it is removed here, before the
    // members are destroyed.
    ~FileReadersTest() override {
        engine::Trace::RemoveListener(listener_);
        MyGame::AppLinks::ResetForTests();
    }

    // A file that claims `bytes` bytes without taking them on disk.
    static void MakeSparseFile(const fs::path& path, std::uintmax_t bytes) {
        // The unnamed stream closes at the end of this statement, so the byte is on file before
        // resize_file stretches it to the claimed length.
        std::ofstream(path, std::ios::binary).put('x');
        fs::resize_file(path, bytes);
    }

    // Declared before engine_ and so destroyed after it: the folder outlasts the engine that was
    // given its path.
    test_support::TempFolder folder;
    std::string logs;

  private:
    std::unique_ptr<engine::Engine> engine_;
    int listener_ = 0;
};

// The cap is inclusive: a file of 10 bytes loads with a cap of 10 and is refused with a cap of 9.
TEST_F(FileReadersTest, TheWholeFileIsReadUpToTheCapAndOnlyRegularFilesAtAll) {
    fs::path file = folder.path() / "data.bin";
    MakeSparseFile(file, 10);
    std::string error;
    auto bytes = engine::ReadWholeFile(file, 10, error);
    ASSERT_TRUE(bytes) << error;
    EXPECT_EQ(bytes->size(), 10u);

    // /dev/zero never reaches an end, so it has to be refused for its kind; waiting for the end of
    // its data would not finish.
    struct Case {
        fs::path path;
        std::size_t maxBytes;
        std::string reason;
    } cases[] = {
        {file, 9, "the file holds 10 bytes (at most 9 are allowed)"},
        {folder.path() / "absent.bin", 10, "no such file"},
        {folder.path(), 10, "is a folder, not a file"},
        {"/dev/zero", 10, "is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_FALSE(engine::ReadWholeFile(c.path, c.maxBytes, error));
        // The same string serves all the cases, so an exact match also shows that each failure
        // replaces the earlier text instead of adding to it.
        EXPECT_EQ(error, c.reason);
    }
}

// Runs five loaders against three kinds of bad file, fifteen combinations, through one shared
// shape: load returns whether anything was loaded and fills in what was reported.
TEST_F(FileReadersTest, EveryLoaderRefusesMissingFoldersAndOversizedFilesNamingThem) {
    struct Reader {
        const char* name;
        const char* file;  // in the test folder, which is also the app's data folder
        std::size_t maxBytes;
        bool missingIsEmpty;  // a queue nobody wrote to yet is no failure
        // True when the file loaded; what was reported about it goes into `reported`.
        std::function<bool(const std::string& path, std::string& reported)> load;
    };
    const Reader readers[] = {
        {"skeleton", "role.json", skeleton::SkeletonData::kMaxFileBytes, false,
         [](const std::string& path, std::string& reported) {
             // This loader hands its error back through a parameter; the other four are judged by
             // the log.
             return skeleton::SkeletonData::Load(path, &reported) != nullptr;
         }},
        {"sound", "tooth.wav", engine::AudioClip::kMaxFileBytes, false,
         [this](const std::string& path, std::string& reported) {
             bool loaded = engine::AudioClip::FromFile(path) != nullptr;
             reported = logs;
             return loaded;
         }},
        {"font", "face.ttf", engine::Font::kMaxFileBytes, false,
         [this](const std::string& path, std::string& reported) {
             bool loaded = engine::Font::FromFile(path) != nullptr;
             reported = logs;
             return loaded;
         }},
        {"attribution queue", "queue.jsonl", attribution::kMaxQueueBytes, true,
         [this](const std::string& path, std::string& reported) {
             // ReadQueue returns a result even when nothing could be read, so having at least one
             // record is what counts as loaded.
             bool loaded = attribution::ReadQueue(path).records.size() > 0;
             reported = logs;
             return loaded;
         }},
        {"links", "config/links.json", MyGame::AppLinks::kMaxFileBytes, false,
         [this](const std::string&, std::string& reported) {
             // The reset comes first so that MoreGames reads the file of this case and does not
             // answer from an earlier load. The path argument goes unused because the loader finds
             // config/links.json under the data folder by itself.
             MyGame::AppLinks::ResetForTests();
             bool loaded = !MyGame::AppLinks::MoreGames().empty();
             reported = logs;
             return loaded;
         }},
    };
    struct BadFile {
        const char* what;
        bool missing;
        std::function<void(const fs::path& path, std::size_t maxBytes)> make;
        std::function<std::string(std::size_t maxBytes)> reason;
    };
    // The missing case makes nothing, since the loop has already cleared the path. The oversized
    // file is one byte over the cap, the smallest size that must fail.
    const BadFile badFiles[] = {
        {"missing", true, [](const fs::path&, std::size_t) {},
         [](std::size_t) { return std::string("no such file"); }},
        {"folder", false, [](const fs::path& path, std::size_t) { fs::create_directories(path); },
         [](std::size_t) { return std::string("is a folder, not a file"); }},
        {"too large", false,
         [](const fs::path& path, std::size_t maxBytes) { MakeSparseFile(path, maxBytes + 1); },
         [](std::size_t maxBytes) { return fmt::format("(at most {} are allowed)", maxBytes); }},
    };
    for (const Reader& reader : readers) {
        for (const BadFile& bad : badFiles) {
            SCOPED_TRACE(fmt::format("{}, {}", reader.name, bad.what));
            fs::path path = folder.path() / reader.file;
            // The previous bad file lay at the same path, and a folder left there would stop the
            // next case from creating a file. Removing a path that does not exist is not an error.
            fs::remove_all(path);
            // Needed for config/links.json, whose subfolder does not exist yet.
            fs::create_directories(path.parent_path());
            bad.make(path, reader.maxBytes);
            // Without this, a message from an earlier case could satisfy the checks below.
            logs.clear();
            std::string reported;
            EXPECT_FALSE(reader.load(path.string(), reported));
            // A missing queue still counts as not loaded, because it has no records, but it must
            // be silent, so the checks on the message are skipped.
            if (reader.missingIsEmpty && bad.missing) {
                EXPECT_EQ(reported, "");
                continue;
            }
            EXPECT_THAT(reported, HasSubstr(path.string()));
            EXPECT_THAT(reported, HasSubstr(bad.reason(reader.maxBytes)));
        }
    }
}

}  // namespace
