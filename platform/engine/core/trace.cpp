/*
 * Writes events as JSON, one object per line, to a file and passes the same object to listeners.
 * The static Trace functions choose the running engine's log, or a fallback log when no engine
 * runs, so the log they reach changes as an engine comes or goes. The first write error is
 * remembered while the file is open, and Close reports it.
 */
#include "engine/core/trace.h"

#include "engine/core/engine.h"

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Where events go while no engine runs.
TraceLog& NoEngineTrace() {
    static TraceLog log;
    return log;
}

// One counter serves all logs, so an id names at most one listener anywhere; Trace::RemoveListener
// relies on this when it tries two logs.
int NextListenerId() {
    static int next = 1;
    return next++;
}

}  // namespace

TraceLog::TraceLog(std::function<TraceClock()> clock) : clock_(std::move(clock)) {}

TraceLog::~TraceLog() {
    Close();
}

bool TraceLog::Open(const std::string& path, std::string* error) {
    // Done before the new file is opened, so a failed open leaves the log closed rather than on
    // the earlier file.
    Close();
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr) {
        if (error != nullptr) {
            *error = "cannot open trace file '" + path + "' for writing";
        }
        return false;
    }
    file_ = f;
    path_ = path;
    writeError_ = 0;
    return true;
}

bool TraceLog::Close(std::string* error) {
    if (file_ == nullptr) {
        return true;
    }
    // Flushing first records a failure of buffered output with its own errno; the fclose result
    // counts only when no earlier error is held.
    Flush();
    if (std::fclose(file_) != 0 && writeError_ == 0) {
        writeError_ = errno != 0 ? errno : EIO;
    }
    // Cleared on failure too, because the stream may not be used after fclose. A second Close then
    // finds no file and returns true.
    file_ = nullptr;
    if (writeError_ == 0) {
        return true;
    }
    if (error != nullptr) {
        *error = "could not write the trace file '" + path_ + "': " + std::strerror(writeError_);
    }
    return false;
}

void TraceLog::Flush() {
    if (file_ != nullptr && std::fflush(file_) != 0 && writeError_ == 0) {
        writeError_ = errno != 0 ? errno : EIO;
    }
}

void TraceLog::Emit(std::string_view type, TraceFields fields) {
    // Checked first, so a disabled log neither reads the clock nor builds the event.
    if (!Enabled()) {
        return;
    }
    TraceClock clock = clock_ ? clock_() : TraceClock{};
    TraceFields event = TraceFields::object();
    event["frame"] = clock.frame;
    event["time"] = clock.time;
    event["unscaled"] = clock.unscaled;
    event["type"] = type;
    if (fields.is_object()) {
        for (auto& [key, value] : fields.items()) {
            // The common members belong to the trace; an event field cannot replace them.
            if (key == "frame" || key == "time" || key == "unscaled" || key == "type") {
                // For example, a caller's "time" is written as "field_time" beside the clock's own
                // "time".
                event["field_" + key] = std::move(value);
            } else {
                event[key] = std::move(value);
            }
        }
    }
    if (file_ != nullptr) {
        // Without indentation the dump stays on one line, since newlines inside strings are
        // escaped. Invalid UTF-8 is replaced instead of making dump throw.
        std::string line =
            event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        line.push_back('\n');
        // A short write does not stop the trace: the first error is kept for Close, and the
        // listeners below still get the event.
        if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() && writeError_ == 0) {
            writeError_ = errno != 0 ? errno : EIO;
        }
    }
    // Copy: a listener may add or remove listeners.
    auto listeners = listeners_;
    // Because of the copy, a listener removed during this event is still called for it, and one
    // added now waits for the next.
    for (auto& [id, listener] : listeners) {
        listener(event);
    }
}

int TraceLog::AddListener(Listener listener) {
    int id = NextListenerId();
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void TraceLog::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

TraceLog& Trace::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine != nullptr ? engine->trace() : NoEngineTrace();
}

bool Trace::Open(const std::string& path, std::string* error) {
    return Current().Open(path, error);
}

bool Trace::Close(std::string* error) {
    return Current().Close(error);
}

void Trace::Flush() {
    Current().Flush();
}

bool Trace::IsOpen() {
    return Current().IsOpen();
}

bool Trace::Enabled() {
    return Current().Enabled();
}

void Trace::Emit(std::string_view type, TraceFields fields) {
    Current().Emit(type, std::move(fields));
}

int Trace::AddListener(Listener listener) {
    return Current().AddListener(std::move(listener));
}

void Trace::RemoveListener(int id) {
    // A listener added while no engine ran may be removed while one runs, and the other way round.
    if (Engine* engine = Engine::CurrentOrNull()) {
        engine->trace().RemoveListener(id);
    }
    // Runs even after the engine's log was tried; an id that is not in a list removes nothing.
    NoEngineTrace().RemoveListener(id);
}

}  // namespace engine
