#pragma once
// A test-only switch for crash tests in the manner of a database's own: with the environment
// variable VANTLE_STORE_DIE_AT_COMMIT=N the process kills itself (SIGKILL, as the system would)
// when it is about to make its Nth store commit, after the commit's writes and before the commit
// itself. Without the variable nothing happens. Commits are counted per process from 1.

#include <cstdint>

namespace engine::crash_point {

inline constexpr const char* kVariable = "VANTLE_STORE_DIE_AT_COMMIT";

// Counts one more commit and returns its number; dies instead when it is the chosen one.
std::int64_t BeforeCommit();

}  // namespace engine::crash_point
