#pragma once
// The run trace: one JSON object per line with the frame, the scaled game time, the unscaled time
// and the event type, then the event's own fields. Used by scenario tests and diagnostics.
// Main thread only.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using TraceFields = nlohmann::ordered_json;

struct TraceClock {
    std::int64_t frame = 0;
    double time = 0.0;
    double unscaled = 0.0;
};

class Trace {
  public:
    using Listener = std::function<void(const TraceFields& event)>;

    // Starts writing to `path` (truncated). Returns false with a reason in `error` on failure.
    static bool Open(const std::string& path, std::string* error = nullptr);
    // Closes the file. False (with the reason in `error`) when any event could not be written
    // whole: a full disk, a closed device.
    static bool Close(std::string* error = nullptr);
    static void Flush();
    static bool IsOpen();
    // Whether an event would go anywhere (a file is open or a listener is present): callers on hot
    // paths check it before building the event's fields.
    static bool Enabled();

    // Writes one event; `fields` must be a JSON object or null. A field named like one of the
    // common members (frame, time, unscaled, type) is written as "field_<name>".
    static void Emit(std::string_view type, TraceFields fields = nullptr);

    // Listeners see every event, whether a file is open or not (tests use this). The returned id
    // removes the listener again.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // The engine sets where frame and time values come from.
    static void SetClock(std::function<TraceClock()> clock);
};

}  // namespace engine
