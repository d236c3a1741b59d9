#pragma once
// An interface image: a sprite stretched over its rectangle (simple) or nine-sliced by the
// sprite's borders (sliced). Without a sprite it is a plain rectangle of its colour.

#include "engine/assetref/asset_ref.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

#include <string_view>
#include <vector>

namespace engine {

enum class ImageType { Simple, Sliced };
template <>
struct EnumNames<ImageType> {
    static std::vector<std::string_view> Get() { return {"Simple", "Sliced"}; }
};

class Image : public Graphic {
  public:
    Image();

    AssetRef<Sprite> sprite;
    ImageType type = ImageType::Simple;
    // Sliced borders are drawn at (sprite pixels per unit / 100) / multiplier canvas units per
    // pixel; 1 keeps a 100-pixels-per-unit sprite's borders at their pixel size.
    float pixelsPerUnitMultiplier = 1.0f;

    void DrawGraphic(DrawContext& context, const Affine2D& localToScreen, const Rect& local,
                     float groupAlpha) override;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace engine
