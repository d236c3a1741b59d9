#pragma once
// Small value types of the 2-D physics layer.

#include "engine/core/fields.h"

#include <string_view>
#include <vector>

namespace engine {

// Dynamic bodies move under forces and gravity; kinematic ones only by their velocity; static
// ones never move by themselves.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force: a continuous force (newtons) spread over the next physics step.
// Impulse: an instant change of momentum (newton-seconds), applied at once.
enum class ForceMode2D { Force, Impulse };

template <>
struct EnumNames<RigidbodyType2D> {
    static std::vector<std::string_view> Get() { return {"Dynamic", "Kinematic", "Static"}; }
};

template <>
struct EnumNames<ForceMode2D> {
    static std::vector<std::string_view> Get() { return {"Force", "Impulse"}; }
};

}  // namespace engine
