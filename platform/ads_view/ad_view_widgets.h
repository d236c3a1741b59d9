#pragma once
// Small builders for the test ads' interface trees: an overlay canvas, laid-out elements, flat
// images, labels and buttons. Sizes and positions are in canvas units.

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <string>

namespace ads::view {

// A root screen-overlay canvas at `sortingOrder` on the 1080x1920 reference layout.
// `matchWidthOrHeight` as engine::Canvas (0 keeps the reference width on every screen).
engine::GameObject& MakeOverlayCanvas(const std::string& name, int sortingOrder,
                                      float matchWidthOrHeight);

// Where an element sits in its parent: anchor (and pivot) as fractions of the parent's
// rectangle, an offset from that point and a size.
struct Placement {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 offset{};
    engine::Vec2 size{100.0f, 100.0f};
};

engine::RectTransform& MakeElement(const std::string& name, engine::Transform& parent,
                                   const Placement& placement);
// Over the whole parent.
engine::RectTransform& MakeStretched(const std::string& name, engine::Transform& parent);

engine::Image& AddPlainImage(engine::RectTransform& element, engine::Color color);
// A label that lets presses through to what holds it.
engine::Text& AddLabel(engine::RectTransform& element, const std::string& text, float fontSize,
                       engine::Color color);
// A button on the element's image; the listener runs only while the button lives.
engine::Button& AddButton(engine::Image& image, std::function<void()> onClick);

}  // namespace ads::view
