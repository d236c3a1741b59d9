// The layout checker on small layouts made in code, one fault each.
#include "tests/levels/layout_check.h"

#include "engine/core/engine.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "game/level_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Stand-ins with the names the checker looks for.
class RolePoint : public engine::ScriptBehaviour {};
class AttackerNest : public engine::ScriptBehaviour {};

// Builds small layout trees in code. Positions are local to the parent, so a child of a moved
// group lands at the sum of the two.
class LayoutCheckTest : public ::testing::Test {
  protected:
    engine::GameObject& Child(engine::GameObject& parent, const std::string& name,
                              engine::Vec2 at) {
        auto& child = engine::GameObject::CreateTemplate(name);
        child.transform().SetParent(&parent.transform(), false);
        child.transform().SetLocalPosition({at.x, at.y, 0});
        return child;
    }
    // The size is the full width and height around the centre: size 1 at x 5.2 covers 4.7 to 5.7.
    engine::GameObject& Block(engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                              engine::Vec2 size, float degrees = 0) {
        auto& block = Child(parent, name, at);
        block.transform().SetLocalRotationZ(degrees);
        block.AddComponent<engine::BoxCollider2D>().SetSize(size);
        return block;
    }
    // One nest over a character on a ledge, a two-point path and its idea: sound.
    engine::GameObject& Sound() {
        // The cases below depend on these numbers. The ledge covers x -2 to 2 and y -3 to -2, so
        // the character point is 1 above its top, and the path is 4 long.
        auto& root = engine::GameObject::CreateTemplate("7");
        root.AddComponent<MyGame::LevelLayout>().m_Idea = "a roof";
        Child(root, "Role", {0, -1}).AddComponent<RolePoint>();
        Child(root, "Nest", {0, 6}).AddComponent<AttackerNest>();
        Block(root, "Ledge", {0, -2.5f}, {4, 1});
        // Stays at the origin, so the local positions of its points are also their world
        // positions.
        auto& line = Child(root, "Line", {0, 0});
        Child(line, "P0", {-2, 0.5f});
        Child(line, "P1", {2, 0.5f});
        return root;
    }
    void Remove(engine::GameObject& object) { engine_.DestroyImmediate(object); }
    engine::Engine engine_;
};

TEST_F(LayoutCheckTest, EachFaultIsNamedAndASoundLayoutPasses) {
    // Takes a path such as "Line/P1" and uses the result unchecked, so the name must exist in the
    // layout Sound builds.
    auto child = [](engine::GameObject& root, const char* name) -> engine::GameObject& {
        return root.transform().Find(name)->gameObject();
    };
    auto own = [](engine::GameObject& root) -> MyGame::LevelLayout& {
        return *root.GetComponent<MyGame::LevelLayout>();
    };
    struct Case {
        const char* what;
        std::function<void(engine::GameObject&)> change;
        // Matched as a part of the message, so a case may give only its beginning.
        std::string problem;  // empty: no problem
    };
    const std::vector<Case> cases = {
        {"sound", [](engine::GameObject&) {}, ""},
        {"a block turned and still inside",
         [&](engine::GameObject& r) {
             // Turned by 45 degrees, the block reaches (1.5 + 0.5) * 0.707, about 1.41, from its
             // centre, so its right corner is at 4.41, short of the wall at 5.4.
             Block(r, "B", {3, 3}, {3, 1}, 45);
         },
         ""},
        {"no Line", [&](engine::GameObject& r) { Remove(child(r, "Line")); },
         "it has no child \"Line\" with the solution path"},
        {"a one-point Line", [&](engine::GameObject& r) { Remove(child(r, "Line/P1")); },
         "its \"Line\" has 1 points; the solution path needs at least two"},
        {"no nest", [&](engine::GameObject& r) { Remove(child(r, "Nest")); },
         "it has 0 nests (AttackerNest); it needs 1 to 5"},
        {"six nests",
         [&](engine::GameObject& r) {
             // Five more at x -4, -2, 0, 2 and 4 make six with the one from Sound, one above the
             // default maximum.
             for (int i = 0; i < 5; ++i)
                 Child(r, "N" + std::to_string(i), {-4.0f + 2.0f * static_cast<float>(i), 8})
                     .AddComponent<AttackerNest>();
         },
         "it has 6 nests (AttackerNest); it needs 1 to 5"},
        {"two characters",
         [&](engine::GameObject& r) {
             // Beside the ledge and well above it, so that only the count is at fault.
             Child(r, "R2", {3, 0}).AddComponent<RolePoint>();
         },
         "it has 2 character points (RolePoint); it needs exactly one"},
        {"no idea", [&](engine::GameObject& r) { own(r).m_Idea.clear(); },
         "it names no idea: its root needs a LevelLayout"},
        {"a path as long as its own budget",
         [&](engine::GameObject& r) { own(r).m_LineLengthMax = 4; },
         "its solution path is 4.00 long; the budget 4.00 needs 0.30 to spare"},
        {"a path that fits the level's own budget, which replaces the game's",
         [&](engine::GameObject& r) { own(r).m_LineLengthMax = 4.5f; }, ""},
        {"a block through the right wall",
         [&](engine::GameObject& r) {
             Block(r, "Wall", {5.2f, 0}, {1, 1});
         },
         "the collider of 'Wall' reaches outside the walls (x 4.70..5.70, y -0.50..0.50)"},
        {"a turned block whose corner crosses the floor",
         [&](engine::GameObject& r) {
             // A corner points down and reaches half the diagonal, about 1.41, below the centre:
             // -8.8 - 1.41 = -10.21, under the floor at -9.6.
             Block(r, "Tilt", {0, -8.8f}, {2, 2}, 45);
         },
         "the collider of 'Tilt' reaches outside the walls"},
        {"a saw above the top",
         [&](engine::GameObject& r) {
             // The top of the circle is at 9.4 + 0.5 = 9.9, above 9.6.
             Child(r, "Saw", {0, 9.4f}).AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);
         },
         "the collider of 'Saw' reaches outside the walls"},
        {"a solution point beyond the left wall",
         [&](engine::GameObject& r) {
             // The path grows to about 8.02 but stays under 9 - 0.3 = 8.7, so the length check
             // keeps quiet and the wall is the only fault.
             child(r, "Line/P0").transform().SetLocalPosition({-6, 0, 0});
         },
         "solution point 'Line/P0' at (-6.00, 0.00) lies outside the walls"},
        {"a nest inside a block",
         [&](engine::GameObject& r) {
             Block(r, "Lid", {0, 6}, {3, 1});
         },
         "nest 'Nest' at (0.00, 6.00) lies inside or against the collider of 'Lid'"},
        {"a nest touching a block's side",
         [&](engine::GameObject& r) {
             // The underside is at 6.6 - 0.5 = 6.1, so the nest is outside the block but only 0.1
             // away, less than the clearance of 0.25.
             Block(r, "Lid", {0, 6.6f}, {3, 1});
         },
         "nest 'Nest' at (0.00, 6.00) lies inside or against the collider of 'Lid'"},
        {"a nest inside a saw in a group",
         [&](engine::GameObject& r) {
             // The group's (1, 1) and the saw's (-1, 5) add up to (0, 6), where the nest is. The
             // case fails if local positions are compared, and it shows the group in the reported
             // path.
             auto& group = Child(r, "Group", {1, 1});
             Child(group, "Saw", {-1, 5}).AddComponent<engine::CircleCollider2D>().SetRadius(0.8f);
         },
         "nest 'Nest' at (0.00, 6.00) lies inside or against the collider of 'Group/Saw'"},
        {"the character point inside the ledge",
         [&](engine::GameObject& r) {
             child(r, "Role").transform().SetLocalPosition({1, -2.4f, 0});
         },
         "character point 'Role' at (1.00, -2.40) lies inside or against the collider of 'Ledge'"},
        {"a trigger over the nest and the nest's own collider do not count",
         [&](engine::GameObject& r) {
             // The two colliders are passed over in different places: the trigger is never stored
             // as a solid, while the nest's own circle is stored and then skipped by IsUnder.
             auto& zone = Block(r, "Zone", {0, 6}, {2, 2});
             zone.GetComponent<engine::BoxCollider2D>()->SetTrigger(true);
             child(r, "Nest").AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);
         },
         ""},
        {"an inactive block does not count",
         [&](engine::GameObject& r) {
             // The same block as the active "Lid" at (0, 6), which is reported; here only the
             // switched-off state differs.
             Block(r, "Off", {0, 6}, {3, 1}).SetActive(false);
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new layout for each case, so one change cannot leak into the next.
        auto& layout = Sound();
        c.change(layout);
        levels::LayoutRules rules;
        // The default of 0 would switch the length check off. At 9 the path of 4 passes, so the
        // case with its own budget of 4 fails only if that value replaces this one.
        rules.lineBudget = 9.0f;
        auto problems = levels::CheckLayout(layout, rules);
        if (c.problem.empty()) {
            EXPECT_THAT(problems, IsEmpty());
        } else {
            // Exactly one problem shows that the change sets off no other check. It has to be an
            // ASSERT, because the next line reads the first element, which an empty list lacks.
            ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
            EXPECT_THAT(problems[0], HasSubstr(c.problem));
        }
        Remove(layout);
    }
}

TEST(LayoutNames, RunFromOneWithoutGapsInPlainDecimal) {
    auto paths = [](std::initializer_list<const char*> names) {
        std::vector<std::string> out;
        for (const char* n : names)
            out.push_back(std::string("Assets/LevelEditor/Layout/") + n + ".prefab");
        return out;
    };
    // Out of order on purpose: the order of the paths does not matter.
    EXPECT_THAT(levels::CheckLayoutNames(paths({"2", "1", "3"})), IsEmpty());
    EXPECT_THAT(levels::CheckLayoutNames(paths({"1", "4", "2"})),
                ElementsAre("layout 3 is missing: the layouts run 1 to 4"));
    EXPECT_THAT(levels::CheckLayoutNames(paths({"2"})),
                ElementsAre("layout 1 is missing: the layouts run 1 to 2"));
    // The valid "1" keeps the set from being empty, so neither a gap nor a missing layout is added
    // to the five bad names.
    EXPECT_THAT(levels::CheckLayoutNames(paths({"1", "02", "x", "0", "-1", "1e1"})),
                ElementsAre("layout '02' is not named by a plain number from 1",
                            "layout 'x' is not named by a plain number from 1",
                            "layout '0' is not named by a plain number from 1",
                            "layout '-1' is not named by a plain number from 1",
                            "layout '1e1' is not named by a plain number from 1"));
    // The folder is right and only the ending is wrong, so the path is refused before a number is
    // read from it.
    EXPECT_THAT(levels::CheckLayoutNames(
                    {"Assets/LevelEditor/Layout/1.prefab", "Assets/LevelEditor/Layout/notes.txt"}),
                ElementsAre("'Assets/LevelEditor/Layout/notes.txt' is not a layout prefab"));
    EXPECT_THAT(levels::CheckLayoutNames({}), ElementsAre("there is no layout"));
}

}  // namespace
