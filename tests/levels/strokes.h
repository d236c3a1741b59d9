#pragma once
// The strokes the proof plays besides each layout's own solution path: a tap, the shapes a person
// tries first around the character (domes, a box, a flat roof), small variations of the solution
// path as a hand would draw it, and random strokes of the whole length budget.
//
// `character` is the character point: the middle of its body, 0.6 above its feet. Every shape
// starts at its first free point, as a finger would, and is given a point every 0.16, one a frame.

#include "engine/core/math.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace levels {

using IsFreeTest = std::function<bool(engine::Vec2)>;
using Stroke = std::vector<engine::Vec2>;

// The first free point of a few spots high in the play field, away from the character.
Stroke TapStroke(engine::Vec2 character, const IsFreeTest& isFree);

// A half circle of `radius` over the character, centred 0.1 above its feet (where a finger
// starts clear of the ground), drawn from left to right.
Stroke Dome(engine::Vec2 character, float radius, const IsFreeTest& isFree);

// Two walls and a roof: up 1.1 to the left of the character from just above its feet, across
// 1.1 over its middle, and down the right.
Stroke Box(engine::Vec2 character, const IsFreeTest& isFree);

// A level line 3.2 wide, 1.1 over the character's middle: just clear of its head.
Stroke FlatRoof(engine::Vec2 character, const IsFreeTest& isFree);

// The path `points` as a hand draws it: each point moved by up to `wobble` (the first only where
// the moved point is free), then traced like the hint (a point every `spacing`), with `dropped`
// of the traced points in between left out. The same `seed` gives the same stroke.
Stroke Variation(const std::vector<engine::Vec2>& points, std::uint32_t seed, float wobble,
                 int dropped, float spacing, const IsFreeTest& isFree);

// A wandering stroke of about `budget` length from a random free point within `reach` of
// `around`, its heading turning smoothly; the same `seed` gives the same stroke.
Stroke RandomStroke(std::uint32_t seed, engine::Vec2 around, float reach, float budget,
                    const IsFreeTest& isFree);

// The points a finger passes through along `points`, a point at least every `spacing`.
Stroke Trace(const std::vector<engine::Vec2>& points, float spacing);

}  // namespace levels
