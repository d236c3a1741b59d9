#pragma once
// The process's own memory, for soaks and the `memory` scenario command: what the system holds
// for it and what its allocator has handed out. Figures the system cannot give read as 0.

#include <cstdint>

namespace vantle {

struct MemoryUse {
    std::uint64_t residentBytes = 0;      // resident set now
    std::uint64_t peakResidentBytes = 0;  // the highest resident set so far
    std::uint64_t heapBytes = 0;          // allocated through malloc and not freed
};

MemoryUse MeasureMemoryUse();

}  // namespace vantle
