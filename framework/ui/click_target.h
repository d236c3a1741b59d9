#pragma once
// Finding what a scenario `click` names and where on screen it lies.

#include "engine/core/game_object.h"
#include "engine/core/math.h"

#include <optional>
#include <string>

namespace GameFramework {

// The object TARGET names: "Class.m_Field" (a reference field of a live component of that
// class), "Class" (a live component of that class, the first visible one), or a path under
// UIManager's root. Null when nothing matches.
engine::GameObject* FindClickTarget(const std::string& target);

// The centre of the element's rectangle in screen pixels, when it is visible: active, under an
// active root canvas, with a rectangle of some size, and not faded out by its groups.
std::optional<engine::Vec2> VisibleScreenCentre(engine::GameObject& element);

}  // namespace GameFramework
