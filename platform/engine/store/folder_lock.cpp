/*
 * Ties an exclusive flock on a folder's lock file to the lifetime of an object: TryAcquire opens
 * and locks the file, the FolderLock then owns the descriptor, and a move leaves -1 behind so that
 * just one object closes it.
 */
#include "engine/store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace engine {

FolderLock::Outcome FolderLock::TryAcquire(const std::string& folder,
                                           std::optional<FolderLock>& lock, std::string& error) {
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    // O_CLOEXEC keeps the descriptor out of programs started by exec, which would otherwise go on
    // holding the lock.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = fmt::format("cannot open '{}': {}", path, std::strerror(errno));
        return Outcome::Unavailable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        const int code = errno;
        close(fd);
        if (code == EWOULDBLOCK) {
            return Outcome::HeldElsewhere;
        }
        error = fmt::format("cannot lock '{}': {}", path, std::strerror(code));
        return Outcome::Unavailable;
    }
    lock.emplace(FolderLock(fd));
    return Outcome::Held;
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far is released before the other one is taken over.
        if (fd_ >= 0) {
            close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) {
        close(fd_);  // closing the only descriptor lets go of the lock
    }
}

}  // namespace engine
