/*
 * Checks incoming ad-revenue records, appends the accepted ones to the queue file, and then traces
 * each one with the outcome of that append. Plain events take a shorter path: they are traced and
 * never touch the file.
 */
#include "attribution/attribution.h"

#include "attribution/revenue_queue.h"
#include "engine/core/application.h"
#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/core/trace.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>

namespace attribution {

Attribution::Attribution(engine::Engine& engine)
    : queuePath_((std::filesystem::path(engine.environment().persistentDataPath) /
                  "attribution_queue.jsonl")
                     .string()) {}

Attribution& Attribution::Get() {
    return engine::Engine::Current().Service<Attribution>();
}

bool Attribution::TrackAdRevenue(std::unique_ptr<AdRevenue> record) {
    if (!record) {
        throw engine::ArgumentException("Attribution::TrackAdRevenue: the record is null.");
    }
    // Only the contents move on; the emptied record is freed with the pointer when this returns.
    return TrackAdRevenue(std::move(*record));
}

bool Attribution::TrackAdRevenue(AdRevenue record) {
    // NaN compares false with everything, so the sign test alone would let it through. Zero is
    // accepted.
    if (!std::isfinite(record.revenue()) || record.revenue() < 0.0) {
        engine::Log::Warning(
            fmt::format("attribution: ad revenue {} from '{}' is not an amount; record not tracked",
                        record.revenue(), record.source()));
        return false;
    }
    std::string error;
    bool queued = AppendToQueue(queuePath_, record, &error);
    // Emitted after the append and also when it failed, so the trace tells lost records from
    // queued ones.
    engine::TraceFields fields = record.ToJson();
    fields["queued"] = queued;
    engine::Trace::Emit("attribution", std::move(fields));
    if (!queued) {
        engine::Log::Error("attribution: the record was not queued: " + error);
    }
    return queued;
}

bool Attribution::TrackEvent(const std::string& token) {
    if (token.empty()) {
        engine::Log::Warning("attribution: an event without a token; not tracked");
        return false;
    }
    engine::Trace::Emit("attribution", {{"what", "event"}, {"token", token}});
    return true;
}

}  // namespace attribution
