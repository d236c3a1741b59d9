// Contact and trigger delivery: who receives, how often, with what, and what survives callbacks
// that destroy or switch off the parties.

#include "physics_fixture.h"

namespace physics_test {
namespace {

class ContactsTest : public PhysicsTest {
  protected:
    // A dynamic "Ball" whose circle sits on a child "Hitbox", dropped from a little above the
    // floor. Both objects record.
    void DropBall(float height = 0.6f) {
        ball = &Make("Ball", {0, height});
        ball->AddComponent<Rigidbody2D>();
        ballRecorder = &ball->AddComponent<ContactRecorder>();
        hitbox = &Make("Hitbox", {}, &ball->transform());
        Circle(*hitbox, 0.5f);
        hitboxRecorder = &hitbox->AddComponent<ContactRecorder>();
    }

    GameObject* ball = nullptr;
    GameObject* hitbox = nullptr;
    ContactRecorder* ballRecorder = nullptr;
    ContactRecorder* hitboxRecorder = nullptr;
};

TEST_F(ContactsTest, EnterReachesBodyObjectAndColliderObjectOnceWithNormals) {
    GameObject& floor = Floor();
    auto& floorRecorder = floor.AddComponent<ContactRecorder>();
    DropBall();
    Step(40);  // falls, lands, rests

    ASSERT_EQ(ballRecorder->hits.size(), 1u);
    ASSERT_EQ(hitboxRecorder->hits.size(), 1u);
    ASSERT_EQ(floorRecorder.hits.size(), 1u);
    for (auto* hit : {&ballRecorder->hits[0], &hitboxRecorder->hits[0]}) {
        EXPECT_EQ(hit->other, "Floor");
        EXPECT_EQ(hit->ownPart, "Hitbox");
        EXPECT_FALSE(hit->trigger);
        ASSERT_GE(hit->points.size(), 1u);
        EXPECT_NEAR(hit->points[0].normal.x, 0.0f, 1e-4f);
        EXPECT_NEAR(hit->points[0].normal.y, 1.0f, 1e-4f);  // from the floor towards the ball
        EXPECT_NEAR(hit->points[0].point.y, 0.0f, 0.05f);
    }
    // The floor learns of the body's object as the other party, and of the child's collider.
    EXPECT_EQ(floorRecorder.hits[0].other, "Ball");
    EXPECT_EQ(floorRecorder.hits[0].otherPart, "Hitbox");
    EXPECT_NEAR(floorRecorder.hits[0].points[0].normal.y, -1.0f, 1e-4f);
}

TEST_F(ContactsTest, CompoundShapeTouchingThroughManyPiecesEntersOnce) {
    Floor();
    GameObject& plank = Make("Plank", {0, 0.3f});
    plank.AddComponent<Rigidbody2D>();
    auto& recorder = plank.AddComponent<ContactRecorder>();
    auto& poly = plank.AddComponent<PolygonCollider2D>();
    poly.SetPathCount(10);
    for (std::size_t i = 0; i < 10; ++i) {
        float x = -2.5f + 0.5f * static_cast<float>(i);
        std::vector<Vec2> quad{{x, -0.1f}, {x + 0.5f, -0.1f}, {x + 0.5f, 0.1f}, {x, 0.1f}};
        poly.SetPath(i, quad);
    }
    Step(50);
    EXPECT_EQ(recorder.hits.size(), 1u);
    EXPECT_LT(plank.transform().position().y, 0.2f);  // it did land
}

TEST_F(ContactsTest, TriggerReportsOverlapAndLetsBodiesThrough) {
    Floor();
    GameObject& zone = Make("Zone", {0, 2});
    Circle(zone, 1.0f).SetTrigger(true);
    auto& zoneRecorder = zone.AddComponent<ContactRecorder>();
    DropBall(5.0f);
    Step(100);

    ASSERT_EQ(zoneRecorder.hits.size(), 1u);
    EXPECT_TRUE(zoneRecorder.hits[0].trigger);
    EXPECT_EQ(zoneRecorder.hits[0].other, "Ball");
    // The ball saw the trigger as a trigger and the floor as a collision.
    ASSERT_EQ(ballRecorder->hits.size(), 2u);
    EXPECT_TRUE(ballRecorder->hits[0].trigger);
    EXPECT_EQ(ballRecorder->hits[0].otherPart, "Zone");
    EXPECT_FALSE(ballRecorder->hits[1].trigger);
    EXPECT_EQ(ballRecorder->hits[1].other, "Floor");
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);  // passed through the zone
}

TEST_F(ContactsTest, UnsimulatedBodyMakesNoContactAndStaysPut) {
    GameObject& floor = Floor();
    auto& floorRecorder = floor.AddComponent<ContactRecorder>();
    DropBall(0.4f);  // already overlapping the floor
    auto* body = ball->GetComponent<Rigidbody2D>();
    body->SetSimulated(false);
    Step(20);
    EXPECT_TRUE(ballRecorder->hits.empty());
    EXPECT_TRUE(floorRecorder.hits.empty());
    EXPECT_FLOAT_EQ(ball->transform().position().y, 0.4f);

    body->SetSimulated(true);
    Step(20);
    EXPECT_EQ(ballRecorder->hits.size(), 1u);
    EXPECT_EQ(floorRecorder.hits.size(), 1u);
}

TEST_F(ContactsTest, OnlyTheActiveChildColliderTouches) {
    // The character's swap: a small collider while waiting, a big one from the attack on.
    Floor();
    GameObject& hero = Make("Hero", {0, 1.2f});
    hero.AddComponent<Rigidbody2D>().SetGravityScale(0);
    auto& heroRecorder = hero.AddComponent<ContactRecorder>();
    GameObject& small = Make("Small", {}, &hero.transform());
    Circle(small, 0.2f);
    GameObject& big = Make("Big", {}, &hero.transform());
    Circle(big, 1.5f);
    big.SetActive(false);
    Step(5);
    EXPECT_TRUE(heroRecorder.hits.empty());
    EXPECT_NE(Physics2D::OverlapPoint({0, 1.1f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.8f, 1.2f}), nullptr);

    small.SetActive(false);
    big.SetActive(true);
    Step(1);
    ASSERT_EQ(heroRecorder.hits.size(), 1u);
    EXPECT_EQ(heroRecorder.hits[0].ownPart, "Big");
    EXPECT_EQ(Physics2D::OverlapPoint({0.8f, 1.2f})->gameObject().name(), "Big");

    // Switching the component off works like switching its object off.
    big.GetComponent<CircleCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.8f, 1.2f}), nullptr);
    EXPECT_EQ(world().PieceCount(*big.GetComponent<CircleCollider2D>()), 0u);
}

TEST_F(ContactsTest, LayersSetToIgnoreEachOtherDoNotTouch) {
    GameObject& floor = Floor();
    floor.SetLayer(8);
    DropBall();
    ball->SetLayer(9);
    hitbox->SetLayer(9);
    Physics2D::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    Step(40);
    EXPECT_TRUE(ballRecorder->hits.empty());
    EXPECT_LT(ball->transform().position().y, -1.0f);  // fell through
    EXPECT_THROW(Physics2D::IgnoreLayerCollision(32, 0), ArgumentOutOfRangeException);
}

struct MidDispatchCase {
    const char* name;
    std::function<void(Engine&, GameObject& other)> act;
};

class MidDispatchTest : public ContactsTest,
                        public ::testing::WithParamInterface<MidDispatchCase> {};

TEST_P(MidDispatchTest, CallbackThatRemovesTheOtherPartyDoesNotBreakDispatch) {
    GameObject& floor = Floor();
    auto& floorRecorder = floor.AddComponent<ContactRecorder>();
    DropBall();
    // A second ball that lands in the same step, so one dispatch carries two floor contacts.
    GameObject& twin = Make("Twin", {3, 0.6f});
    twin.AddComponent<Rigidbody2D>();
    Circle(twin, 0.5f);
    twin.AddComponent<ContactRecorder>();

    floorRecorder.onCollision = [&](Collision2D& c) {
        ASSERT_NE(c.gameObject(), nullptr);
        GetParam().act(engine, *c.gameObject());
    };
    Step(40);
    engine.Frame(0.02);  // deferred destroys are flushed

    EXPECT_EQ(floorRecorder.hits.size(), 2u);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.3f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0.3f}), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Removals, MidDispatchTest,
    ::testing::Values(
        MidDispatchCase{"DestroyImmediate",
                        [](Engine& e, GameObject& other) { e.DestroyImmediate(other); }},
        MidDispatchCase{"Destroy", [](Engine&, GameObject& other) { Destroy(other); }},
        MidDispatchCase{"Deactivate", [](Engine&, GameObject& other) { other.SetActive(false); }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ContactsTest, ReceiverDestroyingItselfStopsOnlyItsOwnCallbacks) {
    GameObject& floor = Floor();
    auto& floorRecorder = floor.AddComponent<ContactRecorder>();
    DropBall();
    ballRecorder->onCollision = [&](Collision2D&) { engine.DestroyImmediate(*ball); };
    Step(40);
    // The floor hears of it only if its side of the contact came first.
    EXPECT_LE(floorRecorder.hits.size(), 1u);
    EXPECT_EQ(engine.objectCount(), 1u);  // only the floor is left
}

}  // namespace
}  // namespace physics_test
