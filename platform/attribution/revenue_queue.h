#pragma once
// The durable queue of ad-revenue records waiting for upload: a file of JSON lines, one record a
// line. Each append reaches the disk (fsync) before it returns, so a crash loses at most the line
// being written; such a torn last line is skipped when the queue is read.

#include "attribution/ad_revenue.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace attribution {

// Appends one line. A torn last line left by a crash is closed off first, so the new record
// never runs into it. False, with a reason in `error`, when the file cannot be written.
bool AppendToQueue(const std::string& path, const AdRevenue& record, std::string* error = nullptr);

struct QueueContents {
    std::vector<AdRevenue> records;
    int skippedLines = 0;  // torn or unreadable lines, each logged as a warning
};

// Hundreds of thousands of records.
inline constexpr std::size_t kMaxQueueBytes = std::size_t{64} << 20;

// A missing file is an empty queue. So is one that cannot be read whole (a folder, a file over
// kMaxQueueBytes): that is logged as an error, and the file is left as it is.
QueueContents ReadQueue(const std::string& path);
// The same for the queue's text, already read; `path` names it in the warnings.
QueueContents ParseQueue(std::string_view text, const std::string& path);

}  // namespace attribution
