#include "app/frame_pacer.h"

#include <algorithm>

namespace vantle {

FramePacer::Clock::time_point FramePacer::NextStart(Clock::time_point now) {
    if (!last_) {
        last_ = now;
        return now;
    }
    if (vsync_) {
        // Most of a frame: never later than the display's own wait.
        last_ = std::max(now, *last_ + period_ * 3 / 4);
        return *last_;
    }
    Clock::time_point next = *last_ + period_;
    if (next + period_ < now) {
        next = now;
    }
    last_ = next;
    return std::max(next, now);
}

}  // namespace vantle
