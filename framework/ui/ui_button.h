#pragma once
// Base of the game's buttons, shop cells and boosters: on every click of the Button on the same
// object it plays the click sound "Button", then the subclass acts (overrides of OnClick run the
// base first). Placed by itself on a button it only sounds. Clicks act from the start step on; a
// UIButton without a Button on its object never acts (its start step fails).

#include "engine/core/component.h"
#include "engine/ui/button.h"

namespace GameFramework {

class UIButton : public engine::ScriptBehaviour {
  public:
    UIButton() = default;

    engine::Button* SelfButton() const { return m_Button.Get(); }

  protected:
    // Plays "Button" at volume scale 1.
    virtual void OnClick();
    // Last step of the creation step.
    virtual void OnCreated() {}
    // Last step of the start step.
    virtual void OnStart() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Ref<engine::Button> m_Button;

  private:
    engine::ClickEvent::ListenerId m_ClickListener = 0;
};

}  // namespace GameFramework
