/*
 * Runs KeyValueStore against SQLite files in temporary folders, or in memory where nothing has to
 * outlast the store. Tests of persistence write inside an inner scope, so the first store is
 * closed before the same path is opened for reading. Tests of damage spoil the file first, then
 * check that opening it moves the old bytes aside and starts empty. Trace events are the only view
 * of what the store reports, so a capture has to be alive before the action it observes.
 */
#include "engine/store/key_value_store.h"

#include "engine/core/trace.h"
#include "temp_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using engine::KeyValueStore;
using engine::TraceFields;

// Collects trace events of one type while alive.
class TraceCapture {
  public:
    // The listener holds a pointer to this object and appends to its events. That vector is
    // declared before id_, so it is already built when the listener is registered in id_'s
    // initialiser.
    explicit TraceCapture(std::string type)
        : id_(engine::Trace::AddListener([this, type = std::move(type)](const TraceFields& e) {
              if (e["type"] == type) {
                  events.push_back(e);
              }
          })) {}
    // Without this the listener would outlive the object and write into a destroyed vector.
    ~TraceCapture() { engine::Trace::RemoveListener(id_); }
    // A copy would share the id and remove the same listener a second time, while new events still
    // went to the original.
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::vector<TraceFields> events;

  private:
    int id_;
};

std::vector<std::string> FilesIn(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order. Sorting lets a test rely on positions: a name
    // comes before the same name with "-wal" added.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(KeyValueStore, EveryTypeSurvivesAReopen) {
    TempFolder folder;
    const std::string path = folder.File("store.db");
    {
        KeyValueStore store(path);
        EXPECT_TRUE(store.persistent());
        store.SetInt("CoinAmount", 250);
        store.SetInt("level_id", 1);
        // Overwrites the 1 just written, so the reopened store must show the last value, here the
        // lowest a 32-bit integer can hold.
        store.SetInt("level_id", std::numeric_limits<std::int32_t>::min());
        store.SetFloat("volume", 0.1f);
        store.SetString("role_select", "role_3");
        store.SetString("random_list", R"({"value":[3,1,2]})");
    }
    KeyValueStore store(path);
    EXPECT_EQ(store.GetInt("CoinAmount"), 250);
    EXPECT_EQ(store.GetInt("level_id", 7), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    EXPECT_EQ(store.GetString("role_select"), "role_3");
    EXPECT_EQ(store.GetString("random_list"), R"({"value":[3,1,2]})");
    EXPECT_TRUE(store.HasKey("CoinAmount"));

    EXPECT_FALSE(store.HasKey("first_boot"));
    // The defaults differ from 0 and from empty text, so a store that ignored the argument would
    // fail here.
    EXPECT_EQ(store.GetInt("first_boot", 1), 1);
    EXPECT_EQ(store.GetFloat("first_boot", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("first_boot", "none"), "none");
}

TEST(KeyValueStore, AnEntryOfAnotherTypeReadsTheDefault) {
    // ":memory:" is SQLite's name for a private database that lives only as long as its
    // connection, so no file is needed.
    KeyValueStore store(":memory:");
    store.SetInt("int", 12);
    store.SetFloat("float", 12.0f);
    store.SetString("text", "12");

    // Types are not converted into each other, even where the value would fit: the integer 12 is
    // neither 12.0 nor "12" to the other getters.
    EXPECT_EQ(store.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("int", "d"), "d");
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetString("float", "d"), "d");
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetFloat("text", -1.0f), -1.0f);
    for (const char* key : {"int", "float", "text"}) {
        EXPECT_TRUE(store.HasKey(key)) << key;
    }

    // A write of another type replaces the entry and its type.
    store.SetString("int", "now a text");
    EXPECT_EQ(store.GetInt("int", -1), -1);
    EXPECT_EQ(store.GetString("int"), "now a text");
}

TEST(KeyValueStore, FloatsComeBackBitForBit) {
    const float values[] = {0.1f,
                            -0.0f,
                            1.0e-30f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    TempFolder folder;
    const std::string path = folder.File("store.db");
    {
        KeyValueStore store(path);
        for (std::size_t i = 0; i < std::size(values); ++i) {
            store.SetFloat(fmt::format("f{}", i), values[i]);
        }
        // NaN is kept out of the table because its exact bits are not promised. SQLite turns a NaN
        // bound as a number into NULL, so it needs a check of its own.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    }
    KeyValueStore store(path);
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // Comparing bits tells -0.0 from 0.0, which == treats as equal. The default of 42 makes a
        // lost entry stand out.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(fmt::format("f{}", i), 42.0f)),
                  std::bit_cast<std::uint32_t>(values[i]))
            << values[i];
    }
    EXPECT_TRUE(std::isnan(store.GetFloat("nan", 42.0f)));
}

TEST(KeyValueStore, KeysAndValuesAreKeptVerbatim) {
    using namespace std::string_literals;
    // The s suffix keeps the length of the texts with a NUL inside; built from plain literals,
    // both would end up as "a". As keys they differ only after the NUL, so a store that cut them
    // there would mix them up.
    const std::vector<std::string> texts = {
        "'; DROP TABLE entries; --",
        "\" OR 1=1 --",
        "x'); DELETE FROM entries WHERE ('1'='1",
        "?1 ?2 :key @value $v",
        "%s%n%x",
        "",
        "a\0b"s,
        "a\0c"s,
        "ключ 🙂",
        "\xff\xfe not utf-8",
        std::string(100000, 'z'),
    };
    TempFolder folder;
    const std::string path = folder.File("store.db");
    {
        KeyValueStore store(path);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Each text is stored under the one before it, and the last key wraps round to the
            // first text, so every text serves both as a key and as a value.
            store.SetString(texts[i], texts[(i + 1) % texts.size()]);
        }
    }
    KeyValueStore store(path);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(store.HasKey(texts[i]));
        EXPECT_EQ(store.GetString(texts[i], "missing"), texts[(i + 1) % texts.size()]);
    }
    EXPECT_FALSE(store.HasKey("a"));  // a key is not cut at a NUL byte
}

TEST(KeyValueStore, EachWriteIsTracedWithKeyTypeAndValue) {
    KeyValueStore store(":memory:");
    TraceCapture trace("store");
    store.SetInt("CoinAmount", 30);
    store.SetFloat("volume", 0.5f);
    store.SetString("role_select", "r1");
    (void)store.GetInt("CoinAmount");

    // Three events for four calls: the read at the end adds none.
    ASSERT_EQ(trace.events.size(), 3u);
    EXPECT_EQ(trace.events[0]["key"], "CoinAmount");
    EXPECT_EQ(trace.events[0]["kind"], "int");
    EXPECT_EQ(trace.events[0]["value"], 30);
    EXPECT_EQ(trace.events[1]["kind"], "float");
    // 0.5 has an exact binary form, so it compares equal whether held as float or double.
    EXPECT_EQ(trace.events[1]["value"], 0.5);
    EXPECT_EQ(trace.events[2]["kind"], "string");
    EXPECT_EQ(trace.events[2]["value"], "r1");
}

// Writes a real store with a few entries, then damages the file.
struct Damage {
    const char* name;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*apply)(const std::string& path);
};

// The values alone take 200 * 100 = 20000 bytes, so the file runs well past its first 4096 bytes.
// The store closes on return, before a caller reads or changes the file.
void FillStore(const std::string& path) {
    KeyValueStore store(path);
    for (int i = 0; i < 200; ++i) {
        store.SetString(fmt::format("key{}", i), std::string(100, 'v'));
    }
}

const Damage kDamages[] = {
    {"garbage bytes",
     [](const std::string& path) {
         std::string bytes;
         for (int i = 0; i < 10000; ++i) {
             // The formula gives the same bytes on each run. The first one is 0, so the file can't
             // begin with SQLite's "SQLite format 3" signature.
             bytes.push_back(static_cast<char>((i * 7919) % 251));
         }
         WriteBytes(path, bytes);
     }},
    {"pages overwritten behind a valid header",
     [](const std::string& path) {
         FillStore(path);
         std::string bytes = ReadBytes(path);
         // The first 4096 bytes stay as written, including SQLite's 100-byte header, so the file
         // still looks like a database until later pages are read.
         for (std::size_t i = 4096; i < bytes.size(); ++i) {
             bytes[i] = static_cast<char>(i * 31);
         }
         WriteBytes(path, bytes);
     }},
    {"truncated",
     [](const std::string& path) {
         FillStore(path);
         std::string bytes = ReadBytes(path);
         // The extra 100 bytes make the cut fall inside a page instead of at the end of one.
         bytes.resize(bytes.size() / 2 + 100);
         WriteBytes(path, bytes);
     }},
    {"a database of another layout",
     [](const std::string& path) {
         sqlite3* db = nullptr;
         sqlite3_open(path.c_str(), &db);
         // This file is sound as far as SQLite is concerned; its entries table merely has
         // different columns, so only a check of the layout can reject it.
         sqlite3_exec(db, "CREATE TABLE entries(a, b); INSERT INTO entries VALUES(1, 2);", nullptr,
                      nullptr, nullptr);
         sqlite3_close(db);
     }},
};

TEST(KeyValueStore, ABrokenFileIsKeptAsideAndTheGameStartsOnDefaults) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        TempFolder folder;
        const std::string path = folder.File("store.db");
        damage.apply(path);
        const std::string brokenBytes = ReadBytes(path);
        // SQLite looks for its write-ahead log under this name. The leftover has to move away with
        // the broken file, or it would sit beside the new database as if it belonged to it.
        WriteBytes(path + "-wal", "stale log");

        TraceCapture logs("log");
        {
            KeyValueStore store(path);
            EXPECT_TRUE(store.persistent());
            // FillStore wrote key1 in two of the cases, so this also shows that nothing is carried
            // over from a damaged file.
            EXPECT_FALSE(store.HasKey("key1"));
            EXPECT_EQ(store.GetString("key1", "default"), "default");
            store.SetInt("CoinAmount", 5);
        }
        EXPECT_EQ(KeyValueStore(path).GetInt("CoinAmount"), 5);  // the new file works

        // The broken file and its log, under one new name; SQLite may have added an index file.
        std::vector<std::string> kept;
        for (const std::string& name : FilesIn(folder)) {
            if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-shm")) {
                kept.push_back(name);
            }
        }
        ASSERT_EQ(kept.size(), 2u) << testing::PrintToString(FilesIn(folder));
        // The suffix is a date and time with a closing Z, such as 20240131T235959Z. The pattern
        // must match the whole name, so nothing may follow it.
        EXPECT_THAT(kept[0], testing::MatchesRegex(R"(store\.db\.corrupt-[0-9]{8}T[0-9]{6}Z)"));
        EXPECT_EQ(kept[1], kept[0] + "-wal");
        EXPECT_EQ(ReadBytes(folder.File(kept[0])), brokenBytes);
        EXPECT_EQ(ReadBytes(folder.File(kept[1])), "stale log");

        ASSERT_FALSE(logs.events.empty());
        EXPECT_EQ(logs.events[0]["level"], "error");
        // The first logged error has to name the file that was kept, so that a reader of the log
        // can find it.
        EXPECT_THAT(logs.events[0]["message"].get<std::string>(), testing::HasSubstr(kept[0]));
    }
}

TEST(KeyValueStore, ASecondBrokenFileDoesNotReplaceTheFirstKeptAside) {
    TempFolder folder;
    const std::string path = folder.File("store.db");
    WriteBytes(path, std::string(5000, 'a'));
    { KeyValueStore store(path); }
    // This second breakage normally follows within the same second, so a name built from the time
    // alone could clash with the first kept file.
    WriteBytes(path, std::string(5000, 'b'));
    { KeyValueStore store(path); }

    std::vector<std::string> kept;
    for (const std::string& name : FilesIn(folder)) {
        if (name.find(".corrupt-") != std::string::npos) {
            kept.push_back(ReadBytes(folder.File(name)));
        }
    }
    // Contents are compared instead of names, in any order, since what matters is that both sets
    // of bytes survive.
    EXPECT_THAT(kept,
                testing::UnorderedElementsAre(std::string(5000, 'a'), std::string(5000, 'b')));
}

TEST(KeyValueStore, AnUnusablePathRunsInMemoryAndSaysSo) {
    TempFolder folder;
    TraceCapture logs("log");
    KeyValueStore store(folder.path().string());  // a folder cannot be opened as a file

    EXPECT_FALSE(store.persistent());
    // Reads and writes must go on working without a file, though the values last only as long as
    // this store.
    store.SetInt("CoinAmount", 9);
    EXPECT_EQ(store.GetInt("CoinAmount"), 9);
    EXPECT_TRUE(FilesIn(folder).empty());  // nothing renamed or created
    ASSERT_FALSE(logs.events.empty());
    EXPECT_EQ(logs.events.back()["level"], "error");
}

}  // namespace
