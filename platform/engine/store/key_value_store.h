#pragma once
// The key-value store: int, float and text entries under a text key, kept in one SQLite file.
//
// Every Set outside a StoreTransaction is its own commit; inside one, the writes of the outermost
// scope are committed together when it ends, so a player action that changes several values
// leaves all of them or none (scopes opened inside it join it). Either way the store answers the
// new value from the moment Set returns. Once a commit has returned, its entries survive the
// process being killed at any moment. The file runs in WAL mode with synchronous=NORMAL: a commit
// appends to the log without waiting for the disk, so it costs no fsync on the main thread. The
// operating system keeps those pages when the process dies; only a power cut or kernel crash can
// roll the store back to an earlier, still consistent state, which is an acceptable loss for game
// values.
//
// A commit that cannot be made never throws: a lock another connection holds is waited for up to
// about two seconds, and when that, a full disk, a file turned read-only or any other failure
// stops it, the entries stay unsaved in memory (and are read from there), the log warns once per
// key naming the key and the reason, and the whole set is tried again, in one commit, at the next
// commit and at CatchUp. While entries wait, tries do not wait for locks. What is still unsaved
// when the store closes is tried one last time; what fails then is logged as lost.
//
// Opening runs SQLite's integrity check over the file (the store holds a few dozen small entries).
// A file that fails it, or is not a store at all, is renamed aside with its log (never deleted);
// every entry that can still be read from it is copied into a new file, and the log says how many
// were saved and how many lost. A file that cannot be written (no permission, a read-only folder,
// no space) is left alone: what can be read from it is loaded into a store that lives in memory
// for the run, and the log says once that changes will not be kept.
//
// Trace events: "store" {key, kind, value, commit} for each entry a commit saved (commit: the
// process's commit number), "store_failed" {keys, reason} for a commit that could not be made.

#include "engine/core/exceptions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The store could not be opened even in memory, or a read failed.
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

    // Each write replaces whatever the key held, of any type.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // `defaultValue` when the key holds nothing or an entry of another type. Throws StoreError
    // when the file cannot be read.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // Whether the key holds an entry of any type.
    bool HasKey(std::string_view key) const;

    // Tries again to commit the entries a failed commit left unsaved (nothing when there are
    // none, or inside a transaction). True when nothing is left unsaved.
    bool CatchUp();
    // How many entries wait for a commit: those of an open transaction and those a failed commit
    // left.
    std::size_t unsavedCount() const;

    const std::string& path() const;
    // False when the file could not be used at all and the store only lives in memory.
    bool persistent() const;

  private:
    friend class StoreTransaction;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The writes made while it lives, on any value of its store, reach the file as one commit when the
// outermost scope ends (also when it ends by an exception: the values written are the held truth).
// Scopes nest; only the outermost commits. Main thread only; never kept across frames.
class StoreTransaction {
  public:
    // On the current engine's store.
    StoreTransaction();
    explicit StoreTransaction(KeyValueStore& store);
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

  private:
    KeyValueStore& store_;
};

}  // namespace engine
