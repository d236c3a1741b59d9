#pragma once
// The store's file on disk and its SQLite companions (the write-ahead log and its index).

#include <string>

namespace engine::store_file {

// Renames `path` and its "-wal" and "-shm" companions to "<path>.corrupt-<UTC time>" (plus
// "-wal"/"-shm"), never deleting anything. Returns the new name of the main file, or an empty
// text when the file could not be moved (the reason goes to `error`).
std::string MoveAside(const std::string& path, std::string& error);

// Creates the folder that will hold `path` when it does not exist yet.
bool EnsureParentFolder(const std::string& path, std::string& error);

}  // namespace engine::store_file
