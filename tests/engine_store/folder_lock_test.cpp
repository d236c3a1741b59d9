// One game per save folder: the lock is held once, and let go when its holder ends in any way.
#include "engine/store/folder_lock.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace {

using engine::FolderLock;

// Shortens the calls that check only the outcome; the error text is dropped. The acquired lock
// comes back through the second argument, so the caller decides how long it is held.
FolderLock::Outcome Try(const TempFolder& folder, std::optional<FolderLock>& lock) {
    std::string error;
    return FolderLock::TryAcquire(folder.path().string(), lock, error);
}

TEST(FolderLock, IsHeldOnceAndFreeAgainWhenItsHolderLetsGo) {
    TempFolder folder;
    std::optional<FolderLock> first;
    ASSERT_EQ(Try(folder, first), FolderLock::Outcome::Held);
    std::optional<FolderLock> second;
    // Both attempts come from the same process, so the lock must exclude a second holder there
    // too, not just other programs.
    EXPECT_EQ(Try(folder, second), FolderLock::Outcome::HeldElsewhere);
    EXPECT_FALSE(second.has_value());
    first.reset();
    EXPECT_EQ(Try(folder, second), FolderLock::Outcome::Held);
}

TEST(FolderLock, AHolderKilledWithoutCleaningUpFreesTheFolder) {
    TempFolder folder;
    // The child reports through this pipe once it has tried the lock, and the parent's read blocks
    // until then, so the parent can't get in first.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        std::optional<FolderLock> lock;
        std::string error;
        const bool held = FolderLock::TryAcquire(folder.path().string(), lock, error) ==
                          FolderLock::Outcome::Held;
        const char answer = held ? 'y' : 'n';
        (void)!write(ready[1], &answer, 1);
        pause();  // until killed
        // The child must not return into the test runner, and _exit also skips the destructors of
        // objects copied by fork.
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    std::optional<FolderLock> lock;
    EXPECT_EQ(Try(folder, lock), FolderLock::Outcome::HeldElsewhere);
    kill(child, SIGKILL);
    // kill only sends the signal. Waiting ensures the child has ended before the lock is tried
    // again.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(Try(folder, lock), FolderLock::Outcome::Held);
}

TEST(FolderLock, AFolderWhereNoLockFileCanBeMadeSaysWhy) {
    TempFolder folder;
    std::optional<FolderLock> lock;
    std::string error;
    // The parent folder "missing" doesn't exist, so the lock file can't be created inside it.
    EXPECT_EQ(FolderLock::TryAcquire(folder.File("missing/folder"), lock, error),
              FolderLock::Outcome::Unavailable);
    EXPECT_NE(error.find("vantle.lock"), std::string::npos) << error;
}

}  // namespace
