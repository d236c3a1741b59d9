#pragma once
// How a screen enters when it is shown.

#include "engine/core/fields.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace GameFramework {

enum class UIShowAnimation : std::int32_t {
    Not = 0,    // shown at once
    Scale = 1,  // the panel scales in from nothing
};

}  // namespace GameFramework

template <>
struct engine::EnumNames<GameFramework::UIShowAnimation> {
    static std::vector<std::string_view> Get() { return {"Not", "Scale"}; }
};
