#pragma once
// One cell of a skin list: the skin's thumbnail and name and, in its slot, one button or tag for
// its state: the price (bought with coins), the advertisement button (unlocked by a rewarded
// advertisement), the use button (owned) or the selected tag. Until it is owned, presses reach
// it only through the slot's button; once owned, through its whole background. Ownership and
// the selection are saved by SkinData.
//
// Its object takes the skin's name, so each cell can be found by path.

#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_button.h"
#include "game/skin_config.h"
#include "screens/skin_unlock_type.h"

#include <memory>
#include <string>
#include <vector>

namespace MyGame {

class SkinView;

class SkinItem : public GameFramework::UIButton {
  public:
    SkinItem() = default;

    // Set in the cell template.
    engine::Ref<engine::Image> m_Background;  // pressable only while the cell is owned
    engine::Ref<engine::Text> m_NameText;
    engine::Ref<engine::Image> m_Thumbnail;
    engine::Ref<engine::GameObject> m_ButtonPoint;   // the slot: exactly one button or tag
    engine::Ref<engine::GameObject> m_CoinButton;    // price; a Text among its children
    engine::Ref<engine::GameObject> m_RewardButton;  // watch an advertisement
    engine::Ref<engine::GameObject> m_UseButton;     // owned, not selected
    engine::Ref<engine::GameObject> m_SelectTag;     // selected
    std::vector<engine::AssetRef<engine::Sprite>> m_UnlockSprites;  // [0] normal, [1] selected
    // Set by Init.
    engine::Ref<SkinView> m_SkinView;
    std::string m_SkinName;
    SkinType m_SkinType = SkinType::Background;
    SkinUnlockType m_UnlockType = SkinUnlockType::Unlock;
    std::int32_t m_Price = 0;  // 0 free, -1 rewarded advertisement, else coins

    void Init(SkinView& view, const std::string& name, SkinType type,
              std::shared_ptr<engine::Sprite> thumbnail, std::int32_t price);
    // Saves the selection; the selected tag and sprite [1].
    void Select();
    // The use button and sprite [0].
    void Unselect();
    void HandleRewardAdResult(bool earned);
    // Owned for good (saved), the use button, "shop_skin" sent; not selected.
    void UnlockSkin();

    // What the slot holds now (for tests and diagnostics).
    engine::GameObject* SlotContent() const;

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void OnClick() override;

  private:
    // Removes the slot's first child and puts a copy of `slotTemplate` there.
    engine::GameObject& ReplaceSlot(const engine::Ref<engine::GameObject>& slotTemplate);
    void ShowSprite(std::size_t index);
    // The press feedback shows on the slot's button while the cell is not owned.
    void TargetSlotGraphic(engine::GameObject& content);
    std::string Placement() const;
};

}  // namespace MyGame
