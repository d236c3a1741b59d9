/*
 * Adds ten interface component types to the engine's component registry in one call; the function
 * keeps no state of its own.
 */
#include "framework/ui/ui_types.h"

#include "engine/core/component_registry.h"
#include "framework/ui/breathe.h"
#include "framework/ui/button_click_anim.h"
#include "framework/ui/light_rotation.h"
#include "framework/ui/paged_grid.h"
#include "framework/ui/popup.h"
#include "framework/ui/text_pill.h"
#include "framework/ui/ui_button.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_plain_screen.h"
#include "framework/ui/ui_renderer_sorting.h"

namespace GameFramework {

// The types are named as template arguments, so a new component needs both its include above and a
// line here. Repeated calls rely on EnsureRegistered, since this function has no flag to skip the
// work.
void RegisterUITypes() {
    engine::ComponentRegistry::EnsureRegistered<UIManager>();
    engine::ComponentRegistry::EnsureRegistered<Popup>();
    engine::ComponentRegistry::EnsureRegistered<UIButton>();
    engine::ComponentRegistry::EnsureRegistered<UIPlainScreen>();
    engine::ComponentRegistry::EnsureRegistered<ButtonClickAnim>();
    engine::ComponentRegistry::EnsureRegistered<Breathe>();
    engine::ComponentRegistry::EnsureRegistered<LightRotation>();
    engine::ComponentRegistry::EnsureRegistered<PagedGrid>();
    engine::ComponentRegistry::EnsureRegistered<UIRendererSorting>();
    engine::ComponentRegistry::EnsureRegistered<TextPill>();
}

}  // namespace GameFramework
