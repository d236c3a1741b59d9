#pragma once
// Opens the six asset bundles at creation and finds assets by kind and name. It keeps no cache of
// its own: every lookup asks the bundle. T is the concrete manager (the game's ResourcesManager).

#include "engine/assets/asset_bundle.h"
#include "engine/core/application.h"
#include "framework/asset_type.h"
#include "framework/mono_singleton.h"

#include <memory>
#include <string>

namespace GameFramework {

template <class T>
class ResourcesManager : public MonoSingleton<T> {
  public:
    // The template of the screen `name`, and its TUI component (null when it has none).
    // engine::NullReferenceException when the bundle holds no such template.
    template <class TUI>
    TUI* LoadUI(const std::string& name) {
        engine::GameObject* prefab =
            this->template LoadAsset<engine::GameObject>(name, AssetType::UI);
        if (prefab == nullptr) {
            throw engine::NullReferenceException("No UI template named '" + name +
                                                 "' in the ui bundle.");
        }
        return prefab->GetComponent<TUI>();
    }

    // Where the bundle of `type` is read from: <streaming assets>/Android/<bundle>.
    static std::string BundleFile(AssetType type) {
        return engine::Application::streamingAssetsPath() + "/Android/" +
               std::string(GetAssetTypeInfo(type).bundle);
    }
    // Whether the bundle of `type` opened at creation.
    bool IsBundleOpen(AssetType type) const {
        return const_cast<ResourcesManager*>(this)->Slot(type) != nullptr;
    }
    // Whether the open bundle of `type` holds an entry for the asset `name`, of whatever kind.
    bool Holds(const std::string& name, AssetType type) const {
        return Bundle(type).Contains(AssetPath(type, name));
    }

    // The number of assets in the layout bundle, whatever their names.
    int LayoutCount() const {
        return static_cast<int>(Bundle(AssetType::Layout).GetAllAssetNames().size());
    }

  protected:
    void OnCreate() override {
        MonoSingleton<T>::OnCreate();
        if (!this->IsRegisteredInstance()) {
            return;
        }
        // Opened in this order, each from <streaming assets>/Android/<bundle>; a bundle that
        // cannot be opened leaves its slot empty (the reason is logged).
        for (AssetType type : {AssetType::Config, AssetType::Component, AssetType::Entity,
                               AssetType::Layout, AssetType::Sprite, AssetType::UI}) {
            Slot(type) = engine::AssetBundle::LoadFromFile(BundleFile(type));
        }
    }

    // The asset of kind `type` named `name` as TAsset (a sprite, a data asset or, for
    // engine::GameObject, a template), or null when the bundle holds none of that class.
    template <class TAsset>
    engine::LoadedAsset<TAsset> LoadAsset(const std::string& name, AssetType type) {
        std::string path = AssetPath(type, name);  // checks the range first
        return Bundle(type).template LoadAsset<TAsset>(path);
    }

  private:
    std::unique_ptr<engine::AssetBundle>& Slot(AssetType type) {
        switch (type) {
            case AssetType::Sprite:
                return m_SpriteBundle;
            case AssetType::Config:
                return m_ConfigBundle;
            case AssetType::UI:
                return m_UIBundle;
            case AssetType::Layout:
                return m_LayoutBundle;
            case AssetType::Component:
                return m_ComponentBundle;
            case AssetType::Entity:
                return m_EntityBundle;
        }
        throw engine::ArgumentOutOfRangeException("assetType",
                                                  std::to_string(static_cast<std::int32_t>(type)));
    }
    engine::AssetBundle& Bundle(AssetType type) const {
        const auto& bundle = const_cast<ResourcesManager*>(this)->Slot(type);
        if (!bundle) {
            throw engine::NullReferenceException(
                "The " + std::string(GetAssetTypeInfo(type).bundle) + " bundle is not open.");
        }
        return *bundle;
    }

    // The six bundles stay open for the whole run.
    std::unique_ptr<engine::AssetBundle> m_ConfigBundle;
    std::unique_ptr<engine::AssetBundle> m_ComponentBundle;
    std::unique_ptr<engine::AssetBundle> m_EntityBundle;
    std::unique_ptr<engine::AssetBundle> m_LayoutBundle;
    std::unique_ptr<engine::AssetBundle> m_SpriteBundle;
    std::unique_ptr<engine::AssetBundle> m_UIBundle;
};

}  // namespace GameFramework
