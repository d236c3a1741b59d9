#include "app/memory_use.h"

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>

// Under AddressSanitizer its own allocator serves malloc, and glibc's counts stay at zero.
#if defined(__SANITIZE_ADDRESS__)
#define VANTLE_SANITIZER_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTLE_SANITIZER_HEAP 1
#endif
#endif

#if defined(VANTLE_SANITIZER_HEAP)
// The sanitizer runtime's own count (declared in <sanitizer/allocator_interface.h>, which not
// every compiler installs).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vantle {
namespace {

// "VmRSS:    47340 kB" and its kind, from /proc/self/status, in bytes.
void ReadStatus(MemoryUse& use) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string name;
        std::uint64_t kilobytes = 0;
        if (!(fields >> name >> kilobytes)) {
            continue;
        }
        if (name == "VmRSS:") {
            use.residentBytes = kilobytes * 1024;
        } else if (name == "VmHWM:") {
            use.peakResidentBytes = kilobytes * 1024;
        }
    }
}

}  // namespace

MemoryUse MeasureMemoryUse() {
    MemoryUse use;
    ReadStatus(use);
#if defined(VANTLE_SANITIZER_HEAP)
    use.heapBytes = __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
    // Small blocks from the arenas plus the big ones mapped on their own.
    struct mallinfo2 info = mallinfo2();
    use.heapBytes = info.uordblks + info.hblkhd;
#endif
    return use;
}

}  // namespace vantle
