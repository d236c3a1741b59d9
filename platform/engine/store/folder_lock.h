#pragma once
// One running game per save folder: an advisory lock (flock) on the file "vantle.lock" in the
// folder. The system lets go of it when its holder ends in any way, a crash included, so a game
// that died never blocks the next start. Other programs that ignore the lock are not kept out.

#include <optional>
#include <string>

namespace engine {

class FolderLock {
  public:
    static constexpr const char* kFileName = "vantle.lock";

    enum class Outcome { Held, HeldElsewhere, Unavailable };

    // Tries once, without waiting. HeldElsewhere when another process holds the folder;
    // Unavailable (the reason in `error`) when the lock file cannot be made or locked at all, as
    // in a read-only folder.
    static Outcome TryAcquire(const std::string& folder, std::optional<FolderLock>& lock,
                              std::string& error);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

  private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace engine
