#pragma once
// The attribution SDK, local: ad-revenue records tracked into a durable queue file, as a phone SDK
// batches them for upload. Main thread only.
//
//   attribution::AdRevenue record(attribution::kAdRevenueSourceLocalMediation);
//   record.SetRevenue(info.revenue, "USD");
//   record.SetAdRevenueNetwork(...); record.SetAdRevenueUnit(...);
//   record.SetAdRevenuePlacement(...);
//   attribution::Attribution::Get().TrackAdRevenue(std::move(record));

#include "attribution/ad_revenue.h"
#include "engine/core/engine.h"

#include <memory>
#include <string>

namespace attribution {

class Attribution final : public engine::EngineService {
  public:
    explicit Attribution(engine::Engine& engine);

    // The current engine's SDK.
    static Attribution& Get();

    // Takes the record over and appends it to the queue (an `attribution` trace event per
    // record). A record whose revenue is not a finite number >= 0 is refused with a warning.
    // False when the record was not queued; the reason is logged as an error.
    bool TrackAdRevenue(AdRevenue record);
    bool TrackAdRevenue(std::unique_ptr<AdRevenue> record);

    // Tracks the event that `token` names (the token the attribution dashboard gives each event):
    // an `attribution` trace event {what: "event", token}. Events are not queued in the file; only
    // ad revenue is. An empty token is refused with a warning: false.
    bool TrackEvent(const std::string& token);

    // Defaults to "attribution_queue.jsonl" in the persistent data folder.
    const std::string& queuePath() const { return queuePath_; }
    void SetQueuePath(std::string path) { queuePath_ = std::move(path); }

  private:
    std::string queuePath_;
};

}  // namespace attribution
