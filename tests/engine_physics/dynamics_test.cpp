// Forces, drag, gravity and the two-way sync between transforms and bodies, checked against
// numbers worked out by hand for Box2D's semi-implicit Euler step (dt = 0.02):
//   v' = (v + dt * (g * gravityScale + F / m)) / (1 + dt * drag) ;  x' = x + dt * v'

#include "physics_fixture.h"

namespace physics_test {
namespace {

class DynamicsTest : public PhysicsTest {
  protected:
    // Gravity is switched off here, so velocity changes only through what a test adds; tests that
    // want a fall set the scale again. The mass set here is the divisor in the expected values,
    // whatever the size of the circle.
    Rigidbody2D& FloatingBody(float mass, float drag) {
        GameObject& go = Make("Body", {0, 0});
        auto& body = go.AddComponent<Rigidbody2D>();
        Circle(go, 0.5f);
        body.SetMass(mass);
        body.SetDrag(drag);
        body.SetGravityScale(0);
        return body;
    }
};

TEST_F(DynamicsTest, ForceActsForOneStepAndDragDecaysVelocity) {
    Rigidbody2D& body = FloatingBody(2.0f, 0.5f);
    body.AddForce({10, 0});
    Step();
    // 0.02 * 10 / 2 = 0.1, divided by 1.01 for drag, gives v1 of about 0.0990.
    float v1 = (0.02f * 10.0f / 2.0f) / (1.0f + 0.02f * 0.5f);
    EXPECT_NEAR(body.velocity().x, v1, 1e-6f);
    // The position moves with the new velocity: about 0.00198 after one step, where a step using
    // the old velocity would leave the body at 0.
    EXPECT_NEAR(body.transform().position().x, 0.02f * v1, 1e-6f);
    Step();  // the force is used up; drag alone
    float v2 = v1 / (1.0f + 0.02f * 0.5f);
    EXPECT_NEAR(body.velocity().x, v2, 1e-6f);
    EXPECT_NEAR(body.transform().position().x, 0.02f * (v1 + v2), 1e-6f);
}

TEST_F(DynamicsTest, ForcesAddUpWithinAStepAndImpulsesActAtOnce) {
    Rigidbody2D& body = FloatingBody(4.0f, 0.0f);
    body.AddForce({0, 100});
    body.AddForce({0, 100});
    body.AddForce({8, 0}, ForceMode2D::Impulse);
    // An impulse changes velocity by J / m without waiting for a step: 8 / 4 = 2.
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-6f);
    Step();
    // The two forces are summed before they are applied: 0.02 * 200 / 4 = 1. With no drag the 2
    // from the impulse is left as it was.
    EXPECT_NEAR(body.velocity().y, 0.02f * 200.0f / 4.0f, 1e-5f);
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-6f);
}

TEST_F(DynamicsTest, GravityScaleAndMassDoNotChangeFreeFall) {
    Rigidbody2D& body = FloatingBody(7.0f, 0.0f);
    body.SetGravityScale(2.0f);
    Step(3);
    // The mass of 7 does not appear in the expected values, because gravity accelerates any mass
    // alike: 9.81 * 2 * 0.06 gives about -1.177.
    EXPECT_NEAR(body.velocity().y, -9.81f * 2.0f * 0.02f * 3.0f, 1e-5f);
    // x after 3 steps: dt^2 * a * (1 + 2 + 3)
    EXPECT_NEAR(body.transform().position().y, -0.02f * 0.02f * 9.81f * 2.0f * 6.0f, 1e-5f);
}

TEST_F(DynamicsTest, SpeedCapWrittenEachStepHolds) {
    // The attackers' pattern: a pull every step, then the velocity clamped.
    Rigidbody2D& body = FloatingBody(1.0f, 0.0f);
    // A pull adds 0.02 * 50 / 1 = 1 to the speed. It climbs to about 2 in two steps, then goes to
    // about 3 in a step and is cut back to 2. The clamp comes after Step, so the body does travel
    // for that step at the higher speed.
    for (int i = 0; i < 30; ++i) {
        body.AddForce({50, 0});
        Step();
        Vec2 v = body.velocity();
        if (v.SqrMagnitude() > 2.0f * 2.0f) {
            body.SetVelocity(v.Normalized() * 2.0f);
        }
    }
    EXPECT_NEAR(body.speed(), 2.0f, 1e-5f);
}

TEST_F(DynamicsTest, MovingTheObjectByCodeTeleportsTheBody) {
    Rigidbody2D& body = FloatingBody(1.0f, 0.0f);
    body.SetVelocity({1, 0});
    // The velocity is in world axes, so the quarter turn does not redirect it: the body still
    // moves along +x, from 5 to 5 + 0.02 * 1 = 5.02.
    body.transform().SetPositionAndRotation({5, 5, 0}, 90.0f);
    // Queries see the move at once; the body keeps its velocity.
    EXPECT_NE(Physics2D::OverlapPoint({5.4f, 5}), nullptr);
    // No step has run yet, so the query itself has to take account of the changed transform.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    Step();
    EXPECT_NEAR(body.position().x, 5.02f, 1e-5f);
    EXPECT_NEAR(body.rotation(), 90.0f, 1e-4f);
    EXPECT_NEAR(body.transform().position().x, 5.02f, 1e-5f);
    // By now the step has taken in the move and written the new pose back. That write must not
    // leave the flag set, or a plain simulation step would look like a move by code.
    EXPECT_FALSE(body.transform().hasChanged);
}

TEST_F(DynamicsTest, KinematicBodyMovesByVelocityOnlyAndStaticNotAtAll) {
    Rigidbody2D& kinematic = FloatingBody(1.0f, 0.0f);
    kinematic.SetBodyType(RigidbodyType2D::Kinematic);
    kinematic.SetGravityScale(1.0f);
    kinematic.SetVelocity({0, 1});
    // The force and the gravity scale are there to be ignored. Only the velocity counts: 5 * 0.02
    // * 1 = 0.1 upwards.
    kinematic.AddForce({100, 0});
    Step(5);
    EXPECT_NEAR(kinematic.transform().position().x, 0.0f, 1e-6f);
    EXPECT_NEAR(kinematic.transform().position().y, 0.1f, 1e-5f);

    // The velocity of {0, 1} is not cleared first, so the type alone has to hold the body at 0.1.
    kinematic.SetBodyType(RigidbodyType2D::Static);
    Step(5);
    EXPECT_NEAR(kinematic.transform().position().y, 0.1f, 1e-5f);
}

TEST_F(DynamicsTest, DeactivatedObjectLeavesTheWorldAndComesBackWhereItIs) {
    Floor();
    GameObject& box = Make("Crate", {0, 3});
    box.AddComponent<Rigidbody2D>();
    Box(box, {1, 1});
    box.SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), nullptr);
    // Ten steps would visibly move a falling crate, so an exact 3 shows that it was not simulated.
    Step(10);
    EXPECT_FLOAT_EQ(box.transform().position().y, 3.0f);

    // Moved while inactive: on activation the body must be placed from the transform, not from
    // where it was when it left.
    box.transform().SetPosition({2, 4, 0});
    box.SetActive(true);
    EXPECT_NE(Physics2D::OverlapPoint({2, 4}), nullptr);
    // The drop from 4 to 0.5 takes about 0.85 s, or 42 steps, which leaves time to settle.
    Step(100);
    EXPECT_NEAR(box.transform().position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);  // resting on the floor
}

TEST_F(DynamicsTest, RemovingTheBodyLeavesItsCollidersStatic) {
    GameObject& go = Make("Crate", {0, 3});
    auto& body = go.AddComponent<Rigidbody2D>();
    auto& box = Box(go, {1, 1});
    Step();
    ASSERT_EQ(box.attachedRigidbody(), &body);
    Destroy(body);
    // A frame runs before the checks so that the removal has taken effect. The height is read only
    // after it, so a fall during that frame is not counted.
    engine.Frame(0.02);
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    float y = go.transform().position().y;
    Step(10);
    EXPECT_FLOAT_EQ(go.transform().position().y, y);
    EXPECT_EQ(Physics2D::OverlapPoint({0, y}), &box);

    // Adding a body again picks the collider up.
    auto& again = go.AddComponent<Rigidbody2D>();
    Step(5);
    EXPECT_EQ(box.attachedRigidbody(), &again);
    EXPECT_LT(go.transform().position().y, y);
}

TEST_F(DynamicsTest, SettingsAreCheckedAndKeptBeforeTheBodyExists) {
    GameObject& go = GameObject::CreateTemplate("Inert");
    auto& body = go.AddComponent<Rigidbody2D>();
    EXPECT_THROW(body.SetMass(0), ArgumentOutOfRangeException);
    EXPECT_THROW(body.SetDrag(-1), ArgumentOutOfRangeException);
    // A template is not in the world, so the component itself must hold the velocity. The impulse
    // adds 2 / 1, which also shows that the rejected SetMass(0) left the mass at 1.
    body.SetVelocity({3, 0});
    body.AddForce({0, 2}, ForceMode2D::Impulse);
    EXPECT_EQ(body.velocity(), Vec2(3, 2));
}

TEST_F(DynamicsTest, FrictionDecidesHowFarABoxSlides) {
    // The floor grips with 1, so a pair grips with the root of the box's own friction.
    Floor().GetComponent<BoxCollider2D>()->SetFriction(1.0f);
    auto slide = [this](float friction) {
        GameObject& go = Make("Box", {0, 0.25f});
        auto& body = go.AddComponent<Rigidbody2D>();
        Box(go, {0.5f, 0.5f}).SetFriction(friction);
        // Without this, friction at the base could tip the box and spoil the sliding distance.
        body.SetFreezeRotation(true);
        body.SetVelocity({4, 0});
        Step(100);
        float x = go.transform().position().x;
        // The box is removed, and a step run, before the next call puts another at the same start.
        Destroy(go);
        Step();
        return x;
    };
    // Without friction the box keeps its speed of 4 for 2 s and covers 8 units, still on the
    // floor, which reaches to x = 10. With friction 1 it stops after about 0.82 units, in some 21
    // of the 100 steps.
    float ice = slide(0.0f);
    float rubber = slide(1.0f);
    EXPECT_NEAR(ice, 4.0f * 0.02f * 100.0f, 0.05f);
    // v^2 / (2 mu g) = 16 / (2 * 9.81)
    EXPECT_NEAR(rubber, 16.0f / (2.0f * 9.81f), 0.1f);
    GameObject& go = Make("Bad", {0, 0});
    EXPECT_THROW(Box(go, {1, 1}).SetFriction(-0.1f), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace physics_test
