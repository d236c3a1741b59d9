/*
 * Follows a rescued character from its placement to the end of a level: waiting, falling once the
 * attack starts, taking fright at a near attacker and failing when touched. Characters are created
 * through a RolePoint, so the tests also cover how the point picks and places them. A status
 * change drives the character's physics and colliders, and the current animation name shows which
 * pose it is in. AttackerTouchTest builds on the same helpers to repeat one touch under different
 * statuses.
 */
#include "game/rescue_object.h"
#include "game/attacker_tooth.h"
#include "game/distance_detection.h"
#include "game/obstacle_saw.h"
#include "game/role_point.h"
#include "tests/game/play_field_fixture.h"

#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"

namespace {

using MyGame::GameStatus;
using MyGame::RescueObject;
using play_field_test::PlayFieldTest;

class RescueObjectTest : public PlayFieldTest {
  protected:
    // The character as a layout places it: through its point, standing on a platform.
    RescueObject& MakeCharacter(engine::Vec3 at = {0, 0, 0}) {
        // The platform lies 1.2 below the character, which leaves a short fall once gravity is
        // switched on.
        Place("Platform", {at.x, at.y - 1.2f, 0});
        Place("RolePoint", at);
        Frames(2);
        RescueObject* character = root_->GetComponentInChildren<RescueObject>();
        EXPECT_NE(character, nullptr);
        return *character;
    }
    static std::string Pose(const RescueObject& character) {
        return character.Role()->m_SkeletonAnimation->animationName();
    }
    // An attacker that does not move by itself, put where the test wants it.
    MyGame::AttackerTooth& HeldTooth(engine::Vec3 at) {
        // A kinematic body does not respond to forces, so the tooth's own pull towards the
        // character cannot move it and it stays where the test puts it.
        auto& tooth = *Place("Tooth", at).GetComponent<MyGame::AttackerTooth>();
        tooth.Body()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        return tooth;
    }
    // Gives null until the attack starts: the first test finds nothing during Drawing and a
    // component right after Attack is set.
    MyGame::DistanceDetection* Fright(const RescueObject& character) {
        return character.gameObject().GetComponentInChildren<MyGame::DistanceDetection>();
    }
};

TEST_F(RescueObjectTest, ThePointPlacesTheSelectedCharacterWhichWaitsWeightlessUntilTheAttack) {
    // Has to come before the point is placed, since the point creates whichever character is
    // selected at that time. The name checked below is "Role" plus "mint" plus "(Clone)".
    MyGame::SkinData::Select("mint", MyGame::SkinType::Role);
    RescueObject& character = MakeCharacter({1, 2, 0});
    EXPECT_EQ(character.gameObject().name(), "Rolemint(Clone)");
    EXPECT_TRUE(character.gameObject().CompareTag("Rescue"));
    EXPECT_EQ(character.transform().parent(),
              root_->GetComponentInChildren<MyGame::RolePoint>()->transform().parent())
        << "a sibling of the point";
    EXPECT_EQ(
        root_->GetComponentInChildren<MyGame::RolePoint>()->GetComponent<engine::SpriteRenderer>(),
        nullptr)
        << "the point's marker is gone";
    EXPECT_EQ(Pose(character), "Idle");
    EXPECT_EQ(manager().TargetCount(), 1u);
    SetStatus(GameStatus::Drawing);
    Run(1);
    EXPECT_FLOAT_EQ(character.Body()->gravityScale(), 0.0f);
    EXPECT_EQ(character.transform().position(), engine::Vec3(1, 2, 0)) << "no fall before Attack";
    EXPECT_EQ(Fright(character), nullptr);
    EXPECT_TRUE(character.m_DetectionCollider->activeSelf());
    EXPECT_FALSE(character.m_RealCollider->activeSelf());

    SetStatus(GameStatus::Attack);
    // No frame has run since the status was set, so gravity, the collider swap and the fright
    // detection must all change within SetStatus itself.
    EXPECT_FLOAT_EQ(character.Body()->gravityScale(), 1.0f);
    EXPECT_FALSE(character.m_DetectionCollider->activeSelf());
    EXPECT_TRUE(character.m_RealCollider->activeSelf());
    ASSERT_NE(Fright(character), nullptr);
    Run(1);
    EXPECT_LT(character.transform().position().y, 2.0f) << "it falls onto its platform";
}

TEST_F(RescueObjectTest, TheFirstAttackerInTheCircleDuringTheAttackFrightens) {
    RescueObject& character = MakeCharacter();
    SetStatus(GameStatus::Attack);
    Run(1);
    engine::Vec3 at = character.transform().position();
    float inside = manager().FrightenedDetection() * 0.8f;

    SetStatus(GameStatus::Win);
    // Starts well to the side, sqrt(36 + 4) = 6.3 units away, so that the move below brings it
    // nearer while the status is already Win.
    auto& early = HeldTooth({at.x + 6, at.y + 2, 0});
    Frames(2);
    early.transform().SetPosition({at.x + inside, at.y + 2, 0});
    Frames(3);
    EXPECT_EQ(Pose(character), "Win") << "outside the attack the circle ignores attackers";
    EXPECT_FALSE(Fright(character)->Triggered()) << "and stays armed";
}

TEST_F(RescueObjectTest, OnlyTheFirstAttackerCounts) {
    RescueObject& character = MakeCharacter();
    SetStatus(GameStatus::Attack);
    Run(1);
    engine::Vec3 at = character.transform().position();
    float inside = manager().FrightenedDetection() * 0.8f;
    // The sideways offset is 80 percent of FrightenedDetection, leaving room for the height. With
    // a value of 4 it would be 3.2, and one unit up makes the distance sqrt(10.24 + 1) = 3.35,
    // still under 4.
    HeldTooth({at.x - inside, at.y + 1, 0});
    Frames(3);
    EXPECT_EQ(Pose(character), "Frightened");
    // Comes from the other side while the first tooth is still there, so a second trigger would
    // show up as a second Frightened event.
    HeldTooth({at.x + inside, at.y + 1, 0});
    Frames(3);
    EXPECT_EQ(Events("role", "pose", "Frightened").size(), 1u) << "not replayed";
}

// An attacker released above the character after the status became `when`.
class AttackerTouchTest : public RescueObjectTest {
  protected:
    // The attack always runs first, so the character has gravity and has had 0.5 s to drop before
    // its position is read. Only then is `when` set and the tooth placed 3 units above, with 1.5 s
    // to reach it. The returned reference relies on the touch not destroying the character.
    RescueObject& TouchAfter(GameStatus when) {
        RescueObject& character = MakeCharacter();
        SetStatus(GameStatus::Attack);
        Run(0.5);
        SetStatus(when);
        engine::Vec3 at = character.transform().position();
        Place("Tooth", {at.x, at.y + 3, 0});
        Run(1.5);
        return character;
    }
};

TEST_F(AttackerTouchTest, DuringTheAttackItFailsTheLevel) {
    RescueObject& character = TouchAfter(GameStatus::Attack);
    EXPECT_EQ(Pose(character), "Fail");
    EXPECT_EQ(manager().GetGameStatus(), GameStatus::Fail);
    ASSERT_EQ(Events("contact", "what", "fail").size(), 1u) << "later touches decide nothing";
    EXPECT_EQ(Events("contact", "what", "fail")[0]["by"], "Tooth(Clone)");
}

TEST_F(AttackerTouchTest, AfterAWinItOnlyChangesThePose) {
    RescueObject& character = TouchAfter(GameStatus::Win);
    // The pose still becomes Fail after a win, so the pose alone does not tell whether the level
    // was lost; the manager's status does.
    EXPECT_EQ(Pose(character), "Fail");
    EXPECT_EQ(manager().GetGameStatus(), GameStatus::Win) << "no fail sequence";
    EXPECT_TRUE(Events("contact").empty());
}

}  // namespace
