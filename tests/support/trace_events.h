#pragma once
// Reading a recorded trace: the events an in-process listener gathered, or the lines of a run's
// trace file. Json is the trace's own type (engine::TraceFields) or nlohmann::json.

#include <string>
#include <type_traits>
#include <vector>

namespace test_support {

// The events of `type`, in order.
template <class Json>
std::vector<Json> EventsOfType(const std::vector<Json>& trace, const std::string& type) {
    std::vector<Json> out;
    for (const Json& e : trace) {
        if (e.value("type", "") == type) {
            out.push_back(e);
        }
    }
    return out;
}

// `field` of each event of `type`, in order: a text as it is, any other value as JSON.
template <class Json>
std::vector<std::string> FieldOfEach(const std::vector<Json>& trace, const std::string& type,
                                     const std::string& field) {
    std::vector<std::string> out;
    for (const Json& e : EventsOfType(trace, type)) {
        out.push_back(e[field].is_string() ? e[field].template get<std::string>()
                                           : e[field].dump());
    }
    return out;
}

// The first event of `type` that holds every member of `fields` with the same value; null when
// there is none.
template <class Json>
const Json* FindEvent(const std::vector<Json>& trace, const std::string& type,
                      const std::type_identity_t<Json>& fields) {
    for (const Json& e : trace) {
        if (e.value("type", "") != type) {
            continue;
        }
        bool all = true;
        for (auto it = fields.begin(); it != fields.end() && all; ++it) {
            all = e.contains(it.key()) && e[it.key()] == it.value();
        }
        if (all) {
            return &e;
        }
    }
    return nullptr;
}

template <class Json>
bool HasEvent(const std::vector<Json>& trace, const std::string& type,
              const std::type_identity_t<Json>& fields) {
    return FindEvent(trace, type, fields) != nullptr;
}

// The frame of the event FindEvent finds; -1 when there is none.
template <class Json>
int FrameOfFirst(const std::vector<Json>& trace, const std::string& type,
                 const std::type_identity_t<Json>& fields) {
    const Json* e = FindEvent(trace, type, fields);
    return e != nullptr ? (*e)["frame"].template get<int>() : -1;
}

// The params of each analytics event `name`, in order.
template <class Json>
std::vector<Json> AnalyticsParams(const std::vector<Json>& trace, const std::string& name) {
    std::vector<Json> out;
    for (const Json& e : EventsOfType(trace, "analytics")) {
        if (e["name"] == name) {
            out.push_back(e["params"]);
        }
    }
    return out;
}

// "open UIWin", "show UIWin", ... in order.
template <class Json>
std::vector<std::string> ScreenChanges(const std::vector<Json>& trace) {
    std::vector<std::string> out;
    for (const Json& e : EventsOfType(trace, "screen")) {
        out.push_back(e["what"].template get<std::string>() + " " +
                      e["name"].template get<std::string>());
    }
    return out;
}

}  // namespace test_support
