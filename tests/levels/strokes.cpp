/*
 * Builds strokes as lists of world points: fixed shapes around the character, the traced or shaken
 * solution path, and random walks. The caller passes in the test for free points, and it decides
 * where a stroke may start, since the first point becomes the press. Seeded strokes use a
 * generator of their own, so building one leaves the engine's random numbers as Load set them.
 */
#include "tests/levels/strokes.h"

#include "game/line_scenario_commands.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace levels {
namespace {

// The part of the 9:16 view clear of the in-game buttons, with a little room at the walls.
constexpr float kLeft = -5.1f, kRight = 5.1f, kBottom = -6.2f, kTop = 6.2f;
constexpr float kStep = 0.2f;
constexpr float kShapeStep = 0.16f;
constexpr float kFeet = 0.6f;       // from the character point down to its feet
constexpr float kAboveFeet = 0.1f;  // where a finger starts, clear of the ground
constexpr float kOverHead = 1.1f;   // a roof just clear of the head
constexpr float kPi = std::numbers::pi_v<float>;

bool InField(engine::Vec2 p) {
    return p.x >= kLeft && p.x <= kRight && p.y >= kBottom && p.y <= kTop;
}

// From the first free point on.
Stroke FromFirstFree(Stroke stroke, const IsFreeTest& isFree) {
    auto first = std::find_if(stroke.begin(), stroke.end(), isFree);
    // With no free point the stroke shrinks to its first point and plays as a tap. The stroke must
    // not be empty.
    if (first == stroke.end())
        return {stroke.front()};
    // Only the start has to be free; later points inside colliders stay in.
    stroke.erase(stroke.begin(), first);
    return stroke;
}

}  // namespace

Stroke Trace(const std::vector<engine::Vec2>& points, float spacing) {
    std::vector<engine::Vec3> path;
    for (engine::Vec2 p : points)
        path.push_back({p.x, p.y, 0});
    Stroke out;
    for (engine::Vec3 p : MyGame::TracePath(path, spacing))
        out.push_back(p.xy());
    return out;
}

Stroke TapStroke(engine::Vec2 character, const IsFreeTest& isFree) {
    // The side away from the character: x = 2 gives -3.5, while x = 0 gives 3.5. The candidates
    // are tried in order, the high ones first.
    float away = character.x > 0 ? -3.5f : 3.5f;
    for (engine::Vec2 p :
         {engine::Vec2{away, 5.5f}, {0, 5.5f}, {-away, 5.5f}, {away, 3}, {away, 0}, {0, 0}})
        if (isFree(p))
            return {p};
    // With every candidate blocked, the first is used all the same.
    return {{away, 5.5f}};
}

Stroke Dome(engine::Vec2 character, float radius, const IsFreeTest& isFree) {
    engine::Vec2 centre{character.x, character.y - kFeet + kAboveFeet};
    // Rounded up, so points are at most kShapeStep apart along the arc: radius 1.2 gives 3.77 /
    // 0.16 = 23.6, so 24 steps and 25 points.
    int steps = std::max(2, static_cast<int>(std::ceil(kPi * radius / kShapeStep)));
    Stroke out;
    for (int i = 0; i <= steps; ++i) {
        // Runs from pi down to 0, so the dome is drawn from its left foot over the top to its
        // right foot.
        float a = kPi * (1.0f - static_cast<float>(i) / static_cast<float>(steps));
        out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return FromFirstFree(std::move(out), isFree);
}

Stroke Box(engine::Vec2 character, const IsFreeTest& isFree) {
    // Up the left side, across and down the right, with no floor: 2.2 wide and 1.6 high, a line of
    // 5.4.
    float bottom = character.y - kFeet + kAboveFeet, top = character.y + kOverHead;
    float left = character.x - 1.1f, right = character.x + 1.1f;
    return FromFirstFree(
        Trace({{left, bottom}, {left, top}, {right, top}, {right, bottom}}, kShapeStep), isFree);
}

Stroke FlatRoof(engine::Vec2 character, const IsFreeTest& isFree) {
    float y = character.y + kOverHead;
    return FromFirstFree(Trace({{character.x - 1.6f, y}, {character.x + 1.6f, y}}, kShapeStep),
                         isFree);
}

Stroke Variation(const std::vector<engine::Vec2>& points, std::uint32_t seed, float wobble,
                 int dropped, float spacing, const IsFreeTest& isFree) {
    std::mt19937 rng(seed * 747796405u + 2891336453u);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<engine::Vec2> moved;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The square root spreads the offsets evenly over the disc; without it they would crowd at
        // the centre. A draw of 0.25 with wobble 0.15 moves the point by 0.075.
        float a = 2 * kPi * unit(rng), r = wobble * std::sqrt(unit(rng));
        engine::Vec2 p{points[i].x + r * std::cos(a), points[i].y + r * std::sin(a)};
        // Only the start is checked: if the move puts it inside a collider, the original point is
        // kept.
        moved.push_back(i == 0 && !isFree(p) ? points[i] : p);
    }
    Stroke out = Trace(moved, spacing);
    // Points are dropped after tracing, so each leaves a small gap and not a lost corner. Both
    // ends stay: with 4 points the index is 1 or 2, and 3 points are never thinned.
    for (int k = 0; k < dropped && out.size() > 3; ++k) {
        std::uniform_int_distribution<std::size_t> inner(1, out.size() - 2);
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(inner(rng)));
    }
    return out;
}

Stroke RandomStroke(std::uint32_t seed, engine::Vec2 around, float reach, float budget,
                    const IsFreeTest& isFree) {
    std::mt19937 rng(seed * 2654435761u + 12345u);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::normal_distribution<float> bend(0.0f, 0.12f);
    engine::Vec2 p = around;
    // Clamping keeps the start inside the field. If no try finds a free point, the last one is
    // used.
    for (int tries = 0; tries < 200; ++tries) {
        float a = 2 * kPi * unit(rng), r = reach * std::sqrt(unit(rng));
        p = {std::clamp(around.x + r * std::cos(a), kLeft, kRight),
             std::clamp(around.y + r * std::sin(a), kBottom, kTop)};
        if (isFree(p))
            break;
    }
    float heading = 2.0f * kPi * unit(rng);
    float turn = 0.0f;
    Stroke out{p};
    // A little past the budget: the drawer ends the stroke itself when the budget is reached.
    for (float length = 0; length < budget + 1.0f; length += kStep) {
        // The bend adds up from step to step, which gives smooth curves; at most 0.3 radians per
        // step of 0.2 keeps the tightest radius near 0.67.
        turn = std::clamp(turn + bend(rng), -0.3f, 0.3f);
        heading += turn;
        engine::Vec2 next{p.x + kStep * std::cos(heading), p.y + kStep * std::sin(heading)};
        // A refused step adds no point but still counts towards `length`, so the loop ends even in
        // a corner and the stroke comes out 0.2 shorter for each refusal.
        if (!InField(next)) {
            heading += kPi / 2;  // turn away from the edge
            turn = -turn;
            continue;
        }
        p = next;
        out.push_back(p);
    }
    return out;
}

}  // namespace levels
