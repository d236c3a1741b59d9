// Fuzzes the attribution queue reader: any file text gives the records it holds and a count of
// the lines skipped; a record read back writes out and reads again as the same record.
#include "attribution/revenue_queue.h"
#include "engine/core/engine.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Engine* engine = new engine::Engine();  // for the log; lives for the run
    (void)engine;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    attribution::QueueContents queue = attribution::ParseQueue(text, "fuzz");
    for (const attribution::AdRevenue& record : queue.records) {
        auto written = record.ToJson();
        std::string line =
            written.dump(-1, ' ', false, decltype(written)::error_handler_t::replace);
        attribution::QueueContents again = attribution::ParseQueue(line + "\n", "fuzz again");
        if (again.records.size() != 1 ||
            again.records[0].ToJson().dump(-1, ' ', false,
                                           decltype(written)::error_handler_t::replace) != line) {
            std::abort();
        }
    }
    return 0;
}
