#pragma once
// Work the SDK has promised for later: each item runs once, on the main thread, from the SDK's
// engine-loop hook, at or after its due time, in order of due time and then of scheduling.

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace ads {

class AdSchedule {
  public:
    void At(double due, std::function<void()> work);

    // Runs every item due by `now` that was scheduled before this call; work scheduled while it
    // runs waits for the next call, so a handler that reloads at once never loops within a frame.
    // An item that throws is logged and the rest still run.
    void RunDue(double now);

    std::size_t pending() const { return items_.size(); }

  private:
    std::map<std::pair<double, std::uint64_t>, std::function<void()>> items_;
    std::uint64_t nextSeq_ = 0;
};

}  // namespace ads
