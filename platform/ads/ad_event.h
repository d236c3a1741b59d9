#pragma once
// A list of callbacks the SDK raises on the main thread. A callback that throws is logged and the
// others still run; callbacks may subscribe or unsubscribe others while the event is raised (the
// change counts from the next raise).

#include "engine/core/log.h"

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ads {

class AdSdk;

using SubscriptionId = int;

template <class... Args>
class AdEvent {
  public:
    using Handler = std::function<void(const Args&...)>;

    explicit AdEvent(std::string name) : name_(std::move(name)) {}

    SubscriptionId Subscribe(Handler handler) {
        SubscriptionId id = nextId_++;
        handlers_.emplace_back(id, std::move(handler));
        return id;
    }
    void Unsubscribe(SubscriptionId id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    std::size_t subscriberCount() const { return handlers_.size(); }
    const std::string& name() const { return name_; }

  private:
    friend class AdSdk;

    void Raise(const Args&... args) const {
        auto handlers = handlers_;
        for (auto& [id, handler] : handlers) {
            try {
                handler(args...);
            } catch (const std::exception& error) {
                engine::Log::Error(
                    fmt::format("ads: a handler of '{}' threw: {}", name_, error.what()));
            } catch (...) {
                engine::Log::Error(fmt::format("ads: a handler of '{}' threw", name_));
            }
        }
    }

    std::string name_;
    std::vector<std::pair<SubscriptionId, Handler>> handlers_;
    SubscriptionId nextId_ = 1;
};

}  // namespace ads
