#include "tests/levels/strokes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace levels {
namespace {

// The part of the 9:16 view clear of the in-game buttons, with a little room at the walls.
constexpr float kLeft = -5.1f, kRight = 5.1f, kBottom = -6.2f, kTop = 6.2f;
constexpr float kStep = 0.2f;

bool InField(engine::Vec2 p) {
    return p.x >= kLeft && p.x <= kRight && p.y >= kBottom && p.y <= kTop;
}

}  // namespace

std::vector<engine::Vec2> TapStroke(engine::Vec2 character, const IsFreeTest& isFree) {
    float away = character.x > 0 ? -3.5f : 3.5f;
    for (engine::Vec2 p :
         {engine::Vec2{away, 5.5f}, {0, 5.5f}, {-away, 5.5f}, {away, 3}, {away, 0}, {0, 0}})
        if (isFree(p))
            return {p};
    return {{away, 5.5f}};
}

std::vector<engine::Vec2> FlatLineAbove(engine::Vec2 character, float budget, float above,
                                        const IsFreeTest& isFree) {
    float y = character.y + above;
    float left = std::max(kLeft, character.x - budget / 2);
    float right = std::min(kRight, character.x + budget / 2);
    while (left < right && !isFree({left, y}))
        left += kStep;
    std::vector<engine::Vec2> out;
    for (float x = left; x <= right + 1e-4f; x += kStep)
        out.push_back({x, y});
    return out;
}

std::vector<engine::Vec2> RandomStroke(std::uint32_t seed, float budget, const IsFreeTest& isFree) {
    std::mt19937 rng(seed * 2654435761u + 12345u);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::normal_distribution<float> bend(0.0f, 0.12f);
    engine::Vec2 p{0, 0};
    for (int tries = 0; tries < 200; ++tries) {
        p = {kLeft + (kRight - kLeft) * unit(rng), kBottom + (kTop - kBottom) * unit(rng)};
        if (isFree(p))
            break;
    }
    float heading = 2.0f * std::numbers::pi_v<float> * unit(rng);
    float turn = 0.0f;
    std::vector<engine::Vec2> out{p};
    // A little past the budget: the drawer ends the stroke itself when the budget is reached.
    for (float length = 0; length < budget + 1.0f; length += kStep) {
        turn = std::clamp(turn + bend(rng), -0.3f, 0.3f);
        heading += turn;
        engine::Vec2 next{p.x + kStep * std::cos(heading), p.y + kStep * std::sin(heading)};
        if (!InField(next)) {
            heading += std::numbers::pi_v<float> / 2;  // turn away from the edge
            turn = -turn;
            continue;
        }
        p = next;
        out.push_back(p);
    }
    return out;
}

}  // namespace levels
