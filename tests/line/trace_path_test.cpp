// The path `draw-hint` traces: corners kept, steps never under the spacing.
#include "game/line_scenario_commands.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vec3;

// Checks TracePath over a table of paths for the number of points, the two ends and the gaps, then
// looks up an inner corner by its index.
TEST(TracePath, LegsAreCutIntoEqualStepsOfAtLeastTheSpacingAndKeepTheirCorners) {
    struct Case {
        const char* what;
        std::vector<Vec3> path;
        float spacing;
        std::size_t points;
    };
    // 0.99 / 0.25 is 3.96, so three longer steps of 0.33 and 4 points; two legs give 4 + 2 steps
    // and the start, 7.
    const Case cases[] = {
        {"a leg of whole steps", {{0, 0}, {1, 0}}, 0.25f, 5},
        {"a leg just short of another step", {{0, 0}, {0.99f, 0}}, 0.25f, 4},
        {"a leg shorter than the spacing", {{0, 0}, {0.1f, 0}}, 0.25f, 2},
        {"two legs", {{0, 0}, {1, 0}, {1, 0.5f}}, 0.25f, 7},
        {"one point", {{2, 3}}, 0.25f, 1},
        {"no spacing", {{0, 0}, {1, 0}}, 0.0f, 2},
    };
    for (const Case& c : cases) {
        std::vector<Vec3> out = MyGame::TracePath(c.path, c.spacing);
        ASSERT_EQ(out.size(), c.points) << c.what;
        EXPECT_EQ(out.front(), c.path.front()) << c.what;
        EXPECT_EQ(out.back(), c.path.back()) << c.what;
        // One leg has equal gaps to measure; the factor 0.9999 leaves room for float rounding.
        for (std::size_t i = 1; i < out.size() && c.path.size() == 2 && c.points > 2; ++i) {
            EXPECT_GE(Vec3::Distance(out[i - 1], out[i]), c.spacing * 0.9999f) << c.what;
        }
    }
    std::vector<Vec3> corner = MyGame::TracePath({{0, 0}, {1, 0}, {1, 0.5f}}, 0.25f);
    EXPECT_EQ(corner[4], Vec3(1, 0, 0)) << "the corner is a point of the stroke";
}

}  // namespace
