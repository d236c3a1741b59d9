#pragma once
// The skin shop's tab controller, on an object with an Image (the tab bar). It shows one store
// view per tab under m_ViewRoot, making each from its template the first time its tab is shown
// and keeping it for the run, and shows the tab bar sprite of the tab shown. It opens on tab 0
// and, afterwards, on the tab last shown. At most three tabs.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "screens/selectable_item.h"

#include <array>
#include <vector>

namespace MyGame {

class SelectCtrl : public engine::ScriptBehaviour {
  public:
    static constexpr std::size_t kMaxTabs = 3;

    engine::Ref<engine::GameObject> m_ViewRoot;
    std::vector<engine::Ref<SelectableItem>> m_SelectableItems;      // not used by the code
    std::vector<engine::Ref<engine::GameObject>> m_StoreViewPrefab;  // one template per tab
    std::vector<engine::AssetRef<engine::Sprite>> m_SelectSprites;   // one per tab

    // ShowStoreView, then the tab bar sprite of `index` (also when the tab did not change).
    void HandleSkinViewChanged(int index);
    // Nothing when `index` is already shown; else hides every view made so far, makes the view
    // of `index` on first use and shows it. engine::ArgumentOutOfRangeException naming "index"
    // for a tab without a template.
    void ShowStoreView(int index);

    int selected() const { return m_Selected; }
    engine::GameObject* StoreView(int index) const;

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Ref<engine::Image> m_Image;
    std::array<engine::Ref<engine::GameObject>, kMaxTabs> m_StoreViews;
    int m_Selected = -1;
};

}  // namespace MyGame
