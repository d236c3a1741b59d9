#pragma once
// Draws a sprite at its object's transform: the sprite's pivot sits on the object's position and
// its pixels map to world units at the sprite's pixels per unit. In the sliced mode the sprite is
// nine-sliced by its borders over `size` (world units): the borders keep their size, so one
// sprite serves a platform or a strip of any length.

#include "engine/assetref/asset_ref.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

#include <string_view>
#include <vector>

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };
template <>
struct EnumNames<SpriteDrawMode> {
    static std::vector<std::string_view> Get() { return {"Simple", "Sliced"}; }
};

class SpriteRenderer : public Renderer {
  public:
    SpriteRenderer();

    AssetRef<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1.0f, 1.0f};  // sliced mode only

    // The sprite's rectangle in the object's local units (empty without a sprite).
    Rect localBounds() const;

    bool GetDrawKey(DrawKey& key) const override;
    void Draw(DrawContext& context) override;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace engine
