#include "engine/ui/text.h"

#include "engine/core/game_object.h"

namespace engine {

Text::Text() {
    ComponentRegistry::EnsureRegistered<Text>();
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
