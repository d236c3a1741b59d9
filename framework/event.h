#pragma once
// A notification list: callbacks added and removed by id, raised in the order they were added.
// A callback may add or remove callbacks while the list is being raised; those changes take
// effect from the next raise. Main thread only.

#include <functional>
#include <utility>
#include <vector>

namespace GameFramework {

template <class... Args>
class Event {
  public:
    using Callback = std::function<void(Args...)>;
    using Id = int;

    Id Add(Callback callback) {
        Id id = nextId_++;
        callbacks_.emplace_back(id, std::move(callback));
        return id;
    }
    void Remove(Id id) {
        std::erase_if(callbacks_, [id](const auto& entry) { return entry.first == id; });
    }
    bool HasListeners() const { return !callbacks_.empty(); }
    void Clear() { callbacks_.clear(); }

    void Invoke(Args... args) const {
        auto snapshot = callbacks_;
        for (auto& [id, callback] : snapshot) {
            callback(args...);
        }
    }

  private:
    std::vector<std::pair<Id, Callback>> callbacks_;
    Id nextId_ = 1;
};

}  // namespace GameFramework
