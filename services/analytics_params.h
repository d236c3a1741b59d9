#pragma once
// The named parameters of one analytics event, in the order they were added, and the send step
// that ends the event. No analytics receiver is attached: the finished event goes to the run trace
// (an `analytics` event with "name" and the ordered "params") for tests and diagnostics only.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace MyGame {

// An unset value, a 32-bit integer, a double or a text.
using AnalyticsValue = std::variant<std::monostate, std::int32_t, double, std::string>;

class AnalyticsParams {
  public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    // DuplicateKeyException when the event already holds `name`; the event being built is then
    // dropped, so nothing of it leaks into the next one.
    void Add(const std::string& name, AnalyticsValue value);

    // Writes the finished event to the trace and empties the parameters.
    void Send(const std::string& eventName);

    // "name: value, " for each parameter, in order; "" when there is none.
    std::string Describe() const;

    const std::vector<Entry>& entries() const { return m_Entries; }
    bool empty() const { return m_Entries.empty(); }
    void Clear() { m_Entries.clear(); }

  private:
    std::vector<Entry> m_Entries;
};

// The value as plain text: "" when unset, decimal numbers, the text itself.
std::string ToText(const AnalyticsValue& value);

}  // namespace MyGame
