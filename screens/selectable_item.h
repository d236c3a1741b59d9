#pragma once
// One tab button of the skin shop: a click asks the game manager to show tab m_Index, which
// every tab controller hears.

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_button.h"

namespace MyGame {

class SelectableItem : public GameFramework::UIButton {
  public:
    SelectableItem() = default;

    std::int32_t m_Index = 0;
    engine::Ref<engine::Image> m_ButtonImg;  // not used by the code
    engine::Ref<engine::Text> m_ButtonText;  // not used by the code

    void UpdateStatus(int) {}

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void OnClick() override;
};

}  // namespace MyGame
