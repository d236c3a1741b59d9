#pragma once
// A screen with no code of its own: its mask alpha and its entrance are fields of its template.
// For screens that only show content and close, and for the test screens of test bundles.

#include "framework/ui/ui_base.h"

namespace GameFramework {

class UIPlainScreen : public UIBase {
  public:
    UIPlainScreen() = default;

    float m_MaskAlpha = 0.0f;
    UIShowAnimation m_ShowAnimation = UIShowAnimation::Not;

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    float MaskAlpha() const override { return m_MaskAlpha; }
    UIShowAnimation ShowAnimation() const override { return m_ShowAnimation; }
};

}  // namespace GameFramework
