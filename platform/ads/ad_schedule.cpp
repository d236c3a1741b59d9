/*
 * Keeps deferred work in a map ordered by due time and then by a running number, and runs what is
 * due one item at a time.
 */
#include "ads/ad_schedule.h"

#include "engine/core/log.h"

#include <exception>
#include <string>

namespace ads {

void AdSchedule::At(double due, std::function<void()> work) {
    items_.emplace(std::make_pair(due, nextSeq_++), std::move(work));
}

void AdSchedule::RunDue(double now) {
    const std::uint64_t limit = nextSeq_;
    for (;;) {
        auto it = items_.begin();
        while (it != items_.end() && it->first.first <= now && it->first.second >= limit) {
            ++it;  // scheduled during this call: next time
        }
        if (it == items_.end() || it->first.first > now) {
            return;
        }
        // The item is moved out and erased before it runs, because the work may itself call At and
        // change the map.
        std::function<void()> work = std::move(it->second);
        items_.erase(it);
        try {
            work();
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("ads: scheduled SDK work threw: ") + error.what());
        }
    }
}

}  // namespace ads
