#include "framework/ui/ui_base.h"

#include "engine/core/game_object.h"

#include "engine/core/camera.h"
#include "engine/core/trace.h"
#include "engine/render/sorting_layer.h"
#include "framework/ui/button_click_anim.h"
#include "framework/ui/ui_manager.h"
#include "tween/shortcuts.h"

#include <vector>

namespace GameFramework {
namespace {

constexpr float kScaleInSeconds = 0.25f;

void TraceScreen(const char* what, const UIBase& ui) {
    engine::Trace::Emit("screen", {{"what", what}, {"name", ui.gameObject().name()}});
}

}  // namespace

void UIBase::VisitFields(engine::FieldVisitor& visitor) {
    ScriptBehaviour::VisitFields(visitor);
    engine::Field(visitor, "m_CloseButton", m_CloseButton);
}

void UIBase::OnCreate() {
    m_CanvasGroup = GetComponent<engine::CanvasGroup>();
    m_Canvas = GetComponent<engine::Canvas>();
    m_Canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    m_Canvas->worldCamera = engine::Camera::main();
    m_Canvas->sortingLayerName = engine::SortingLayer::kUI;
    if (transform().childCount() == 0) {
        throw engine::InvalidOperationException("The screen '" + gameObject().name() +
                                                "' has no first child to use as its panel.");
    }
    m_Panel = transform().GetChild(0);
    if (m_CloseButton) {
        m_CloseButton->onClick.AddListener(*this, [this] { CloseSelf(); });
    }
}

void UIBase::OnClose() {
    StopScaleIn();
    m_CanvasGroup->alpha = 0.0f;
    m_CanvasGroup->blocksRaycasts = false;
    TraceScreen("close", *this);
}

void UIBase::Show() {
    TraceScreen("show", *this);
    OnEnter();
    ButtonsToRest();
    m_CanvasGroup->alpha = 1.0f;
    if (ShowAnimation() == UIShowAnimation::Scale) {
        // Input goes through until the panel has grown; a screen coming back from hidden
        // therefore lets presses through for the length of its scale-in.
        StopScaleIn();
        m_Panel->SetLocalScale(engine::Vec3::zero());
        m_ScaleIn = tween::Scale(*m_Panel, 1.0f, kScaleInSeconds)
                        .SetEase(tween::Ease::OutBack, tween::kDefaultOvershoot)
                        .SetLink(*this)
                        .OnComplete([this] { OnScaleInComplete(); });
    } else {
        m_CanvasGroup->blocksRaycasts = true;
    }
    if (MaskAlpha() > 0.0f) {
        UIManager::Instance().ActiveMask(MaskAlpha());
    }
}

void UIBase::Hide() {
    TraceScreen("hide", *this);
    StopScaleIn();
    m_CanvasGroup->alpha = 0.0f;
    m_CanvasGroup->blocksRaycasts = false;
    if (MaskAlpha() > 0.0f) {
        UIManager::Instance().InactiveMask();
    }
}

// A click that hid this screen left its button's release running unseen (or cut it off when the
// screen's object went inactive): the player sees every button at rest when the screen is back.
void UIBase::ButtonsToRest() {
    std::vector<ButtonClickAnim*> buttons;
    gameObject().GetComponentsInChildren(buttons, true);
    for (ButtonClickAnim* button : buttons) {
        button->ReturnToRest();
    }
}

void UIBase::CloseSelf() {
    UIManager::Instance().Close<UIBase>(*this);
}

void UIBase::OnScaleInComplete() {
    m_CanvasGroup->blocksRaycasts = true;
}

// A scale-in left running after the screen was hidden or closed would turn input blocking back
// on for an invisible screen, so it ends with the screen's shown state.
void UIBase::StopScaleIn() {
    m_ScaleIn.Kill();
    m_ScaleIn = {};
}

}  // namespace GameFramework
