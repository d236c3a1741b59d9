/*
 * Picks an image's sprite from a saved player switch, read afresh at each refresh. Nothing here
 * listens for setting changes, so whoever flips a switch must call RefreshSwitchIcons afterwards.
 */
#include "screens/switch_icon.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "framework/user_settings.h"
#include "screens/switch_sprite.h"

namespace MyGame {
namespace {

bool IsOn(PlayerSwitch which) {
    using GameFramework::UserSettings;
    switch (which) {
        case PlayerSwitch::Audio:
            return UserSettings::AudioEnabled().Value();
        case PlayerSwitch::Music:
            return UserSettings::MusicEnabled().Value();
        case PlayerSwitch::Vibrate:
            return UserSettings::VibrateEnabled().Value();
    }
    // Reached only by a value outside the three switches, which counts as on.
    return true;
}

}  // namespace

void SwitchIcon::VisitFields(engine::FieldVisitor& visitor) {
    ScriptBehaviour::VisitFields(visitor);
    engine::Field(visitor, "m_Switch", m_Switch);
    engine::Field(visitor, "m_Sprites", m_Sprites);
}

// Fetched at each refresh: an icon on an object that has never been active has had no Awake.
void SwitchIcon::Refresh() {
    auto* image = GetComponent<engine::Image>();
    std::shared_ptr<engine::Sprite> sprite = SwitchSprite(m_Sprites, IsOn(m_Switch));
    // With a single sprite in the list, off finds [0] and sets it, while on asks for index 1, gets
    // null and leaves the image alone.
    if (image != nullptr && sprite != nullptr) {
        image->sprite = sprite;
    }
}

void RefreshSwitchIcons(const engine::Component& root) {
    std::vector<SwitchIcon*> icons;
    root.gameObject().GetComponentsInChildren(icons, true);
    for (SwitchIcon* icon : icons) {
        icon->Refresh();
    }
}

}  // namespace MyGame
