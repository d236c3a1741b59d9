/*
 * Runs an engine one fixed step at a time and collects what the physics reports, so that tests can
 * compare it with expected values. A test places objects with the builders, then calls Step, which
 * drives the frame and checks that exactly one physics step came of it. Contacts found on the way
 * reach ContactRecorder, which stores them before running a test's own hook. Warnings take another
 * path: a trace listener appends them to the fixture's list while the console stays quiet.
 */
#pragma once
// Shared setup of the physics tests: a fresh engine, warning capture, builders and a behaviour
// that records the contacts it receives.

#include "engine/core/engine.h"
#include "engine/core/trace.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace physics_test {

using namespace engine;

class ContactRecorder : public ScriptBehaviour {
  public:
    struct Hit {
        // Names are copied as strings, so a hit can still be read after the objects in it are
        // destroyed.
        std::string other;      // the other party's object
        std::string otherPart;  // the other collider's own object
        std::string ownPart;    // the receiver's collider's object (collisions only)
        bool trigger = false;
        std::vector<ContactPoint2D> points;
    };
    std::vector<Hit> hits;
    std::function<void(Collision2D&)> onCollision;
    std::function<void(Collider2D&)> onTrigger;

  protected:
    void OnCollisionEnter2D(Collision2D& c) override {
        // A missing object or collider is recorded as "?", so a null shows up in a comparison
        // instead of crashing the test.
        hits.push_back({c.gameObject() != nullptr ? c.gameObject()->name() : "?",
                        c.collider() != nullptr ? c.collider()->gameObject().name() : "?",
                        c.otherCollider() != nullptr ? c.otherCollider()->gameObject().name() : "?",
                        false, c.contacts()});
        // An empty std::function throws when called, hence the check. The hit is already stored,
        // so the hook can look at hits.back().
        if (onCollision) {
            onCollision(c);
        }
    }
    void OnTriggerEnter2D(Collider2D& other) override {
        Rigidbody2D* body = other.attachedRigidbody();
        // For a child collider "Arm" under a body "Body", other is "Body" and otherPart is "Arm".
        // Without a body both are the collider's own object.
        hits.push_back({body != nullptr ? body->gameObject().name() : other.gameObject().name(),
                        other.gameObject().name(),
                        "",
                        true,
                        {}});
        if (onTrigger) {
            onTrigger(other);
        }
    }
};

// Builders.
inline GameObject& Make(const std::string& name, Vec2 at, Transform* parent = nullptr) {
    GameObject& go = GameObject::Create(name);
    if (parent != nullptr) {
        go.transform().SetParent(parent, false);
    }
    // Set after parenting, so the position is relative to the parent.
    go.transform().SetLocalPosition(at);
    return go;
}
inline BoxCollider2D& Box(GameObject& go, Vec2 size) {
    auto& box = go.AddComponent<BoxCollider2D>();
    // The size is passed on unchecked; the shape tests rely on this to build zero, negative and
    // NaN boxes.
    box.SetSize(size);
    return box;
}
inline CircleCollider2D& Circle(GameObject& go, float radius) {
    auto& circle = go.AddComponent<CircleCollider2D>();
    circle.SetRadius(radius);
    return circle;
}
// A wide static floor whose top is at y = 0.
inline GameObject& Floor() {
    // The centre at -0.5 plus half the height of 1 puts the top at 0; x runs from -10 to 10. No
    // body is added, which makes it static.
    GameObject& floor = Make("Floor", {0, -0.5f});
    Box(floor, {20, 1});
    return floor;
}

class PhysicsTest : public ::testing::Test {
  protected:
    PhysicsTest() {
        Log::SetConsoleLevel(LogLevel::Error);
        listener_ = Trace::AddListener([this](const TraceFields& e) {
            if (e.value("type", "") == "log" && e.value("level", "") == "warning") {
                warnings.push_back(e.value("message", ""));
            }
        });
    }
    ~PhysicsTest() override {
        // The listener captures this and writes to warnings. Members are destroyed after this body
        // runs, warnings before engine, so a message logged during engine shutdown would otherwise
        // reach a dead vector.
        Trace::RemoveListener(listener_);
        Log::SetConsoleLevel(LogLevel::Info);
    }

    PhysicsWorld& world() { return engine.Service<PhysicsWorld>(); }

    // Runs frames of one fixed step each.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            std::size_t before = world().stepCount();
            engine.Frame(0.02);
            // A failed ASSERT returns from Step only; the calling test carries on with its next
            // line.
            ASSERT_EQ(world().stepCount(), before + 1) << "a frame of 0.02 s runs one step";
        }
    }

    Engine engine;
    std::vector<std::string> warnings;

  private:
    int listener_ = 0;
};

}  // namespace physics_test
