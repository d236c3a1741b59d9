#pragma once
// A notification list: callbacks raised synchronously in the order they were added.
//
// A callback may be tied to an owner object: once the owner is destroyed it is never called
// again and is dropped at the next raise, even if nobody removed it. Components that subscribe
// for their whole life (and never unsubscribe) pass themselves as the owner.
//
// Callbacks added or removed while the list is being raised take effect from the next raise;
// a callback removed (or whose owner dies) during a raise is not called later in that raise.
// Main thread only.

#include "engine/core/object.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
  public:
    using Callback = std::function<void(Args...)>;
    using Id = int;

    // A callback that lives until removed.
    Id Add(Callback callback) { return Insert(ObjectId{}, false, std::move(callback)); }
    // A callback that is skipped and dropped once `owner` is destroyed.
    Id Add(const Object& owner, Callback callback) {
        return Insert(owner.id(), true, std::move(callback));
    }
    void Remove(Id id) {
        for (auto& entry : entries_) {
            if (entry->id == id) {
                entry->removed = true;
            }
        }
        if (raising_ == 0) {
            Compact();
        }
    }
    bool HasListeners() const {
        for (const auto& entry : entries_) {
            if (entry->Live()) {
                return true;
            }
        }
        return false;
    }
    void Clear() {
        for (auto& entry : entries_) {
            entry->removed = true;
        }
        if (raising_ == 0) {
            entries_.clear();
        }
    }

    // The number of callbacks that would be called now.
    std::size_t Count() const {
        std::size_t live = 0;
        for (const auto& entry : entries_) {
            if (entry->Live()) {
                ++live;
            }
        }
        return live;
    }

    void Invoke(Args... args) {
        InvokeEach([&](const Callback& callback) { callback(args...); });
    }
    // Invoke for a raiser that makes each call itself, `call(callback)`, for example to guard
    // every callback so that one that throws does not stop the others. Same rules as Invoke.
    template <class Call>
    void InvokeEach(Call&& call) {
        ++raising_;
        struct Guard {
            Signal* self;
            ~Guard() {
                if (--self->raising_ == 0) {
                    self->Compact();
                }
            }
        } guard{this};
        // Entries added during the raise sit past `count` and wait for the next raise.
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<Entry> entry = entries_[i];  // survives removal during the call
            if (entry->Live()) {
                call(entry->callback);
            }
        }
    }

  private:
    struct Entry {
        Id id = 0;
        ObjectId owner;
        bool owned = false;
        bool removed = false;
        Callback callback;
        bool Live() const { return !removed && (!owned || Object::Find(owner) != nullptr); }
    };

    Id Insert(ObjectId owner, bool owned, Callback callback) {
        // Lists that live for the whole program (static events) may be rarely raised; dropping
        // the dead whenever the list has doubled keeps them from growing with every owner that
        // came and went, at a cost that stays linear.
        if (raising_ == 0 && entries_.size() >= compactAt_) {
            Compact();
            compactAt_ = std::max<std::size_t>(8, entries_.size() * 2);
        }
        auto entry = std::make_shared<Entry>();
        entry->id = nextId_++;
        entry->owner = owner;
        entry->owned = owned;
        entry->callback = std::move(callback);
        entries_.push_back(std::move(entry));
        return entries_.back()->id;
    }
    void Compact() {
        std::erase_if(entries_, [](const auto& entry) { return !entry->Live(); });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    Id nextId_ = 1;
    int raising_ = 0;
    std::size_t compactAt_ = 8;
};

}  // namespace engine
