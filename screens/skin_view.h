#pragma once
// One list of the skin shop: a cell per configured skin of m_SkinType, in the configured order,
// placed under the view's own object before its first frame, and which cell is selected.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/skin_config.h"

namespace MyGame {

class SkinItem;

class SkinView : public engine::ScriptBehaviour {
  public:
    SkinType m_SkinType = SkinType::Background;
    engine::Ref<SkinItem> m_ItemPrefab;          // the cell template
    engine::Ref<engine::GameObject> m_ItemRoot;  // not used: cells go under the view itself

    // Makes `item` the selected cell (nothing when it already is); a background selection shows
    // the new background at once.
    void ChangeSelect(SkinItem& item);
    SkinItem* selected() const { return m_Selected.Get(); }

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void Start() override;

  private:
    engine::Ref<SkinItem> m_Selected;
};

}  // namespace MyGame
