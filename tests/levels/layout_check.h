#pragma once
// The layout checker: what every level layout of the layout bundle must be before it ships.
//
// A layout is a template tree (as the layout bundle gives it). It holds one character point
// (`RolePoint`), one to five attacker nests (`AttackerNest`) and a child "Line" with at least two
// points; every collider, sprite and solution point lies inside the walls of a 9:16 screen, and
// neither a nest nor the character point sits inside (or within `spawnClearance` of) a solid
// collider of the layout, where attackers or the character would start stuck. Its root's
// `LevelLayout` names the idea the level turns on (where `requireIdea`), and the solution path
// fits the level's length budget (its own, or `lineBudget` when it sets none) with room to spare.

#include "engine/core/game_object.h"

#include <string>
#include <vector>

namespace levels {

// The inside of the walls at 9:16: the camera's 10.8 x 19.2 view.
struct PlayArea {
    float left = -5.4f;
    float right = 5.4f;
    float bottom = -9.6f;
    float top = 9.6f;
};

struct LayoutRules {
    PlayArea area;
    int minNests = 1;
    int maxNests = 5;
    float spawnClearance = 0.25f;  // about an attacker's radius
    bool requireIdea = true;
    float lineBudget = 0.0f;   // the game's budget; 0: the path's length is not checked
    float budgetSpare = 0.3f;  // a hand's line is a little longer than the path
};

// Problems with the asset names of a layout bundle: they must be exactly
// "Assets/LevelEditor/Layout/1.prefab" to ".../N.prefab", plain decimal, without a gap.
std::vector<std::string> CheckLayoutNames(const std::vector<std::string>& assetPaths);

// Problems of one layout, each a sentence naming the object at fault. Empty when it is sound.
std::vector<std::string> CheckLayout(const engine::GameObject& layout,
                                     const LayoutRules& rules = {});

}  // namespace levels
