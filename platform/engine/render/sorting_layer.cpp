/*
 * A layer's rank is its index in the current engine's list. Add appends to that list and RankOf
 * searches it, falling back to the built-in pair when there is no engine or no table.
 */
#include "engine/render/sorting_layer.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

#include <set>
#include <vector>

namespace engine {
namespace {

// Each engine has its own layers; two engines in one process never share them.
struct SortingLayerTable final : EngineService {
    explicit SortingLayerTable(Engine&) {}
    std::vector<std::string> layers{SortingLayer::kDefault, SortingLayer::kUI};
};

int Find(const std::vector<std::string>& layers, std::string_view name) {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

int SortingLayer::RankOf(std::string_view name) {
    // Must keep the order of the table's initial layers, or ranks would change once a table
    // exists.
    static const std::vector<std::string> builtIn{kDefault, kUI};
    Engine* engine = Engine::CurrentOrNull();
    const SortingLayerTable* table =
        engine != nullptr ? engine->FindService<SortingLayerTable>() : nullptr;
    if (int rank = Find(table != nullptr ? table->layers : builtIn, name); rank >= 0) {
        return rank;
    }
    // Shared by all engines in the process, so a second engine does not repeat a warning.
    static std::set<std::string, std::less<>> warned;
    if (warned.emplace(name).second) {
        Log::Warning("Unknown sorting layer '" + std::string(name) + "'; drawn on 'Default'.");
    }
    return 0;
}

int SortingLayer::Add(const std::string& name) {
    auto& layers = Engine::Current().Service<SortingLayerTable>().layers;
    if (int rank = Find(layers, name); rank >= 0) {
        return rank;
    }
    // Appending keeps ranks already handed out valid; the first added layer gets 2.
    layers.push_back(name);
    return static_cast<int>(layers.size() - 1);
}

}  // namespace engine
