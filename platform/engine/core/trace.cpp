#include "engine/core/trace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace engine {
namespace {

struct TraceState {
    std::FILE* file = nullptr;
    std::string path;
    int writeError = 0;  // the first failed write's errno
    std::function<TraceClock()> clock;
    std::vector<std::pair<int, Trace::Listener>> listeners;
    int nextListenerId = 1;
};

TraceState& State() {
    static TraceState state;
    return state;
}

}  // namespace

bool Trace::Open(const std::string& path, std::string* error) {
    Close();
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr) {
        if (error != nullptr) {
            *error = "cannot open trace file '" + path + "' for writing";
        }
        return false;
    }
    State().file = f;
    State().path = path;
    State().writeError = 0;
    return true;
}

bool Trace::Close(std::string* error) {
    auto& s = State();
    if (s.file == nullptr) {
        return true;
    }
    Flush();
    if (std::fclose(s.file) != 0 && s.writeError == 0) {
        s.writeError = errno != 0 ? errno : EIO;
    }
    s.file = nullptr;
    if (s.writeError == 0) {
        return true;
    }
    if (error != nullptr) {
        *error = "could not write the trace file '" + s.path + "': " + std::strerror(s.writeError);
    }
    return false;
}

void Trace::Flush() {
    auto& s = State();
    if (s.file != nullptr && std::fflush(s.file) != 0 && s.writeError == 0) {
        s.writeError = errno != 0 ? errno : EIO;
    }
}

bool Trace::IsOpen() {
    return State().file != nullptr;
}

bool Trace::Enabled() {
    const auto& s = State();
    return s.file != nullptr || !s.listeners.empty();
}

void Trace::Emit(std::string_view type, TraceFields fields) {
    if (!Enabled()) {
        return;
    }
    auto& s = State();
    TraceClock clock = s.clock ? s.clock() : TraceClock{};
    TraceFields event = TraceFields::object();
    event["frame"] = clock.frame;
    event["time"] = clock.time;
    event["unscaled"] = clock.unscaled;
    event["type"] = type;
    if (fields.is_object()) {
        for (auto& [key, value] : fields.items()) {
            // The common members belong to the trace; an event field cannot replace them.
            if (key == "frame" || key == "time" || key == "unscaled" || key == "type") {
                event["field_" + key] = std::move(value);
            } else {
                event[key] = std::move(value);
            }
        }
    }
    if (s.file != nullptr) {
        std::string line =
            event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        line.push_back('\n');
        if (std::fwrite(line.data(), 1, line.size(), s.file) != line.size() && s.writeError == 0) {
            s.writeError = errno != 0 ? errno : EIO;
        }
    }
    // Copy: a listener may add or remove listeners.
    auto listeners = s.listeners;
    for (auto& [id, listener] : listeners) {
        listener(event);
    }
}

int Trace::AddListener(Listener listener) {
    auto& s = State();
    int id = s.nextListenerId++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Trace::RemoveListener(int id) {
    auto& l = State().listeners;
    std::erase_if(l, [id](const auto& entry) { return entry.first == id; });
}

void Trace::SetClock(std::function<TraceClock()> clock) {
    State().clock = std::move(clock);
}

}  // namespace engine
