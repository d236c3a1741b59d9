// Bad input to the program: every refusal names the input and the problem, in a short message,
// with the documented exit code; failed writes of requested outputs are failed runs.
#include <gtest/gtest.h>

#include "run_vantle.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace scenario_test {
namespace {

namespace fs = std::filesystem;

// Points the program at a copy of the built data folder for one test.
class DataFolderCopy {
  public:
    // The data folder sits beside the binary's folder: for /b/bin/app the source is /b/data. Tests
    // damage the copy, so the built files stay usable for the other tests.
    explicit DataFolderCopy(const TempDir& dir) : path_(dir.path() / "appdata") {
        fs::copy(fs::path(VANTLE_BINARY).parent_path().parent_path() / "data", path_,
                 fs::copy_options::recursive);
        // The program is a child process and inherits this variable. It belongs to the whole test
        // process, so only one copy should be alive at a time.
        setenv("VANTLE_DATA", path_.c_str(), 1);
    }
    // Clears the variable so that later runs use the built folder again. The files are left to the
    // TempDir, which must therefore be declared before this object.
    ~DataFolderCopy() { unsetenv("VANTLE_DATA"); }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// The cases cover different ways to be wrong: below the range, not a number, too large for a
// double (1e400), above 4294967295, the largest 32-bit value, one bad side of two (9000 is over
// 8192, 100 is fine), and an option with its value left out.
TEST(BadInputRun, EveryBadOptionExitsTwoNamingTheOptionAndItsRange) {
    struct Case {
        const char* args;
        const char* message;
    } cases[] = {
        {"--frames 0", "--frames: expected a whole number from 1 to 100000000, got '0'"},
        {"--frames 1e400", "--frames: expected a whole number from 1 to 100000000"},
        {"--frames x", "--frames: expected a whole number"},
        {"--seed -1", "--seed: expected a whole number from 0 to 4294967295, got '-1'"},
        {"--seed 99999999999999", "--seed: expected a whole number from 0 to 4294967295"},
        {"--screen big", "--screen: expected WIDTHxHEIGHT"},
        {"--screen 9000x100", "each side 16 to 8192"},
        {"--bogus", "--bogus"},
        {"--frames", "--frames"},
        {"--ad volume=3", "unknown ad setting 'volume'"},
    };
    // Each case gets a fresh folder, and the checks are EXPECT, so one failing row does not hide
    // the rows after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        TempDir dir;
        RunResult r = RunVantle(dir, "", c.args);
        EXPECT_TRUE(Refused(r, c.message));
        EXPECT_LT(r.output.size(), 400u) << "a short message";
    }
}

// The values are picked to slip past careless checks: 1e19 does not fit a signed 64-bit integer,
// 1e39 does not fit a float, 2.5 is in range but not whole, and nan compares false with both
// bounds. 3601 and -1001 lie one step outside.
TEST(BadInputRun, NumbersOutsideTheirRangeStopTheScriptNamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"frames 1e19\n", "script.txt:1: frames: N must be a number from 0 to 1000000, got '1e19'"},
        {"frames 99999999999\n", "frames: N must be a number from 0 to 1000000"},
        {"frames 2.5\n", "frames: N must be a whole number from 0 to 1000000"},
        {"wait 1\nwait 1e12\n", "script.txt:2: wait: SECONDS must be a number from 0 to 3600"},
        {"wait -1\n", "wait: SECONDS must be a number from 0 to 3600"},
        {"wait nan\n", "wait: SECONDS must be a number from 0 to 3600"},
        {"wait-real 3601\n", "wait-real: SECONDS must be a number from 0 to 3600"},
        {"press 1e39 0\n", "press: X must be a number from -1000 to 1000, got '1e39'"},
        {"move 0 -1001\n", "move: Y must be a number from -1000 to 1000"},
        {"draw 0,0 1e308,1e308\n", "draw: X must be a number from -1000 to 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TempDir dir;
        RunResult r = RunVantle(dir, c.script);
        EXPECT_TRUE(Refused(r, c.message));
        // The whole script has to be checked before the game starts. In the case whose second line
        // is wrong, even the valid "wait 1" before it must not run.
        EXPECT_TRUE(r.Events("run").empty()) << "refused before the first frame";
    }
}

// /dev/zero never ends and has no line break, so the reader must give up at its length limit
// instead of looking for the end of the line. Its zero bytes appear as question marks in the
// message.
TEST(BadInputRun, ScriptsThatAreNotTextFilesExitTwoWithAShortMessage) {
    TempDir dir;
    fs::create_directory(dir.path() / "folder");
    std::string longLine = "draw " + std::string(9000, '1') + "\n";
    struct Case {
        std::string args;
        std::string message;
    } cases[] = {
        {"--script '" + (dir.path() / "folder").string() + "'", "is a folder, not a script file"},
        {"--script /dev/zero", "/dev/zero:1: the line is longer than 8192 characters: '????"},
        {"--script '" + dir.Write("long.txt", "frames 1\n" + longLine) + "'",
         "long.txt:2: the line is longer than 8192 characters: 'draw 111"},
        {"--script '" + dir.File("absent.txt") + "'", "cannot read the script file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        RunResult r = RunVantle(dir, "", c.args);
        EXPECT_TRUE(Refused(r, c.message));
        EXPECT_LT(r.output.size(), 400u) << "the line is not echoed whole";
    }
}

// /dev/full can be opened but refuses the data with "No space left on device", so these cases
// catch a program that checks only the opening. The missing folders cover the other half, where
// opening itself fails.
TEST(BadInputRun, AnOutputThatCannotBeWrittenWholeFailsTheRun) {
    TempDir dir;
    RunResult shot = RunVantle(dir, "frames 2\nscreenshot /dev/full\n");
    EXPECT_TRUE(Refused(shot, "script.txt:2: screenshot: Could not write '/dev/full'"));
    RunResult missingFolder =
        RunVantle(dir, "screenshot " + dir.File("no/such/folder/shot.png") + "\n");
    EXPECT_EQ(missingFolder.exitCode, 2) << missingFolder.output;

    struct Case {
        std::string trace;
        const char* message;
    } cases[] = {
        {"/dev/full", "could not write the trace file '/dev/full': No space left on device"},
        {dir.File("no/such/folder/trace.jsonl"), "--trace: cannot open trace file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        // Started through the shell rather than RunVantle so that the test can choose the --trace
        // path itself. The single quotes keep paths with spaces in one piece.
        RunResult r =
            RunShell(std::string("'") + VANTLE_BINARY + "' --headless --frames 30 --data-dir '" +
                     dir.File("data") + "' --trace '" + c.trace + "'");
        EXPECT_TRUE(Refused(r, c.message));
    }
}

// Both scenes are tried because a fault in either must stop the start, not just one in the scene
// that is loaded first.
TEST(BadInputRun, ABrokenSceneFileCannotStart) {
    for (const char* scene : {"Loading", "Game"}) {
        SCOPED_TRACE(scene);
        TempDir dir;
        // Declared after the TempDir, so it is destroyed first and the variable is cleared before
        // the folder it names goes away.
        DataFolderCopy data(dir);
        // Opening the stream empties the copied file, and the temporary closes at the end of the
        // statement, so the broken text is on disk before the run.
        std::ofstream(data.path() / "Scenes" / (std::string(scene) + ".scene")) << "{broken";
        RunResult r = RunVantle(dir, "frames 300\n");
        // A broken install ends with 1, while bad options and scripts end with 2.
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.output.find(std::string("could not start: scene file '") +
                                (data.path() / "Scenes" / scene).string() + ".scene'"),
                  std::string::npos)
            << r.output;
    }
}

TEST(BadInputRun, AnUnreadableAdSettingsFileIsReportedAndTheDefaultsRun) {
    TempDir dir;
    DataFolderCopy data(dir);
    auto settings = data.path() / "config" / "ad_sdk.json";
    // A folder under the file's name cannot be read as a file whatever rights the user has,
    // whereas a file without read permission would still open for root.
    fs::create_directory(settings);
    RunResult r = RunVantle(dir, "frames 30\n");
    // The ad settings are optional, unlike the scenes: the run reports the problem and still ends
    // well.
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("ad settings '" + settings.string() +
                            "': cannot be read (is a folder, not a file); using defaults"),
              std::string::npos)
        << r.output;
}

}  // namespace
}  // namespace scenario_test
