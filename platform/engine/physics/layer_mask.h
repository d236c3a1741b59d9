#pragma once
// The 32 object layers and their names. Names are project-wide settings (the same for every
// engine in the process); "Default" (0), "Ignore Raycast" (2) and "UI" (5) are built in.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
  public:
    static constexpr int kLayerCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;

    // The layer index of `name`, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The name of `layer`, or "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask with a bit set for each named layer; unknown names add nothing.
    static std::int32_t GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static std::int32_t GetMask(Names... names) {
        return GetMask({std::string_view(names)...});
    }
    // Names a layer (project settings). Layer out of 0..31: ArgumentOutOfRangeException "layer";
    // a name another layer already has: ArgumentException.
    static void SetLayerName(int layer, std::string name);

    // The single-bit mask of `layer` (0..31).
    static constexpr std::int32_t Bit(int layer) {
        return static_cast<std::int32_t>(std::uint32_t{1} << static_cast<unsigned>(layer));
    }
};

}  // namespace engine
