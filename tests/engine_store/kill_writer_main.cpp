// Writes increasing values of "counter" into the store file given as the only argument, and after
// each write has returned reports the value (a native int32) on file descriptor 3. Runs until it
// is killed; starts from the value the store already holds.

#include "engine/store/key_value_store.h"

#include <unistd.h>

#include <cstdint>

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    engine::KeyValueStore store(argv[1]);
    for (std::int32_t next = store.GetInt("counter", 0) + 1;; ++next) {
        store.SetInt("counter", next);
        if (write(3, &next, sizeof next) != static_cast<ssize_t>(sizeof next)) {
            return 1;
        }
    }
}
