/*
 * Collects one event's named values in call order, then turns them into an object for the trace
 * and starts empty again. Names stay unique within an event through a linear search on each Add.
 * Unset values need their own branch in both conversions.
 */
#include "services/analytics_params.h"

#include "engine/core/exceptions.h"
#include "engine/core/trace.h"

#include <fmt/format.h>

#include <algorithm>

namespace MyGame {
namespace {

// An unset value becomes null, so its name still appears in the event; ToText gives an empty text
// for it.
engine::TraceFields ToJson(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> engine::TraceFields {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return nullptr;
            } else {
                return v;
            }
        },
        value);
}

}  // namespace

void AnalyticsParams::Add(const std::string& name, AnalyticsValue value) {
    bool taken = std::any_of(m_Entries.begin(), m_Entries.end(),
                             [&](const Entry& entry) { return entry.first == name; });
    // Emptied before the throw, so a caller that catches it starts the next event with nothing
    // left over.
    if (taken) {
        m_Entries.clear();
        throw engine::DuplicateKeyException(
            fmt::format("An analytics parameter named '{}' has already been added.", name));
    }
    m_Entries.emplace_back(name, std::move(value));
}

void AnalyticsParams::Send(const std::string& eventName) {
    engine::TraceFields params = engine::TraceFields::object();
    for (const auto& [name, value] : m_Entries) {
        params[name] = ToJson(value);
    }
    // The values are already copied into params; clearing before the emit leaves the list empty
    // even if Emit throws.
    m_Entries.clear();
    engine::Trace::Emit("analytics", {{"name", eventName}, {"params", std::move(params)}});
}

// The separator also follows the last entry: level 3 and where "home" give "level: 3, where: home,
// ".
std::string AnalyticsParams::Describe() const {
    std::string text;
    for (const auto& [name, value] : m_Entries) {
        text += fmt::format("{}: {}, ", name, ToText(value));
    }
    return text;
}

std::string ToText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else {
                return fmt::format("{}", v);
            }
        },
        value);
}

}  // namespace MyGame
