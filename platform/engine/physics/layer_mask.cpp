/*
 * Maps layer numbers to names and back, and builds bit masks from names. Lookups go through Names,
 * which reads the current engine's table or falls back to the built-in names. SetLayerName is the
 * only writer and needs a current engine.
 */
#include "engine/physics/layer_mask.h"

#include "engine/core/engine.h"
#include "engine/core/exceptions.h"

#include <array>

namespace engine {
namespace {

using LayerNames = std::array<std::string, LayerMask::kLayerCount>;

LayerNames BuiltInNames() {
    LayerNames built;
    built[LayerMask::kDefault] = "Default";
    built[LayerMask::kIgnoreRaycast] = "Ignore Raycast";
    built[LayerMask::kUI] = "UI";
    return built;
}

// Each engine names its own layers; two engines in one process never share them.
struct LayerNameTable final : EngineService {
    explicit LayerNameTable(Engine&) {}
    LayerNames names = BuiltInNames();
};

// Without an engine (or before any layer was named) the built-in names hold.
const LayerNames& Names() {
    static const LayerNames builtIn = BuiltInNames();
    Engine* engine = Engine::CurrentOrNull();
    const LayerNameTable* table =
        engine != nullptr ? engine->FindService<LayerNameTable>() : nullptr;
    return table != nullptr ? table->names : builtIn;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match the first
    // of them.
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
        // An out-of-range layer reads the same as an unnamed one.
        return {};
    }
    return Names()[static_cast<std::size_t>(layer)];
}

std::int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        // Unknown names add no bit, so a mask of only unknown names is 0.
        if (int layer = NameToLayer(name); layer >= 0) {
            // Layer 5 gives 1 << 5 = 32. The shift is unsigned because layer 31 uses the top bit,
            // which makes the returned value negative.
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
    // Giving a layer the name it already has is allowed. An empty name is never taken, so it can
    // clear several layers.
    if (taken >= 0 && taken != layer) {
        throw ArgumentException("The layer name '" + name + "' is already used by layer " +
                                std::to_string(taken) + ".");
    }
    // The duplicate check above has to come first, since the name is moved away here.
    Engine::Current().Service<LayerNameTable>().names[static_cast<std::size_t>(layer)] =
        std::move(name);
}

}  // namespace engine
