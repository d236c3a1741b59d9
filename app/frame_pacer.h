#pragma once
// When the window's next frame may start, so frames follow the display's refresh without
// spinning the processor.

#include <chrono>
#include <optional>

namespace vantle {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    // `period`: the display's frame time. With `vsync` presenting already waits for the display;
    // the pacer then only keeps a renderer that does not really wait from running flat out.
    FramePacer(Clock::duration period, bool vsync) : period_(period), vsync_(vsync) {}

    // The time to sleep until before the next frame, asked once a frame after it ran. Frames
    // keep to a fixed schedule; after a slow frame the next one starts at once, and after a
    // stall of more than a frame the schedule starts again from now rather than rushing frames
    // to catch up.
    Clock::time_point NextStart(Clock::time_point now);
    // Forgets the schedule (the app was paused).
    void Restart() { last_.reset(); }

  private:
    Clock::duration period_;
    bool vsync_;
    std::optional<Clock::time_point> last_;
};

}  // namespace vantle
