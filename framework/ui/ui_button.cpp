/*
 * Awake fetches the Button, Start subscribes to its clicks, and OnDestroy takes that subscription
 * back.
 */
#include "framework/ui/ui_button.h"

#include "engine/core/game_object.h"

#include "framework/sound_manager.h"

namespace GameFramework {

void UIButton::Awake() {
    m_Button = GetComponent<engine::Button>();
    OnCreated();
}

void UIButton::Start() {
    // The lambda calls the virtual OnClick, so a subclass's override runs without subscribing
    // itself.
    m_ClickListener = m_Button->onClick.AddListener(*this, [this] { OnClick(); });
    OnStart();
}

void UIButton::OnDestroy() {
    // An id of 0 means that Start never subscribed.
    if (engine::Button* button = m_Button.Get(); button != nullptr && m_ClickListener != 0) {
        button->onClick.RemoveListener(m_ClickListener);
    }
    m_ClickListener = 0;
}

void UIButton::OnClick() {
    SoundManager::Instance().PlayAudio("Button", 1.0f);
}

}  // namespace GameFramework
