#include "engine/physics/layer_mask.h"

#include "engine/core/exceptions.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> built;
        built[LayerMask::kDefault] = "Default";
        built[LayerMask::kIgnoreRaycast] = "Ignore Raycast";
        built[LayerMask::kUI] = "UI";
        return built;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        return {};
    }
    return Names()[static_cast<std::size_t>(layer)];
}

std::int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        if (int layer = NameToLayer(name); layer >= 0) {
            mask |= std::uint32_t{1} << static_cast<unsigned>(layer);
        }
    }
    return static_cast<std::int32_t>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        throw ArgumentOutOfRangeException("layer", std::to_string(layer),
                                          "A layer must be between 0 and 31.");
    }
    int taken = NameToLayer(name);
    if (taken >= 0 && taken != layer) {
        throw ArgumentException("The layer name '" + name + "' is already used by layer " +
                                std::to_string(taken) + ".");
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine
