#pragma once
// Base of every screen: a component at the root of one screen template of the ui bundle.
//
// A screen is shown and hidden through its own CanvasGroup: shown is alpha 1 and blocking input,
// hidden is alpha 0 and letting input through. The object stays active while hidden. UIManager
// alone calls Show, Hide and OnClose from outside the screen classes. Overrides of OnCreate,
// OnStart, OnClose and Show run the base step first.
//
// A template needs a Canvas and a CanvasGroup on its root and a first child (the panel that
// scales in); its canvas's sortingOrder decides where it draws against the dim mask.

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/ui_show_animation.h"
#include "tween/tween.h"

namespace GameFramework {

class UIBase : public engine::ScriptBehaviour {
  public:
    ~UIBase() override = default;

    // Alpha 0, input through. The mask is left to UIManager.
    virtual void OnClose();
    // OnEnter, every button of the screen at rest, alpha 1, then input blocking at once or at the
    // end of the scale-in, and the mask at MaskAlpha when that is above 0.
    virtual void Show();
    // Alpha 0, input through, and the mask out when this screen has one.
    virtual void Hide();

    void VisitFields(engine::FieldVisitor& visitor) override;

    // Optional: set in the template; its click closes the screen.
    engine::Ref<engine::Button> m_CloseButton;

  protected:
    UIBase() = default;

    // The mask alpha while this screen is shown; 0: no mask.
    virtual float MaskAlpha() const { return 0.0f; }
    virtual UIShowAnimation ShowAnimation() const { return UIShowAnimation::Not; }
    // Creation step: fetches the canvas, group and panel and wires the close button.
    virtual void OnCreate();
    // Start step: OnInit.
    virtual void OnStart() { OnInit(); }
    // Subclasses wire their buttons here.
    virtual void OnInit() {}
    // First step of Show.
    virtual void OnEnter() {}
    // UIManager::Close with this screen.
    virtual void CloseSelf();

    void Awake() final { OnCreate(); }
    void Start() final { OnStart(); }

    engine::Ref<engine::Canvas> m_Canvas;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::Transform> m_Panel;

  private:
    void OnScaleInComplete();
    void StopScaleIn();
    void ButtonsToRest();

    tween::Tween m_ScaleIn;
};

}  // namespace GameFramework
