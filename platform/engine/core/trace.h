#pragma once
// The run trace: one JSON object per line with the frame, the scaled game time, the unscaled time
// and the event type, then the event's own fields. Used by scenario tests and diagnostics.
// Main thread only.
//
// Each engine has its own trace (its file, its listeners, its clock), made with it and closed when
// it ends; two engines in one process never share one. While no engine runs, events go to the
// process's own trace, which tools and tests without an engine listen to; it never sees an
// engine's events. The static `Trace` calls act on the current one, so deep code needs no handle.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using TraceFields = nlohmann::ordered_json;

struct TraceClock {
    std::int64_t frame = 0;
    double time = 0.0;
    double unscaled = 0.0;
};

class TraceLog {
  public:
    using Listener = std::function<void(const TraceFields& event)>;

    // `clock` stamps each event; without one every event is at frame 0, time 0.
    explicit TraceLog(std::function<TraceClock()> clock = {});
    ~TraceLog();  // closes the file
    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;

    bool Open(const std::string& path, std::string* error = nullptr);
    bool Close(std::string* error = nullptr);
    void Flush();
    bool IsOpen() const { return file_ != nullptr; }
    bool Enabled() const { return file_ != nullptr || !listeners_.empty(); }
    void Emit(std::string_view type, TraceFields fields = nullptr);
    int AddListener(Listener listener);
    void RemoveListener(int id);

  private:
    std::function<TraceClock()> clock_;
    std::FILE* file_ = nullptr;
    std::string path_;
    int writeError_ = 0;  // the first failed write's errno
    std::vector<std::pair<int, Listener>> listeners_;
};

class Trace {
  public:
    using Listener = TraceLog::Listener;

    // The running engine's trace, or the process's own while no engine runs.
    static TraceLog& Current();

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

    // Listeners see every event of the trace they were added to, whether a file is open or not
    // (tests use this); they go when it goes. The returned id is unique in the process and
    // removes the listener again, from the running engine's trace or the process's own; removing
    // one whose engine has ended does nothing.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

}  // namespace engine
