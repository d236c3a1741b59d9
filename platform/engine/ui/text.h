#pragma once
// An interface text label drawn in its rectangle.

#include "engine/assetref/asset_ref.h"
#include "engine/render/font.h"
#include "engine/ui/graphic.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <>
struct EnumNames<TextAnchor> {
    static std::vector<std::string_view> Get() {
        return {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    }
};

class Text : public Graphic {
  public:
    Text();

    std::string text;
    AssetRef<Font> font;     // none: the default font
    float fontSize = 32.0f;  // line height in canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // break lines at the rectangle's width

    // The text's width on one line in canvas units, as drawn on a canvas of `canvasScale`
    // screen pixels per unit (the glyphs are rasterised at the on-screen size, so the width is
    // not quite proportional to the scale).
    float PreferredWidth(float canvasScale) const;

    void DrawGraphic(DrawContext& context, const Affine2D& localToScreen, const Rect& local,
                     float groupAlpha) override;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace engine
