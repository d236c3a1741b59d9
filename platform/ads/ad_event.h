#pragma once
// A list of callbacks the SDK raises on the main thread: the engine's owner-aware signal. A
// callback that throws is logged and the others still run; callbacks may subscribe or unsubscribe
// others while the event is raised (the change counts from the next raise), and one removed
// during a raise is not called later in it. A callback tied to an owner object is never called
// once the owner is destroyed, even if it never unsubscribed.

#include "engine/core/log.h"
#include "engine/core/signal.h"

#include <fmt/format.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace ads {

using SubscriptionId = engine::Signal<>::Id;

template <class... Args>
class AdEvent {
  public:
    using Handler = std::function<void(const Args&...)>;

    explicit AdEvent(std::string name) : name_(std::move(name)) {}

    SubscriptionId Subscribe(Handler handler) { return handlers_.Add(std::move(handler)); }
    SubscriptionId Subscribe(const engine::Object& owner, Handler handler) {
        return handlers_.Add(owner, std::move(handler));
    }
    void Unsubscribe(SubscriptionId id) { handlers_.Remove(id); }
    std::size_t subscriberCount() const { return handlers_.Count(); }
    const std::string& name() const { return name_; }

    // Raised by the SDK; tests raise events themselves to play an SDK that repeats or reorders
    // them.
    void Raise(const Args&... args) {
        handlers_.InvokeEach([&](const Handler& handler) {
            try {
                handler(args...);
            } catch (const std::exception& error) {
                engine::Log::Error(
                    fmt::format("ads: a handler of '{}' threw: {}", name_, error.what()));
            } catch (...) {
                engine::Log::Error(fmt::format("ads: a handler of '{}' threw", name_));
            }
        });
    }

  private:
    std::string name_;
    engine::Signal<const Args&...> handlers_;
};

}  // namespace ads
