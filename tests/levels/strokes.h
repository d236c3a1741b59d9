#pragma once
// The strokes the proof plays besides each layout's own solution path: a tap, one straight
// horizontal line just above the character, and random strokes of the whole length budget.

#include "engine/core/math.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace levels {

using IsFreeTest = std::function<bool(engine::Vec2)>;

// The first free point of a few spots high in the play field, away from the character.
std::vector<engine::Vec2> TapStroke(engine::Vec2 character, const IsFreeTest& isFree);

// A horizontal line `budget` long (cut at the walls) centred over the character, `above` units
// over its point; it starts at the first free point from its left end.
std::vector<engine::Vec2> FlatLineAbove(engine::Vec2 character, float budget, float above,
                                        const IsFreeTest& isFree);

// A wandering stroke of about `budget` length from a random free point, its heading turning
// smoothly; the same `seed` gives the same stroke.
std::vector<engine::Vec2> RandomStroke(std::uint32_t seed, float budget, const IsFreeTest& isFree);

}  // namespace levels
