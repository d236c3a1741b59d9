/*
 * Measures a label's one-line width and passes its drawing on to the draw context with the label's
 * own style.
 */
#include "engine/ui/text.h"

#include "engine/core/game_object.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {

Text::Text() {
    ComponentRegistry::EnsureRegistered<Text>();
}

float Text::PreferredWidth(float canvasScale) const {
    // The scale is a divisor below, so zero must not get through.
    if (text.empty() || canvasScale <= 0.0f) {
        return 0.0f;
    }
    std::shared_ptr<Font> face = font.shared();
    if (face == nullptr) {
        face = Font::Default();
    }
    if (face == nullptr) {
        return 0.0f;
    }
    // The font is measured in whole pixels, at least 1, and the result is scaled back: size 32 at
    // scale 1.5 measures at 48 pixels, and 120 pixels of text become 80 units.
    int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * canvasScale)));
    return static_cast<float>(face->TextWidth(pixelSize, text)) / canvasScale;
}

void Text::DrawGraphic(DrawContext& context, const Affine2D& m, const Rect& local,
                       float groupAlpha) {
    context.DrawText(font.get(), text, TextStyle{fontSize, alignment, wrap}, m, local,
                     FinalColor(groupAlpha));
}

void Text::VisitFields(FieldVisitor& visitor) {
    Graphic::VisitFields(visitor);
    Field(visitor, "text", text);
    Field(visitor, "font", font);
    Field(visitor, "fontSize", fontSize);
    Field(visitor, "alignment", alignment);
    Field(visitor, "wrap", wrap);
}

}  // namespace engine
