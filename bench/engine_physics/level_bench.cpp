// A whole level through our physics layer against the same level written straight on Box2D 2.4,
// built, played and torn down, in one run:
//   - a drawn line of 82 points and 12 units: a dynamic body cut into 2n - 2 = 162 triangles,
//     pushed down when it is let go, as the game lets it go;
//   - 7 attackers pushed out of a nest one after another, each step steering towards the
//     character and turned to face it, sliding off what they bump into;
//   - static walls, a platform under the character, blocks and two turning saws;
//   - 250 steps of 20 ms (5 s at 50 Hz).
// Ours runs whole engine frames (behaviours, the physics step with its transform sync, contact
// delivery). "raw" is the straightforward program: the same bodies, 162 triangle fixtures, the
// same steering and bumps. "raw quads" is raw with one quad per segment in place of its two
// triangles, as our layer hands the line to Box2D, so ours against it is the cost of the layer.
//
//   build/release/bench/engine_physics/vantle_engine_physics_level_bench [--pairs N]
// prints the median wall time of N interleaved runs of each (41 by default). Instructions, which
// do not depend on the machine's load:
//   bench/engine_physics/level_instructions.sh build/release
// runs each program once under callgrind (after one level to warm up) and prints both figures.

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/mass_properties.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"

#include <box2d/box2d.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

constexpr int kSteps = 250;
constexpr float kDt = 0.02f;
constexpr float kHalfWidth = 0.15f;
constexpr float kLineMass = 1.5f;
constexpr float kLineFriction = 0.8f;
constexpr float kLineAngularDrag = 1.0f;
// Pushes act for one step: 200 * 0.02 / 1.5 gives the line about 2.67 units/s downwards.
constexpr float kFallPower = 200.0f;
constexpr float kToothRadius = 0.32f;
constexpr float kMoveRate = 12.0f;
constexpr float kMoveSpeed = 4.0f;
// At mass 1 this is 250 * 0.02 = 5 units/s; drag 3 cuts it in the same step to 5 / 1.06, about
// 4.72, still over kMoveSpeed.
constexpr float kSpawnPower = 250.0f;
constexpr float kSpawnDrag = 3.0f;
constexpr float kDragReleaseSpeed = 1.25f;
constexpr float kTangentPower = 0.5f;
constexpr float kSawTurn = -180.0f;  // degrees per second
constexpr float kRadToDeg = 57.2957795f;
// Its circle just touches the platform: -2.1 - 0.6 = -2.7, and the platform's top is -3.1 + 0.4 =
// -2.7.
const Vec2 kCharacter{0.0f, -2.1f};  // on the platform
constexpr float kCharacterRadius = 0.6f;
const Vec2 kNest{0.0f, 5.5f};
// Step of each release and the sideways part of its push.
constexpr std::array<int, 7> kReleaseSteps{10, 25, 40, 55, 70, 85, 100};
// Entry k goes with kReleaseSteps[k]. The steps must rise, since a release waits for the step to
// equal the next entry: one not above the entry before it would never match and would hold up
// those behind it.
constexpr std::array<float, 7> kReleaseSide{-0.8f, 0.5f, -0.2f, 0.9f, -0.6f, 0.1f, 0.7f};

struct Box {
    Vec2 center;
    Vec2 size;
};
const std::array<Box, 8> kBoxes{{{{0, -7}, {12, 1}},
                                 {{-6, 0}, {1, 15}},
                                 {{6, 0}, {1, 15}},
                                 {{0, 7.5f}, {12, 1}},
                                 {{0, -3.1f}, {3, 0.8f}},  // the platform
                                 {{-3, -1}, {0.9f, 0.9f}},
                                 {{3, -1}, {0.9f, 0.9f}},
                                 {{-1.5f, 3}, {0.9f, 0.9f}}}};
const std::array<Vec2, 2> kSaws{{{-3.5f, 2}, {3.5f, 2}}};
constexpr float kSawRadius = 0.55f;

// The drawn line: 82 points on an arch over the character, 81 chords of 12 units in all.
std::vector<Vec2> LinePoints() {
    constexpr double kSpan = 3.0;  // radians
    constexpr double kStep = kSpan / 81.0;
    // A chord of a circle is 2 r sin(step / 2) long, so this radius makes 81 chords add up to 12;
    // it comes to about 4.0.
    const double radius = 12.0 / (81.0 * 2.0 * std::sin(kStep / 2.0));
    std::vector<Vec2> points;
    for (int k = 0; k < 82; ++k) {
        // Runs from about 3.07 down to 0.07 radians, evenly around straight up, so the points go
        // from left to right and both ends hang at the same height.
        double a = (3.14159265358979 + kSpan) / 2.0 - kStep * k;
        points.push_back({static_cast<float>(radius * std::cos(a)),
                          kCharacter.y + 0.2f + static_cast<float>(radius * std::sin(a))});
    }
    return points;
}

// The line's outline as the game cuts it: [R(i-1), L(i-1), Ri] for every segment, then every
// [L(i-1), Ri, Li]; R and L are the point moved along the normal of the segment that ends there.
struct Strip {
    std::vector<Vec2> right;
    std::vector<Vec2> left;
};

Strip LineStrip() {
    std::vector<Vec2> points = LinePoints();
    Strip s;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The first point has no segment ending at it and borrows the one that starts there. For a
        // segment along (1, 0) the normal is (0, 0.15), so left lies above and right below.
        std::size_t from = i == 0 ? 0 : i - 1;
        Vec2 d = points[from + 1] - points[from];
        Vec2 n = Vec2(-d.y, d.x).Normalized() * kHalfWidth;
        s.right.push_back(points[i] - n);
        s.left.push_back(points[i] + n);
    }
    return s;
}

// 82 points give 81 triangles from each loop, 162 in all. The first kind winds clockwise and the
// second counter-clockwise; b2PolygonShape::Set builds a hull from the points, so either will do
// there.
std::vector<std::array<Vec2, 3>> LineTriangles(const Strip& s) {
    std::vector<std::array<Vec2, 3>> out;
    for (std::size_t i = 1; i < s.right.size(); ++i) {
        out.push_back({s.right[i - 1], s.left[i - 1], s.right[i]});
    }
    for (std::size_t i = 1; i < s.right.size(); ++i) {
        out.push_back({s.left[i - 1], s.right[i], s.left[i]});
    }
    return out;
}

// Downwards with a sideways lean, at length 1 so that each push is equally strong: k = 3 gives
// (0.9, -1) / 1.345, about (0.67, -0.74).
Vec2 ReleaseDirection(int k) {
    return Vec2(kReleaseSide[static_cast<std::size_t>(k)], -1.0f).Normalized();
}

// Pushes back against the facing direction with the given speed as strength, plus half of what is
// left of that direction along the surface. Facing down at speed 4 and hitting normal (0.6, 0.8):
// back is (0, 1), slide (-0.48, 0.36), and the force (-0.24, 4.18).
Vec2 SlideForce(Vec2 normal, float angleRadians, float speed) {
    Vec2 back{-std::cos(angleRadians), -std::sin(angleRadians)};
    float nn = Vec2::Dot(normal, normal);
    // Dividing by nn allows a normal of another length than 1. A zero normal, used when there is
    // no contact point, would divide by 0, so back is taken whole.
    Vec2 slide = nn < 1e-30f ? back : back - normal * (Vec2::Dot(back, normal) / nn);
    return slide * kTangentPower + back * speed;
}

// What a level came to, so the programs can be seen to play alike.
struct Outcome {
    Vec2 line;
    float lineAngle = 0.0f;  // degrees
    int bumps = 0;
    Vec2 attackers;  // their mean position
};

// ---------------------------------------------------------------------------------------------
// Through our layer

class Tooth : public engine::ScriptBehaviour {
  public:
    // Needs body_, so Awake must have run: Nest adds the Rigidbody2D first, then Tooth, then
    // pushes.
    void Push(Vec2 force) {
        body_->SetDrag(kSpawnDrag);
        body_->AddForce(force);
        pushPending_ = true;
    }
    int bumps = 0;

  protected:
    void Awake() override { body_ = GetComponent<engine::Rigidbody2D>(); }
    void FixedUpdate() override {
        // The first FixedUpdate after a push leaves the drag alone whatever the speed. Later, the
        // drag goes for good once the attacker has slowed below 1.25.
        if (pushPending_) {
            pushPending_ = false;
        } else if (!dragReleased_ && body_->speed() < kDragReleaseSpeed) {
            dragReleased_ = true;
            body_->SetDrag(0.0f);
        }
        engine::Vec3 p = transform().position();
        Vec2 d{kCharacter.x - p.x, kCharacter.y - p.y};
        if (d.SqrMagnitude() > 0.0f) {
            transform().SetRotationZ(std::atan2(d.y, d.x) * kRadToDeg);
        }
        body_->AddForce(d.Normalized() * kMoveRate);
        Vec2 v = body_->velocity();
        if (v.SqrMagnitude() > kMoveSpeed * kMoveSpeed) {
            body_->SetVelocity(v / v.Magnitude() * kMoveSpeed);
        }
    }
    void OnCollisionEnter2D(engine::Collision2D& collision) override {
        // The first contact's normal speaks for the whole collision. The angle goes back to
        // radians, which SlideForce takes.
        Vec2 n = collision.contactCount() > 0 ? collision.GetContact(0).normal : Vec2{};
        body_->AddForce(SlideForce(n, transform().rotationZ() / kRadToDeg, body_->speed()));
        ++bumps;
    }

  private:
    engine::Rigidbody2D* body_ = nullptr;
    bool pushPending_ = false;
    bool dragReleased_ = false;
};

class Nest : public engine::ScriptBehaviour {
  public:
    std::vector<Tooth*> teeth;

  protected:
    void FixedUpdate() override {
        if (released_ < kReleaseSteps.size() && step_ == kReleaseSteps[released_]) {
            engine::GameObject& go = engine::GameObject::Create("Tooth");
            go.transform().SetParent(&transform());
            go.transform().SetPosition(kNest);
            auto& body = go.AddComponent<engine::Rigidbody2D>();
            body.SetGravityScale(0.0f);
            body.SetFreezeRotation(true);
            go.AddComponent<engine::CircleCollider2D>().SetRadius(kToothRadius);
            Tooth& tooth = go.AddComponent<Tooth>();
            tooth.Push(ReleaseDirection(static_cast<int>(released_)) * kSpawnPower);
            teeth.push_back(&tooth);
            ++released_;
        }
        ++step_;
    }

  private:
    int step_ = 0;
    std::size_t released_ = 0;
};

class Saw : public engine::ScriptBehaviour {
  protected:
    void Update() override {
        engine::Transform& t = transform();
        // -180 * 0.02 = -3.6 degrees a frame, two and a half turns clockwise over the 250 frames.
        t.SetLocalRotationZ(t.localRotationZ() + kSawTurn * engine::Time::deltaTime());
    }
};

Outcome PlayOurs() {
    using namespace engine;
    // Made before any object, as GameObject::Create works without being handed an engine. It goes
    // when the function returns, so the teardown falls inside the time main takes.
    auto eng = std::make_unique<Engine>();
    for (const Box& b : kBoxes) {
        GameObject& go = GameObject::Create("Wall");
        go.transform().SetPosition(b.center);
        go.AddComponent<BoxCollider2D>().SetSize(b.size);
    }
    for (Vec2 at : kSaws) {
        GameObject& go = GameObject::Create("Saw");
        go.transform().SetPosition(at);
        go.AddComponent<CircleCollider2D>().SetRadius(kSawRadius);
        go.AddComponent<Saw>();
    }
    GameObject& character = GameObject::Create("Character");
    character.transform().SetPosition(kCharacter);
    auto& characterBody = character.AddComponent<Rigidbody2D>();
    characterBody.SetGravityScale(0.0f);
    characterBody.SetFreezeRotation(true);
    character.AddComponent<CircleCollider2D>().SetRadius(kCharacterRadius);
    GameObject& nestObject = GameObject::Create("Nest");
    nestObject.transform().SetPosition(kNest);
    Nest& nest = nestObject.AddComponent<Nest>();

    GameObject& line = GameObject::Create("Line");
    auto& lineBody = line.AddComponent<Rigidbody2D>();
    lineBody.SetMass(kLineMass);
    lineBody.SetAngularDrag(kLineAngularDrag);
    auto& poly = line.AddComponent<PolygonCollider2D>();
    poly.SetFriction(kLineFriction);
    std::vector<std::array<Vec2, 3>> triangles = LineTriangles(LineStrip());
    poly.SetPathCount(triangles.size());
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        poly.SetPath(i, triangles[i]);
    }
    lineBody.AddForce(Vec2::down() * kFallPower);

    for (int i = 0; i < kSteps; ++i) {
        eng->Frame(kDt);  // exactly one fixed step a frame
    }
    // The levels compare only if both took 250 steps. A frame of exactly one step length could
    // round to none or two, so the total is checked and a mismatch ends the program.
    if (eng->Service<PhysicsWorld>().stepCount() != static_cast<std::size_t>(kSteps)) {
        std::fprintf(stderr, "a frame did not run exactly one physics step\n");
        std::exit(1);
    }
    Outcome out{lineBody.position(), lineBody.rotation(), 0, {}};
    for (Tooth* tooth : nest.teeth) {
        out.bumps += tooth->bumps;
        // Adding sevenths gives the mean because all seven are out by then: the last leaves at
        // step 100 of 250.
        out.attackers = out.attackers + tooth->GetComponent<Rigidbody2D>()->position() / 7.0f;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Raw Box2D

class RawContacts final : public b2ContactListener {
  public:
    // Kept during the step and answered after it. normal points from what was hit towards body:
    // Box2D gives it from A to B, so A gets it turned round.
    struct Bump {
        b2Body* body;
        b2Vec2 normal;
    };
    void BeginContact(b2Contact* contact) override {
        b2Body* a = contact->GetFixtureA()->GetBody();
        b2Body* b = contact->GetFixtureB()->GetBody();
        // Counts touching fixture pairs for each pair of bodies, so an attacker on three pieces of
        // the line makes one bump. The count goes up before the sensor test, which keeps it in
        // step with EndContact.
        if (++touching_[Key(a, b)] != 1 || contact->GetFixtureA()->IsSensor()) {
            return;  // the pair already touches through another fixture
        }
        b2WorldManifold m;
        contact->GetWorldManifold(&m);
        b2Vec2 normal = contact->GetManifold()->pointCount > 0 ? m.normal : b2Vec2_zero;
        if (a->GetUserData().pointer != 0) {
            bumps.push_back({a, -normal});
        }
        if (b->GetUserData().pointer != 0) {
            bumps.push_back({b, normal});
        }
    }
    void EndContact(b2Contact* contact) override {
        auto it = touching_.find(
            Key(contact->GetFixtureA()->GetBody(), contact->GetFixtureB()->GetBody()));
        // At 0 the entry goes, so the next touch of the same two bodies starts at 1 and counts as
        // a new bump.
        if (it != touching_.end() && --it->second == 0) {
            touching_.erase(it);
        }
    }
    std::vector<Bump> bumps;

  private:
    // Box2D may hand over the two bodies in either order; sorting makes both find the same entry.
    // std::less orders unrelated pointers, which plain < does not promise.
    static std::pair<b2Body*, b2Body*> Key(b2Body* a, b2Body* b) {
        return std::less<b2Body*>{}(a, b) ? std::pair{a, b} : std::pair{b, a};
    }
    std::map<std::pair<b2Body*, b2Body*>, int> touching_;
};

void AddShape(b2Body& body, const b2Shape& shape, float friction = 0.4f) {
    b2FixtureDef fd;
    // CreateFixture copies the shape, so callers may pass a local one. With density 0 it brings no
    // mass; SetMass gives the body that afterwards, once its last shape is on.
    fd.shape = &shape;
    fd.density = 0.0f;
    fd.friction = friction;
    body.CreateFixture(&fd);
}

// A whole mass spread over the body's shapes.
void SetMass(b2Body& body, float mass) {
    engine::MassProperties shape;
    for (b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext()) {
        if (f->GetType() == b2Shape::e_circle) {
            auto* c = static_cast<b2CircleShape*>(f->GetShape());
            shape.AddCircle({c->m_p.x, c->m_p.y}, c->m_radius);
        } else {
            auto* p = static_cast<b2PolygonShape*>(f->GetShape());
            Vec2 pts[b2_maxPolygonVertices];
            for (int i = 0; i < p->m_count; ++i) {
                pts[i] = {p->m_vertices[i].x, p->m_vertices[i].y};
            }
            shape.AddPolygon({pts, static_cast<std::size_t>(p->m_count)});
        }
    }
    b2MassData data;
    data.mass = mass;
    Vec2 c = shape.centroid();
    data.center = {c.x, c.y};
    // SetMassData wants the inertia about the body's origin, so mass times squared distance is
    // added to that about the centroid: 1.5 at distance 2 adds 6. mass / area turns the
    // unit-density inertia into the real one. A body that cannot turn needs none.
    float shift = data.mass * b2Dot(data.center, data.center);
    data.I = body.IsFixedRotation()
                 ? 0.0f
                 : static_cast<float>(mass / shape.area() * shape.inertiaAboutCentroid() +
                                      static_cast<double>(shift));
    body.SetMassData(&data);
}

b2Body* Dynamic(b2World& world, Vec2 at, float gravityScale, bool fixedRotation,
                std::uintptr_t tag) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {at.x, at.y};
    def.gravityScale = gravityScale;
    def.fixedRotation = fixedRotation;
    def.angularDamping = 0.05f;
    def.userData.pointer = tag;  // attackers (1) bounce off what they touch
    return world.CreateBody(&def);
}

// Holds what Tooth keeps, plus fresh. The world owns body, so these are good until world.reset().
struct RawTooth {
    b2Body* body;
    bool fresh = true;
    bool pushPending = true;
    bool dragReleased = false;
    int bumps = 0;
};

// Keeps the engine's order by hand: release and steer, step the world, then answer the bumps.
// quads changes just the line's fixtures.
Outcome PlayRaw(bool quads) {
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
    RawContacts contacts;
    world->SetContactListener(&contacts);
    b2BodyDef levelDef;
    b2Body* level = world->CreateBody(&levelDef);
    for (const Box& b : kBoxes) {
        b2PolygonShape box;
        box.SetAsBox(b.size.x * 0.5f, b.size.y * 0.5f, {b.center.x, b.center.y}, 0.0f);
        AddShape(*level, box);
    }
    // The saws do not turn here: a circle turned about its centre keeps its shape. They share one
    // static body with the walls, so an attacker still touching one wall makes no new bump at the
    // next.
    for (Vec2 at : kSaws) {
        b2CircleShape circle;
        circle.m_p = {at.x, at.y};
        circle.m_radius = kSawRadius;
        AddShape(*level, circle);
    }
    b2Body* character = Dynamic(*world, kCharacter, 0.0f, true, 0);
    b2CircleShape characterShape;
    characterShape.m_radius = kCharacterRadius;
    AddShape(*character, characterShape);
    SetMass(*character, 1.0f);

    b2Body* line = Dynamic(*world, {0, 0}, 1.0f, false, 0);
    line->SetAngularDamping(kLineAngularDrag);
    Strip strip = LineStrip();
    if (quads) {
        for (std::size_t i = 1; i < strip.right.size(); ++i) {
            // Goes round the segment's outline, covering the same area as its two triangles: 81
            // fixtures instead of 162.
            b2Vec2 pts[4] = {{strip.right[i - 1].x, strip.right[i - 1].y},
                             {strip.left[i - 1].x, strip.left[i - 1].y},
                             {strip.left[i].x, strip.left[i].y},
                             {strip.right[i].x, strip.right[i].y}};
            b2PolygonShape shape;
            shape.Set(pts, 4);
            AddShape(*line, shape, kLineFriction);
        }
    } else {
        for (const auto& t : LineTriangles(strip)) {
            b2Vec2 pts[3] = {{t[0].x, t[0].y}, {t[1].x, t[1].y}, {t[2].x, t[2].y}};
            b2PolygonShape shape;
            shape.Set(pts, 3);
            AddShape(*line, shape, kLineFriction);
        }
    }
    SetMass(*line, kLineMass);
    line->ApplyForceToCenter({0.0f, -kFallPower}, true);

    std::vector<RawTooth> teeth;
    for (int step = 0; step < kSteps; ++step) {
        if (teeth.size() < kReleaseSteps.size() && step == kReleaseSteps[teeth.size()]) {
            b2Body* body = Dynamic(*world, kNest, 0.0f, true, 1);
            b2CircleShape circle;
            circle.m_radius = kToothRadius;
            AddShape(*body, circle);
            SetMass(*body, 1.0f);
            body->SetLinearDamping(kSpawnDrag);
            Vec2 push = ReleaseDirection(static_cast<int>(teeth.size())) * kSpawnPower;
            body->ApplyForceToCenter({push.x, push.y}, true);
            teeth.push_back({body});
        }
        for (RawTooth& tooth : teeth) {
            b2Body* body = tooth.body;
            if (tooth.fresh) {
                tooth.fresh = false;  // it steers from the next step, as a new behaviour does
                continue;
            }
            if (tooth.pushPending) {
                tooth.pushPending = false;
            } else if (!tooth.dragReleased &&
                       body->GetLinearVelocity().Length() < kDragReleaseSpeed) {
                tooth.dragReleased = true;
                body->SetLinearDamping(0.0f);
            }
            b2Vec2 p = body->GetPosition();
            Vec2 d{kCharacter.x - p.x, kCharacter.y - p.y};
            if (d.SqrMagnitude() > 0.0f) {
                // Sets the angle outright: fixed rotation keeps the solver from turning the body,
                // not this call.
                body->SetTransform(p, std::atan2(d.y, d.x));
            }
            Vec2 f = d.Normalized() * kMoveRate;
            body->ApplyForceToCenter({f.x, f.y}, true);
            b2Vec2 v = body->GetLinearVelocity();
            // The steering force above enters in Step, after this cap, so an attacker can leave
            // the step faster than 4; steering alone adds up to 12 * 0.02 = 0.24.
            if (v.LengthSquared() > kMoveSpeed * kMoveSpeed) {
                body->SetLinearVelocity(kMoveSpeed / v.Length() * v);
            }
        }
        // 8 velocity and 3 position iterations. Step clears the forces when it ends, which is why
        // the steering is applied anew each time.
        world->Step(kDt, 8, 3);
        // Answered after the step, with the velocity it left behind, so the force acts in the next
        // step. Clearing the list below keeps a bump from being answered twice.
        for (const auto& bump : contacts.bumps) {
            for (RawTooth& tooth : teeth) {
                if (tooth.body == bump.body) {
                    Vec2 f = SlideForce({bump.normal.x, bump.normal.y}, bump.body->GetAngle(),
                                        bump.body->GetLinearVelocity().Length());
                    bump.body->ApplyForceToCenter({f.x, f.y}, true);
                    ++tooth.bumps;
                }
            }
        }
        contacts.bumps.clear();
    }
    Outcome out{
        {line->GetPosition().x, line->GetPosition().y}, line->GetAngle() * kRadToDeg, 0, {}};
    for (const RawTooth& tooth : teeth) {
        out.bumps += tooth.bumps;
        out.attackers =
            out.attackers + Vec2(tooth.body->GetPosition().x, tooth.body->GetPosition().y) / 7.0f;
    }
    // Done while contacts still lives: the world points to it, and locals go in reverse order, so
    // contacts would go before the world.
    world.reset();
    return out;
}

// ---------------------------------------------------------------------------------------------

enum class Program { Ours, Raw, RawQuads };
constexpr std::array<Program, 3> kPrograms{Program::Ours, Program::Raw, Program::RawQuads};

const char* Name(Program p) {
    switch (p) {
        case Program::Ours:
            return "ours";
        case Program::Raw:
            return "raw";
        case Program::RawQuads:
            return "raw quads";
    }
    return "?";
}

Outcome Play(Program p) {
    return p == Program::Ours ? PlayOurs() : PlayRaw(p == Program::RawQuads);
}

// The one call callgrind counts (level_instructions.sh names it).
[[gnu::noinline]] Outcome MeasuredLevel(Program p) {
    return Play(p);
}

// Sorts its own copy, so the caller's list keeps its order. An even count gives the upper of the
// middle two: of 4 values, the third. Needs at least one value.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int pairs = 41;
    const char* only = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--pairs") == 0) {
            // atoi gives 0 for text that is no number; the floor of 1 leaves Median something to
            // pick from.
            pairs = std::max(1, std::atoi(argv[i + 1]));
        } else if (std::strcmp(argv[i], "--only") == 0) {
            only = argv[i + 1];
        }
    }
    if (only != nullptr) {
        // One level to warm up, then the counted one.
        for (Program p : kPrograms) {
            if (std::string(Name(p)) == only) {
                // Calls Play directly, so callgrind's count of MeasuredLevel leaves the warm-up
                // out.
                Play(p);
                Outcome o = MeasuredLevel(p);
                std::printf("%s: line at (%.2f, %.2f) %.0f deg, %d bumps\n", Name(p), o.line.x,
                            o.line.y, o.lineAngle, o.bumps);
                return 0;
            }
        }
        std::fprintf(stderr, "--only takes ours, raw or \"raw quads\"\n");
        return 2;
    }
    std::map<Program, std::vector<double>> times;
    std::map<Program, Outcome> outcomes;
    // Each round plays all three in turn, so a slow spell of the machine falls on all of them and
    // not on one.
    for (int round = 0; round < pairs; ++round) {
        for (Program p : kPrograms) {
            auto start = std::chrono::steady_clock::now();
            // Overwritten in each round, so the last outcome is the one printed. The clock stops
            // after Play returns, so building and teardown are in.
            outcomes[p] = Play(p);
            std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            times[p].push_back(took.count());
        }
    }
    double raw = Median(times[Program::Raw]);
    std::printf("%d interleaved runs of each level (build, 250 steps, teardown); median wall\n",
                pairs);
    for (Program p : kPrograms) {
        const Outcome& o = outcomes[p];
        double t = Median(times[p]);
        std::printf(
            "  %-10s %8.3f ms  %.3fx raw   line at (%.2f, %.2f) %4.0f deg, %d bumps, "
            "attackers about (%.2f, %.2f)\n",
            Name(p), t, t / raw, o.line.x, o.line.y, o.lineAngle, o.bumps, o.attackers.x,
            o.attackers.y);
    }
    return 0;
}
