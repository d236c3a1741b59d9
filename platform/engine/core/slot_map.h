#pragma once
// Values kept in reusable slots and reached by key (slot index + generation): what the engine's
// object ids and the tween handles are made of.
//
// Slot 0 is never used, so a zero key means "none". Freeing a slot moves its generation on, so a
// key of a value that is gone never reaches a newer value in the same slot. A slot whose
// generation has used up every number is retired instead of reused. Main thread only.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class Generation = std::uint32_t>
struct SlotKey {
    std::uint32_t index = 0;  // 0 means "none"
    Generation generation = 0;
};

// `T` is default-constructible; a free slot holds `T{}`.
template <class T, class Generation = std::uint32_t>
class SlotMap {
    static_assert(std::is_unsigned_v<Generation>);

  public:
    using Key = SlotKey<Generation>;

    Key Insert(T value) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        Slot& slot = slots_[index];
        slot.value = std::move(value);
        slot.live = true;
        ++size_;
        return {index, slot.generation};
    }

    // The value under `key`, or nullptr once it has been removed (or for the zero key).
    T* Find(Key key) { return const_cast<T*>(std::as_const(*this).Find(key)); }
    const T* Find(Key key) const {
        if (key.index == 0 || key.index >= slots_.size()) {
            return nullptr;
        }
        const Slot& slot = slots_[key.index];
        return slot.live && slot.generation == key.generation ? &slot.value : nullptr;
    }

    // Frees the slot and hands its value back (a caller may keep it alive a while longer);
    // `T{}` when the key is not live.
    T Remove(Key key) {
        if (Find(key) == nullptr) {
            return T{};
        }
        Slot& slot = slots_[key.index];
        T value = std::exchange(slot.value, T{});
        slot.live = false;
        --size_;
        if (slot.generation == std::numeric_limits<Generation>::max()) {
            return value;  // retired: one more generation would repeat an old key
        }
        ++slot.generation;
        free_.push_back(key.index);
        return value;
    }

    // Live values.
    std::size_t size() const { return size_; }

  private:
    struct Slot {
        Generation generation = 1;
        bool live = false;
        T value{};
    };

    std::vector<Slot> slots_ = std::vector<Slot>(1);  // slot 0 stays free: index 0 means "none"
    std::vector<std::uint32_t> free_;
    std::size_t size_ = 0;
};

}  // namespace engine
