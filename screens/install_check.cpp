/*
 * Checks that the assets and the scene needed for play are present and usable, and reports the
 * first fault as a readable sentence. One InstallCheck object passes through a series of check
 * functions and keeps that first fault; later checks then do nothing or cannot replace it. Bundles
 * are tested for being open before assets are looked up in them. Most checks really load the asset
 * through the resources manager, while sprites and the layouts after the first are only looked
 * for.
 */
#include "screens/install_check.h"

#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "game/attacker_nest.h"
#include "game/attacker_tooth.h"
#include "game/distance_detection.h"
#include "game/game_manager.h"
#include "game/line_drawer.h"
#include "game/rescue_object.h"
#include "game/resources_manager.h"
#include "game/role_ctrl.h"
#include "game/skin_data.h"
#include "screens/ui_fail.h"
#include "screens/ui_game.h"
#include "screens/ui_main.h"
#include "screens/ui_pause.h"
#include "screens/ui_setting.h"
#include "screens/ui_skin.h"
#include "screens/ui_win.h"

#include <fmt/format.h>

#include <filesystem>
#include <functional>

namespace MyGame {
namespace {

using GameFramework::AssetType;

constexpr const char* kGameScene = "Game";

// Collects at most one fault. Once m_Fault is set it is never overwritten, so callers can run
// checks in a row without testing the result after each, and the order of the checks decides which
// problem is reported.
class InstallCheck {
  public:
    explicit InstallCheck(ResourcesManager& resources) : m_Resources(resources) {}

    const std::optional<std::string>& fault() const { return m_Fault; }

    // The bundle opened (its own reason is in the log when it did not).
    bool Opened(AssetType type) {
        if (!m_Fault && !m_Resources.IsBundleOpen(type)) {
            m_Fault = fmt::format("the {} bundle '{}' could not be opened", BundleName(type),
                                  ResourcesManager::BundleFile(type));
        }
        return !m_Fault;
    }

    // The asset `name` of kind `type` is in its bundle and `lookup` finds it as `kind` there.
    void Need(AssetType type, const std::string& name, const char* kind,
              const std::function<bool()>& lookup) {
        // Returning early also skips the lookup, so nothing more is loaded once a fault is known.
        if (m_Fault) {
            return;
        }
        // Kept apart from the lookup so the message can tell an asset that is absent from one that
        // is there but is not of the expected kind. The lookup runs only for an asset that is
        // held.
        const bool held = m_Resources.Holds(name, type);
        if (held && Found(lookup)) {
            return;
        }
        const std::string bundle = BundleName(type);
        const std::string file = ResourcesManager::BundleFile(type);
        const std::string path = GameFramework::AssetPath(type, name);
        m_Fault = held ? fmt::format("the {} bundle '{}': the asset '{}' ({}) is not {}", bundle,
                                     file, name, path, kind)
                       : fmt::format("the {} bundle '{}' has no asset '{}' ({}), {}", bundle, file,
                                     name, path, kind);
    }

    // For faults that do not fit the asset lookup, such as an empty layout bundle or a missing
    // scene. An earlier fault wins.
    void Fail(std::string fault) {
        if (!m_Fault) {
            m_Fault = std::move(fault);
        }
    }

  private:
    static std::string BundleName(AssetType type) {
        return std::string(GameFramework::GetAssetTypeInfo(type).bundle);
    }
    // A lookup that raises for a missing template finds nothing.
    static bool Found(const std::function<bool()>& lookup) {
        // Only the null reference exception counts as "not found"; any other exception passes
        // through to the caller of the whole check.
        try {
            return lookup();
        } catch (const engine::NullReferenceException&) {
            return false;
        }
    }

    ResourcesManager& m_Resources;
    std::optional<std::string> m_Fault;
};

// The type argument matters as much as the name: the template must load as that screen class to
// pass. The lambda may capture by reference because Need calls it before returning and does not
// store it.
template <class TUI>
void NeedScreen(InstallCheck& check, ResourcesManager& resources, const char* name) {
    check.Need(AssetType::UI, name, "a screen template",
               [&] { return resources.LoadUI<TUI>(name) != nullptr; });
}

void CheckScreens(InstallCheck& check, ResourcesManager& resources) {
    NeedScreen<UIMain>(check, resources, "UIMain");
    NeedScreen<UIGame>(check, resources, "UIGame");
    NeedScreen<UIWin>(check, resources, "UIWin");
    NeedScreen<UIFail>(check, resources, "UIFail");
    NeedScreen<UIPause>(check, resources, "UIPause");
    NeedScreen<UISetting>(check, resources, "UISetting");
    NeedScreen<UISkin>(check, resources, "UISkin");
}

void CheckLayouts(InstallCheck& check, ResourcesManager& resources) {
    // With a count below 1 the fault is recorded and the loop does not run. A gap in the numbering
    // shows up too: with a count of 3 and no layout "2", the loop stops there and names it.
    const int count = resources.LayoutCount();
    if (count < 1) {
        check.Fail(fmt::format("the layout bundle '{}' holds no layout",
                               ResourcesManager::BundleFile(AssetType::Layout)));
    }
    // Levels play the layouts named 1 to the count.
    for (int layout = 1; layout <= count && !check.fault(); ++layout) {
        const std::string name = std::to_string(layout);
        // Only layout 1 is really loaded. For the rest the lookup answers true at once, so they
        // need only be present in the bundle, which spares loading every level here.
        check.Need(AssetType::Layout, name, "a level layout",
                   [&] { return layout > 1 || resources.GetLayout(layout) != nullptr; });
    }
}

// Accepts a null object, so the result of a failed load can be passed in directly and simply
// counts as lacking the component.
template <class T>
bool HasComponent(engine::GameObject* go) {
    return go != nullptr && go->GetComponentInChildren<T>(true) != nullptr;
}

void CheckPlayAssets(InstallCheck& check, ResourcesManager& resources) {
    // Loads the named component object and lets `has` judge it, so each call below states just the
    // name, the wording for the message and the test.
    auto component = [&](const std::string& name, const char* kind, auto&& has) {
        check.Need(AssetType::Component, name, kind,
                   [&] { return has(resources.GetComponentObject(name)); });
    };
    component(GameManager::kLineDrawerAsset, "a component with a LineDrawer",
              [](engine::GameObject* go) { return HasComponent<LineDrawer>(go); });
    component(RescueObject::kDetectionAsset, "a component with a DistanceDetection",
              [](engine::GameObject* go) { return HasComponent<DistanceDetection>(go); });
    component(GameManager::kSmokeAsset, "a component template",
              [](engine::GameObject* go) { return go != nullptr; });
    check.Need(
        AssetType::Entity, AttackerNest::kAttackerEntity, "an entity with an AttackerTooth", [&] {
            return resources.GetEntity<AttackerTooth>(AttackerNest::kAttackerEntity) != nullptr;
        });
    check.Need(AssetType::Config, "skin_config", "a skin list (SkinConfig)",
               [&] { return resources.GetSkinConfig() != nullptr; });
}

// Asset names are built from the player's current selection, so only the chosen background and
// role are checked, not the other skins. A role needs three assets to agree on its id: with "2"
// selected, these are the sprite "skin/role_2", the component "Roles/2" and the entity "Role2".
void CheckSelectedSkins(InstallCheck& check, ResourcesManager& resources) {
    const std::string background = SkinData::GetSelected(SkinType::Background);
    const std::string role = SkinData::GetSelected(SkinType::Role);
    // Sprites are only looked for: decoding a background here would keep it for the run.
    for (const std::string& sprite :
         {"skin/bg_" + background, "skin/thumbnail/bg_" + background, "skin/role_" + role}) {
        check.Need(AssetType::Sprite, sprite, "a sprite", [] { return true; });
    }
    check.Need(AssetType::Component, "Roles/" + role, "a component with a RoleCtrl", [&] {
        return HasComponent<RoleCtrl>(resources.GetComponentObject("Roles/" + role));
    });
    check.Need(AssetType::Entity, "Role" + role, "an entity with a RescueObject",
               [&] { return resources.GetEntity<RescueObject>("Role" + role) != nullptr; });
}

}  // namespace

// Returns an empty optional when no fault was found, otherwise the text of the first one.
std::optional<std::string> FindInstallFault() {
    ResourcesManager& resources = ResourcesManager::Instance();
    InstallCheck check(resources);
    for (AssetType type : {AssetType::Config, AssetType::Component, AssetType::Entity,
                           AssetType::Layout, AssetType::Sprite, AssetType::UI}) {
        // A bundle that did not open ends the check here, since lookups in it would only report
        // missing assets and hide the real cause.
        if (!check.Opened(type)) {
            return check.fault();
        }
    }
    // Sprites and data first: the templates checked after them refer to sprites, and a missing
    // sprite is best named in its own bundle.
    CheckSelectedSkins(check, resources);
    CheckPlayAssets(check, resources);
    CheckScreens(check, resources);
    CheckLayouts(check, resources);
    // The scene is a file under the data path rather than a bundle asset, so it is checked
    // separately, and the message gives the full path where it is expected.
    if (!check.fault() && !engine::SceneManager::HasScene(kGameScene)) {
        check.Fail(fmt::format("the scene file '{}' is missing",
                               (std::filesystem::path(engine::Application::dataPath()) / "Scenes" /
                                (std::string(kGameScene) + ".scene"))
                                   .string()));
    }
    return check.fault();
}

}  // namespace MyGame
