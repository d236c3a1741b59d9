#pragma once
// Draws a sprite at its object's transform: the sprite's pivot sits on the object's position and
// its pixels map to world units at the sprite's pixels per unit.

#include "engine/assetref/asset_ref.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

class SpriteRenderer : public Renderer {
  public:
    SpriteRenderer();

    AssetRef<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // The sprite's rectangle in the object's local units (empty without a sprite).
    Rect localBounds() const;

    bool GetDrawKey(DrawKey& key) const override;
    void Draw(DrawContext& context) override;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace engine
