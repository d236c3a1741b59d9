#include "engine/render/sorting_layer.h"

#include "engine/core/log.h"

#include <set>
#include <vector>

namespace engine {
namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{SortingLayer::kDefault, SortingLayer::kUI};
    return layers;
}
}  // namespace

int SortingLayer::RankOf(std::string_view name) {
    const auto& layers = Layers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i] == name) {
            return static_cast<int>(i);
        }
    }
    static std::set<std::string, std::less<>> warned;
    if (warned.emplace(name).second) {
        Log::Warning("Unknown sorting layer '" + std::string(name) + "'; drawn on 'Default'.");
    }
    return 0;
}

int SortingLayer::Add(const std::string& name) {
    auto& layers = Layers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i] == name) {
            return static_cast<int>(i);
        }
    }
    layers.push_back(name);
    return static_cast<int>(layers.size() - 1);
}

}  // namespace engine
