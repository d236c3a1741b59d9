#pragma once
// The key-value store: int, float and text entries under a text key, kept in one SQLite file.
//
// Every Set is its own committed transaction: once it returns, the entry survives the process
// being killed at any moment. The file runs in WAL mode with synchronous=NORMAL: a commit
// appends to the log without waiting for the disk, so it costs no fsync on the main thread
// (lists are rewritten once per change, sometimes many times in a row). The operating system
// keeps those pages when the process dies; only a power cut or kernel crash can roll the store
// back to an earlier, still consistent state, which is an acceptable loss for game values.
//
// Opening runs SQLite's quick check over the file (the store holds a few dozen small entries). A
// file that fails it, or is not a store at all, is renamed aside with its log (never deleted);
// every entry that can still be read from it is copied into a new file, and the log says how many
// were saved and how many lost. A file that cannot be written (no permission, a read-only folder,
// no space) is left alone: what can be read from it is loaded into a store that lives in memory
// for the run, and the log says once that changes will not be kept.

#include "engine/core/exceptions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A read or write that the store file refused (disk full, file gone bad while running, ...).
class StoreError : public Exception {
  public:
    using Exception::Exception;
};

class KeyValueStore {
  public:
    // Opens or creates the store at `path` (a file path; ":memory:" keeps nothing).
    explicit KeyValueStore(const std::string& path);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The current engine's store: "store.db" in Application::persistentDataPath(), opened on
    // first use and closed when the engine ends.
    static KeyValueStore& Default();

    // Each write replaces whatever the key held, of any type. Throws StoreError on failure.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // `defaultValue` when the key holds nothing or an entry of another type.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // Whether the key holds an entry of any type.
    bool HasKey(std::string_view key) const;

    const std::string& path() const;
    // False when the file could not be used at all and the store only lives in memory.
    bool persistent() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
