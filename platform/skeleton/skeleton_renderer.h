#pragma once
// Draws the SkeletonAnimation on its own object: each attachment's sprite stretched over the
// attachment's size, centred on its world pose, back to front, tinted by `color`. It draws
// nothing while the animation has no skeleton asset (a skeleton set from bare data has no
// sprites). Attachments whose bone is scaled to nothing are skipped, so an animation can hide
// a part by keying its bone's scale to 0.

#include "engine/render/renderer.h"

namespace skeleton {

class SkeletonRenderer : public engine::Renderer {
  public:
    SkeletonRenderer();

    engine::Color color = engine::Color::white();

    bool GetDrawKey(engine::DrawKey& key) const override;
    void Draw(engine::DrawContext& context) override;
    void VisitFields(engine::FieldVisitor& visitor) override;
};

}  // namespace skeleton
