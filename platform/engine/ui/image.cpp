/*
 * Draws a flat quad, a stretched sprite or a nine-sliced one, tinted with the colour that Graphic
 * combines from color, tint and group alpha.
 */
#include "engine/ui/image.h"

#include "engine/core/game_object.h"

namespace engine {

Image::Image() {
    ComponentRegistry::EnsureRegistered<Image>();
}

void Image::DrawGraphic(DrawContext& context, const Affine2D& m, const Rect& local,
                        float groupAlpha) {
    Color c = FinalColor(groupAlpha);
    // Skips drawing only; pointer hits do not pass through here.
    if (c.a <= 0.0f) {
        return;
    }
    if (!sprite) {
        context.FillQuad(DrawContext::Corners(m, local), c);
        return;
    }
    if (type == ImageType::Sliced) {
        float multiplier = pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f;
        // A larger multiplier gives thinner borders: at the default pixels per unit, multiplier 2
        // gives a scale of 0.5.
        float borderScale = Sprite::kDefaultPixelsPerUnit / (sprite->pixelsPerUnit() * multiplier);
        context.DrawSlicedSprite(*sprite, m, local, borderScale, c);
    } else {
        context.DrawSprite(*sprite, m, local, c);
    }
}

void Image::VisitFields(FieldVisitor& visitor) {
    Graphic::VisitFields(visitor);
    Field(visitor, "sprite", sprite);
    Field(visitor, "type", type);
    Field(visitor, "pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
}

}  // namespace engine
