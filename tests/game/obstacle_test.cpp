/*
 * Drops attackers, characters and plain bodies onto Block, Saw and River and checks what each
 * contact leads to. Block and Saw destroy what can take damage and leave smoke, while River fails
 * the level but destroys nothing. Results are read from three places: live object handles, the
 * recorded trace events, and the smoke effects among the scene's roots. Since events add up over a
 * test, a test that repeats cases has to clear them before it counts per case.
 */
#include "game/attacker_tooth.h"
#include "game/effect_lifetime.h"
#include "game/obstacle_saw.h"
#include "game/rescue_object.h"
#include "tests/game/play_field_fixture.h"

#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/particle_emitter.h"

namespace {

using MyGame::GameStatus;
using MyGame::RescueObject;
using play_field_test::PlayFieldTest;

class ObstacleTest : public PlayFieldTest {
  protected:
    // Smoke effects standing in the scene (they have no parent).
    int SmokeCount() const {
        // Both components must be on the root object itself; an effect parented under another
        // object would not be counted.
        int count = 0;
        for (engine::GameObject* root :
             engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
            if (root->GetComponent<MyGame::EffectLifetime>() &&
                root->GetComponent<engine::ParticleEmitter>()) {
                ++count;
            }
        }
        return count;
    }
    // Something falling onto the obstacle below it: an attacker pushed down, no target around.
    engine::GameObject& DropTooth(engine::Vec3 at) {
        engine::GameObject& go = Place("Tooth", at);
        go.GetComponent<MyGame::AttackerTooth>()->AddForce({0, -200}, 0);
        return go;
    }
    // The point creates the character, so frames have to pass before it can be looked up. The
    // lookup takes a RescueObject found under the test level, so a test should place just one
    // character.
    RescueObject& DropCharacter(engine::Vec3 at) {
        Place("RolePoint", at);
        Frames(2);
        return *root_->GetComponentInChildren<RescueObject>();
    }
};

TEST_F(ObstacleTest, DamagingObstaclesDestroyAttackersWithSmokeAndStayAsTheyAre) {
    struct Case {
        const char* obstacle;
        float rotationSpeed;  // saws only
    } cases[] = {{"Block", 0}, {"Saw", -180}, {"Saw", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.obstacle) + " " + std::to_string(c.rotationSpeed));
        // The counts of exactly one event below are per obstacle, so events from the previous case
        // must go first.
        events.clear();
        engine::GameObject& obstacle = Place(c.obstacle, {0, 0, 0});
        if (auto* saw = obstacle.GetComponent<MyGame::ObstacleSaw>()) {
            saw->m_RotationSpeed = c.rotationSpeed;
        }
        EXPECT_TRUE(obstacle.CompareTag("Obstacle"));
        // A Ref turns false once its object is destroyed, which a plain reference could not show.
        engine::Ref<engine::GameObject> tooth = &DropTooth({0, 2.5f, 0});
        Run(0.5);
        EXPECT_FALSE(tooth) << "destroyed";
        EXPECT_EQ(SmokeCount(), 1);
        EXPECT_EQ(Events("attacker", "what", "destroyed").size(), 1u);
        ASSERT_EQ(Events("contact", "what", "damage").size(), 1u);
        EXPECT_EQ(Events("contact", "what", "damage")[0]["by"], obstacle.name());
        EXPECT_EQ(obstacle.transform().position(), engine::Vec3(0, 0, 0));
        if (c.rotationSpeed == 0) {
            EXPECT_FLOAT_EQ(obstacle.transform().rotationZ(), 0.0f) << "stands still";
        } else {
            // After 0.5 s at -180 degrees per second the saw should stand at -90. The tolerance of
            // 3 degrees is what it turns in a sixtieth of a second.
            EXPECT_NEAR(obstacle.transform().localRotationZ(), c.rotationSpeed * 0.5f, 3.0f);
        }
        Run(1);
        EXPECT_EQ(SmokeCount(), 0) << "the smoke removes itself";
        // The next case places its obstacle at the same spot, so this one has to be gone by then.
        engine::Destroy(obstacle);
        Frames(1);
    }
}

TEST_F(ObstacleTest, WhatCannotTakeDamageIsLeftAlone) {
    // A plain falling body (as the drawn line is) on each obstacle, and an attacker on the river.
    for (const char* name : {"Block", "Saw", "River"}) {
        SCOPED_TRACE(name);
        engine::GameObject& obstacle = Place(name, {0, 0, 0});
        engine::GameObject& plank = engine::GameObject::Create("Plank");
        plank.transform().SetParent(&root_->transform(), false);
        plank.transform().SetPosition({0, 1.5f, 0});
        plank.AddComponent<engine::Rigidbody2D>();
        plank.AddComponent<engine::BoxCollider2D>().SetSize({2.0f, 0.25f});
        Run(1);
        EXPECT_TRUE(plank.IsLive());
        // The plank starts at y = 1.5, so being under 1.2 shows that it really fell towards the
        // obstacle and did not just hang there unharmed.
        EXPECT_LT(plank.transform().position().y, 1.2f) << "it landed";
        engine::Destroy(plank);
        engine::Destroy(obstacle);
        Frames(1);
    }
    Place("River", {0, 0, 0});
    engine::Ref<engine::GameObject> tooth = &DropTooth({0, 2, 0});
    Run(1);
    EXPECT_TRUE(tooth);
    // Events are not cleared in this test, so the check covers the three planks as well as the
    // tooth on the river.
    EXPECT_TRUE(Events("contact").empty());
    EXPECT_EQ(SmokeCount(), 0);
}

TEST_F(ObstacleTest, DamageTakesTheCharacterOffTheTargetsBeforeItGoes) {
    Place("Block", {0, -1.5f, 0});
    RescueObject& character = DropCharacter({0, 0, 0});
    engine::Ref<engine::GameObject> held = &character.gameObject();
    // A far attacker that chases it until it is gone.
    auto& tooth = *Place("Tooth", {4, 6, 0}).GetComponent<MyGame::AttackerTooth>();
    Frames(1);
    ASSERT_TRUE(manager().HasTarget());
    SetStatus(GameStatus::Attack);
    bool sawDamage = false;
    // Steps one frame at a time because the target list has to be checked in the very frame the
    // damage is reported. The loop ends when the character is gone, or after 90 frames if that
    // never happens.
    for (int i = 0; i < 90 && held; ++i) {
        Frames(1);
        if (!sawDamage && !Events("contact", "what", "damage").empty()) {
            sawDamage = true;
            EXPECT_EQ(manager().TargetCount(), 0u) << "off the list in the frame of the damage";
            EXPECT_FALSE(manager().HasTarget());
        }
    }
    // Without this, a run with no damage event would skip the target checks inside the loop
    // unnoticed.
    EXPECT_TRUE(sawDamage);
    EXPECT_FALSE(held) << "destroyed";
    EXPECT_EQ(manager().GetGameStatus(), GameStatus::Fail);
    EXPECT_EQ(SmokeCount(), 1);
    // The tooth was chasing until now. With the target list empty its rotation must stay exactly
    // as it is, even though its body may still be moving.
    float heading = tooth.transform().rotationZ();
    Run(0.5);
    EXPECT_FLOAT_EQ(tooth.transform().rotationZ(), heading) << "no target: no steering";
}

TEST_F(ObstacleTest, TheRiverFailsTheLevelAndTheCharacterStays) {
    engine::GameObject& river = Place("River", {0, -1.5f, 0});
    RescueObject& character = DropCharacter({0, 0, 0});
    engine::Ref<engine::GameObject> held = &character.gameObject();
    SetStatus(GameStatus::Attack);
    Run(1);
    EXPECT_EQ(manager().GetGameStatus(), GameStatus::Fail);
    // Must hold before the next line, because `character` is a plain reference that would dangle
    // if the object had been destroyed.
    ASSERT_TRUE(held) << "the river does not destroy";
    EXPECT_EQ(character.Role()->m_SkeletonAnimation->animationName(), "Fail");
    EXPECT_EQ(manager().TargetCount(), 1u);
    // The character has had a full second at the river, and still a single fail event is recorded.
    ASSERT_EQ(Events("contact", "what", "fail").size(), 1u);
    EXPECT_EQ(Events("contact", "what", "fail")[0]["by"], river.name());
    EXPECT_EQ(SmokeCount(), 0);
}

}  // namespace
