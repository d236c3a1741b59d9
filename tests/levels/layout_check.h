#pragma once
// The layout checker: what every level layout of the layout bundle must be before it ships.
//
// A layout is a template tree (as the layout bundle gives it). It holds one character point
// (`RolePoint`), one to five attacker nests (`AttackerNest`) and a child "Line" with at least two
// points; every collider, sprite and solution point lies inside the walls of a 9:16 screen, and
// neither a nest nor the character point sits inside (or within `spawnClearance` of) a solid
// collider of the layout, where attackers or the character would start stuck.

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
};

// Problems with the asset names of a layout bundle: they must be exactly
// "Assets/LevelEditor/Layout/1.prefab" to ".../N.prefab", plain decimal, without a gap.
std::vector<std::string> CheckLayoutNames(const std::vector<std::string>& assetPaths);

// Problems of one layout, each a sentence naming the object at fault. Empty when it is sound.
std::vector<std::string> CheckLayout(const engine::GameObject& layout,
                                     const LayoutRules& rules = {});

}  // namespace levels
