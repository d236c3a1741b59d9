#pragma once
// Sorting layers: named bands of drawing order. "Default" (0) and "UI" (1) always exist; later
// layers draw above earlier ones. Within a layer a lower order draws first. Each engine has its own
// list.

#include <string>
#include <string_view>

namespace engine {

class SortingLayer {
  public:
    static constexpr const char* kDefault = "Default";
    static constexpr const char* kUI = "UI";

    // The layer's rank; an unknown name ranks as "Default" (with a warning, once per name).
    static int RankOf(std::string_view name);
    // Adds a layer above all others; a name already known keeps its rank. Needs an engine.
    static int Add(const std::string& name);
};

}  // namespace engine
