/*
 * Each message resets the panel to its hidden pose, then hands alpha and position to one tween
 * sequence, whose completion switches the object off. PopUp relies on Awake having fetched the
 * CanvasGroup, so activation comes before the first write to alpha.
 */
#include "framework/ui/popup.h"

#include "engine/core/game_object.h"
#include "engine/core/trace.h"
#include "tween/shortcuts.h"

namespace GameFramework {
namespace {

constexpr engine::Vec3 kHiddenOffset{0.0f, -50.0f, 0.0f};
constexpr float kFadeSeconds = 0.3f;
constexpr float kLeaveAt = 1.8f;

}  // namespace

void Popup::VisitFields(engine::FieldVisitor& visitor) {
    ScriptBehaviour::VisitFields(visitor);
    engine::Field(visitor, "m_Root", m_Root);
    engine::Field(visitor, "m_Content", m_Content);
}

void Popup::Awake() {
    m_CanvasGroup = GetComponent<engine::CanvasGroup>();
}

void Popup::PopUp(const std::string& text) {
    engine::Trace::Emit("toast", {{"text", text}});
    gameObject().SetActive(true);  // a never-active toast runs its Awake here
    m_Content->text = text;
    m_Root->SetLocalPosition(kHiddenOffset);
    m_CanvasGroup->alpha = 0.0f;
    // Without this, the previous sequence would keep writing the same alpha and position, and its
    // completion would deactivate the toast early: with a second message 1 s after the first, 1.1
    // s into the new one.
    m_Sequence.Kill();

    // The tween callbacks hold this reference and test it on each use, so a group that is gone
    // reads as 0 and is not written.
    engine::Ref<engine::CanvasGroup> group = m_CanvasGroup;
    auto fade = [this, group](float to) {
        return tween::To<float>([group] { return group ? group->alpha : 0.0f; },
                                [group](float a) {
                                    if (engine::CanvasGroup* g = group.Get()) {
                                        g->alpha = a;
                                    }
                                },
                                to, kFadeSeconds)
            .SetLink(*this);
    };
    m_Sequence = tween::NewSequence()
                     .Insert(0.0f, fade(1.0f))
                     .Insert(0.0f, tween::MoveLocal(*m_Root, engine::Vec3::zero(), kFadeSeconds))
                     .Insert(kLeaveAt, fade(0.0f))
                     .Insert(kLeaveAt, tween::MoveLocal(*m_Root, kHiddenOffset, kFadeSeconds))
                     .OnComplete([this] { OnPopupComplete(); });
}

void Popup::OnPopupComplete() {
    gameObject().SetActive(false);
}

}  // namespace GameFramework
