/*
 * Checks how a Tooth entity moves on the play field: pushed and slowed while it has no target,
 * steering once a character is there, and knocked back when it hits a surface. The helpers supply
 * two angles to compare: Heading is the rotation the tooth has, Bearing the angle it should have
 * to face a point. Each test sets up its objects, lets frames or seconds pass, then reads the
 * body's velocity, drag and position. Tests of unsteered movement depend on no character being
 * placed yet.
 */
#include "game/attacker_tooth.h"
#include "game/rescue_object.h"
#include "tests/game/play_field_fixture.h"

#include <cmath>

namespace {

using MyGame::AttackerTooth;
using MyGame::GameStatus;
using play_field_test::PlayFieldTest;

class AttackerToothTest : public PlayFieldTest {
  protected:
    AttackerTooth& MakeTooth(engine::Vec3 at) {
        return *Place("Tooth", at).GetComponent<AttackerTooth>();
    }
    static float Heading(const AttackerTooth& tooth) { return tooth.transform().rotationZ(); }
    // Degrees counterclockwise from +x, the same measure as Heading. From {4, 5} to {0, 0} it is
    // atan2(-5, -4), about -128.7.
    static float Bearing(const AttackerTooth& tooth, engine::Vec3 to) {
        engine::Vec3 p = tooth.transform().position();
        return std::atan2(to.y - p.y, to.x - p.x) * engine::mathf::kRad2Deg;
    }
};

TEST_F(AttackerToothTest, WithoutATargetItIsOnlyPushedAndSlowedThenItSteers) {
    AttackerTooth& tooth = MakeTooth({0, 4, 0});
    EXPECT_TRUE(tooth.gameObject().CompareTag("Attacker"));
    // The vector has length 1 (0.36 + 0.64), so the normalized velocity can be compared with it
    // directly and SpawnPower alone sets the strength.
    engine::Vec2 push{0.6f, -0.8f};
    tooth.AddForce(push * manager().SpawnPower(), manager().SpawnDrag());
    Frames(3);
    engine::Vec2 v = tooth.Body()->velocity();
    float speed = v.Magnitude();
    // The drag is let go below 1.25, so the tooth must still be faster than that here, or the
    // slowing check that follows would have no drag to measure.
    ASSERT_GT(speed, 1.25f);
    EXPECT_NEAR(v.Normalized().x, push.x, 1e-3);
    EXPECT_NEAR(v.Normalized().y, push.y, 1e-3);
    Frames(3);
    EXPECT_LT(tooth.Body()->speed(), speed) << "its drag slows it";
    EXPECT_NEAR(tooth.Body()->velocity().Normalized().x, push.x, 1e-3) << "nothing steers it";
    EXPECT_FLOAT_EQ(Heading(tooth), 0.0f);
    Run(3);
    EXPECT_TRUE(tooth.DragReleased()) << "below 1.25 the drag is let go";
    EXPECT_FLOAT_EQ(tooth.Body()->drag(), 0.0f);

    engine::GameObject& character = Place("Rolesunny", {-3, -2, 0});
    Frames(2);
    ASSERT_EQ(manager().TargetCount(), 1u);
    EXPECT_NEAR(Heading(tooth), Bearing(tooth, character.transform().position()), 1.0)
        << "it faces its target as soon as there is one";
    float before =
        engine::Vec3::Distance(tooth.transform().position(), character.transform().position());
    Run(0.5);
    // Closing more than 0.5 units in 0.5 s needs an average approach of over 1 unit per second.
    EXPECT_LT(
        engine::Vec3::Distance(tooth.transform().position(), character.transform().position()),
        before - 0.5f);
    // The cap holds at each step's start; the step's pull may add one step's worth.
    EXPECT_LE(tooth.Body()->speed(),
              manager().AttackMoveSpeed() + manager().AttackMoveRate() * 0.02f + 1e-3);
}

TEST_F(AttackerToothTest, AttackersKeepChasingAfterTheLevelEnds) {
    Place("Platform", {0, -1, 0});
    engine::GameObject& character = Place("Rolesunny", {0, 0, 0});
    Frames(2);
    SetStatus(GameStatus::Attack);
    Frames(30);
    for (GameStatus end : {GameStatus::Win, GameStatus::Fail}) {
        SCOPED_TRACE(static_cast<int>(end));
        SetStatus(end);
        AttackerTooth& tooth = MakeTooth({4, 5, 0});
        engine::Vec3 target = character.transform().position();
        float before = engine::Vec3::Distance(tooth.transform().position(), target);
        Run(0.5);
        EXPECT_LT(engine::Vec3::Distance(tooth.transform().position(), target), before - 0.5f);
        EXPECT_NEAR(Heading(tooth), Bearing(tooth, target), 2.0);
        // Removed before the next status is tried, so each pass measures a new tooth chasing the
        // same character.
        engine::Destroy(tooth.gameObject());
        Frames(1);
    }
}

TEST_F(AttackerToothTest, ABumpPushesItBackFromItsHeadingAndAlongTheSurface) {
    // Facing +x (no target turns it), it is pushed down onto a platform: the bump's push goes
    // along the surface, away from where it faces, by m_TangentPower plus its speed.
    manager().m_TangentPower = 100.0f;
    Place("Platform", {0, 0, 0});
    AttackerTooth& tooth = MakeTooth({0, 1.5f, 0});
    tooth.AddForce({0, -250}, 0);
    float vx = 0;
    // A straight downward force leaves the x velocity at 0 until contact, so the first nonzero
    // value marks the bump. The loop stops there, before later contacts can change it, and gives
    // up after 30 frames.
    for (int i = 0; i < 30 && vx == 0; ++i) {
        Frames(1);
        vx = tooth.Body()->velocity().x;
    }
    // The bound is -0.9 * 100 * 0.02 = -1.8, which leaves a tenth of the push as tolerance.
    EXPECT_LT(vx, -0.9f * 100.0f * 0.02f) << "force x step / mass, to the back";
    EXPECT_GT(tooth.transform().position().y, 0.3f) << "it never goes through";
}

}  // namespace
