/*
 * Draws one sprite, plain or sliced, by combining the object's world transform with the context's
 * screen mapping. GetDrawKey filters out a missing sprite or zero alpha, and Draw relies on that
 * when it dereferences the sprite.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/draw_context.h"

namespace engine {

SpriteRenderer::SpriteRenderer() {
    ComponentRegistry::EnsureRegistered<SpriteRenderer>();
}

Rect SpriteRenderer::localBounds() const {
    if (!sprite) {
        return {};
    }
    Vec2 extent = drawMode == SpriteDrawMode::Sliced ? size : sprite->worldSize();
    Vec2 pivot = sprite->pivot();
    // Places the pivot at the local origin: pivot (0.5, 0.5) with extent (2, 1) gives a rectangle
    // from (-1, -0.5).
    return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y};
}

bool SpriteRenderer::GetDrawKey(DrawKey& key) const {
    return sprite && color.a > 0.0f && Renderer::GetDrawKey(key);
}

void SpriteRenderer::Draw(DrawContext& context) {
    Affine2D toScreen = Affine2D::World(transform()).Then(context.worldToScreen());
    if (drawMode == SpriteDrawMode::Sliced) {
        // The reciprocal is one sprite pixel in world units, 0.01 at 100 pixels per unit.
        context.DrawSlicedSprite(*sprite, toScreen, localBounds(), 1.0f / sprite->pixelsPerUnit(),
                                 color);
        return;
    }
    context.DrawSprite(*sprite, toScreen, localBounds(), color, flipX, flipY);
}

void SpriteRenderer::VisitFields(FieldVisitor& visitor) {
    Renderer::VisitFields(visitor);
    Field(visitor, "sprite", sprite);
    Field(visitor, "color", color);
    Field(visitor, "flipX", flipX);
    Field(visitor, "flipY", flipY);
    Field(visitor, "drawMode", drawMode);
    Field(visitor, "size", size);
}

}  // namespace engine
