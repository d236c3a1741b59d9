#pragma once
// Base of everything the interface layer draws (images, texts). A graphic fills its object's
// RectTransform rectangle; with raycastTarget on it receives pointer hits, whether or not it is
// visible (a fully transparent image still catches presses).

#include "engine/core/affine2d.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/render/draw_context.h"

namespace engine {

class RectTransform;

class Graphic : public Behaviour {
  public:
    Color color = Color::white();
    bool raycastTarget = true;
    // A multiplier set by buttons for press and disabled feedback; not saved.
    Color tint = Color::white();

    RectTransform* rectTransform() const;
    // Draws into `local` (the rectangle) through `localToScreen`, with the groups' alpha.
    virtual void DrawGraphic(DrawContext& context, const Affine2D& localToScreen, const Rect& local,
                             float groupAlpha) = 0;

    void VisitFields(FieldVisitor& visitor) override;

  protected:
    Color FinalColor(float groupAlpha) const {
        Color c = color * tint;
        c.a *= groupAlpha;
        return c;
    }
};

}  // namespace engine
