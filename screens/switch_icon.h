#pragma once
// On an Image: the icon beside one of the player's switches (sound, music, vibration), [1]
// while the switch is on and [0] while it is off (kept as it is when the pair is incomplete).
// The settings and pause screens refresh the icons under them with their switch sprites: at
// every show and after each of their switches.

#include "engine/assetref/asset_ref.h"
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/render/texture.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace MyGame {

enum class PlayerSwitch : std::int32_t { Audio = 0, Music = 1, Vibrate = 2 };

class SwitchIcon : public engine::ScriptBehaviour {
  public:
    PlayerSwitch m_Switch = PlayerSwitch::Audio;
    std::vector<engine::AssetRef<engine::Sprite>> m_Sprites;  // [0] off, [1] on

    void Refresh();
    void VisitFields(engine::FieldVisitor& visitor) override;
};

// Refreshes every switch icon under `root`, inactive ones included.
void RefreshSwitchIcons(const engine::Component& root);

}  // namespace MyGame

template <>
struct engine::EnumNames<MyGame::PlayerSwitch> {
    static std::vector<std::string_view> Get() { return {"Audio", "Music", "Vibrate"}; }
};
