/*
 * Draws a skeleton's attachments from poses computed elsewhere. GetDrawKey and Draw each look up
 * the SkeletonAnimation anew, so no pointer to it is kept between calls and `color` is the one
 * field added here. Draw repeats the asset check instead of relying on GetDrawKey having been
 * called first.
 */
#include "skeleton/skeleton_renderer.h"

#include "skeleton/skeleton_animation.h"

#include "engine/core/game_object.h"
#include "engine/render/draw_context.h"

#include <cmath>

namespace skeleton {

SkeletonRenderer::SkeletonRenderer() {
    engine::ComponentRegistry::EnsureRegistered<SkeletonRenderer>();
}

bool SkeletonRenderer::GetDrawKey(engine::DrawKey& key) const {
    const auto* animation = GetComponent<SkeletonAnimation>();
    return animation != nullptr && animation->skeletonAsset() != nullptr && color.a > 0.0f &&
           Renderer::GetDrawKey(key);
}

void SkeletonRenderer::Draw(engine::DrawContext& context) {
    const auto* animation = GetComponent<SkeletonAnimation>();
    const SkeletonAsset* asset = animation != nullptr ? animation->skeletonAsset() : nullptr;
    if (asset == nullptr) {
        return;
    }
    animation->ForEachAttachment([&](const AttachmentPose& pose) {
        const engine::Sprite* sprite = asset->SpriteOf(pose.drawOrder);
        // The determinant is the factor by which the pose scales area, so one axis at 0 is enough
        // to skip the attachment. A uniform scale of 0.00005 gives 2.5e-9, which is also below the
        // limit.
        const engine::Affine2D& m = pose.world;
        // A bone keyed to scale 0 hides its attachments (a pose's own face, for one).
        if (sprite == nullptr || std::fabs(m.a * m.d - m.b * m.c) < 1e-8f) {
            return;
        }
        // The rect is centred on the origin, so the pose turns and scales the sprite about its
        // middle: size 4 by 2 starts at (-2, -1).
        engine::Rect local{-0.5f * pose.size.x, -0.5f * pose.size.y, pose.size.x, pose.size.y};
        context.DrawSprite(*sprite, pose.world.Then(context.worldToScreen()), local, color);
    });
}

void SkeletonRenderer::VisitFields(engine::FieldVisitor& visitor) {
    Renderer::VisitFields(visitor);
    engine::Field(visitor, "color", color);
}

}  // namespace skeleton
