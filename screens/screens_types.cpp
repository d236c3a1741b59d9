/*
 * Registers the component types that content can name, in two layers. RegisterScreensTypes covers
 * this folder's screens, buttons, labels and shop parts, and RegisterAllContentTypes runs it last,
 * after the platform, framework, services and game registrations. Both go through calls that may
 * be repeated, so a caller need not know whether another ran first.
 */
#include "screens/screens_types.h"

#include "content/platform_content.h"
#include "engine/core/component_registry.h"
#include "framework/framework_types.h"
#include "game/game_types.h"
#include "screens/banner_clearance.h"
#include "screens/coin_label.h"
#include "screens/game_center.h"
#include "screens/level_entrance.h"
#include "screens/level_label.h"
#include "screens/pause_button.h"
#include "screens/select_ctrl.h"
#include "screens/selectable_item.h"
#include "screens/setting_button.h"
#include "screens/skin_button.h"
#include "screens/skin_item.h"
#include "screens/skin_view.h"
#include "screens/skip_button.h"
#include "screens/switch_icon.h"
#include "screens/time_label.h"
#include "screens/ui_fail.h"
#include "screens/ui_game.h"
#include "screens/ui_main.h"
#include "screens/ui_pause.h"
#include "screens/ui_setting.h"
#include "screens/ui_skin.h"
#include "screens/ui_win.h"
#include "services/services_types.h"

namespace MyGame {

// A new component that a template names needs its own line here. ResultScreen has none because its
// constructor is protected: it serves only as a base.
void RegisterScreensTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::EnsureRegistered<UIMain>();
    ComponentRegistry::EnsureRegistered<UIGame>();
    ComponentRegistry::EnsureRegistered<UIWin>();
    ComponentRegistry::EnsureRegistered<UIFail>();
    ComponentRegistry::EnsureRegistered<UIPause>();
    ComponentRegistry::EnsureRegistered<UISetting>();
    ComponentRegistry::EnsureRegistered<UISkin>();
    ComponentRegistry::EnsureRegistered<LevelEntrance>();
    ComponentRegistry::EnsureRegistered<PauseButton>();
    ComponentRegistry::EnsureRegistered<SettingButton>();
    ComponentRegistry::EnsureRegistered<SkinButton>();
    ComponentRegistry::EnsureRegistered<SkipButton>();
    ComponentRegistry::EnsureRegistered<GameCenter>();
    ComponentRegistry::EnsureRegistered<CoinLabel>();
    ComponentRegistry::EnsureRegistered<LevelLabel>();
    ComponentRegistry::EnsureRegistered<TimeLabel>();
    // The shop's parts refer to one another in their fields: SelectCtrl holds SelectableItem
    // references, and SkinView's cell template is a SkinItem.
    ComponentRegistry::EnsureRegistered<SelectableItem>();
    ComponentRegistry::EnsureRegistered<SelectCtrl>();
    ComponentRegistry::EnsureRegistered<SkinView>();
    ComponentRegistry::EnsureRegistered<SkinItem>();
    ComponentRegistry::EnsureRegistered<SwitchIcon>();
    ComponentRegistry::EnsureRegistered<BannerClearance>();
}

// Start-up code that reads content of every kind needs this one, since RegisterScreensTypes alone
// leaves out the types of the other layers.
void RegisterAllContentTypes() {
    engine::RegisterPlatformContent();
    GameFramework::RegisterFrameworkTypes();
    RegisterServicesTypes();
    RegisterGameTypes();
    RegisterScreensTypes();
}

}  // namespace MyGame
