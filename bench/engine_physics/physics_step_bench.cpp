// The physics step of a busy level through our layer versus the same world in raw Box2D.
// The level: one drawn line (a body of 100 triangles), 8 attackers (circles) that steer towards
// the character with a force every step, keep under a speed cap and bounce off what they touch,
// 6 obstacles and 4 walls. Each run builds the world (not timed) and steps it 10,000 times.
//
// Ours runs whole engine frames of one fixed step (FixedUpdate steering, physics step with
// transform sync, contact delivery to behaviours). Raw runs the same steering, step and contact
// response straight on Box2D.

#include "engine/core/engine.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/mass_properties.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

using engine::Vec2;

// The engine benchmark compares the world's step count with this after its loop, so a frame that
// runs no step, or two, ends that run with an error.
constexpr int kSteps = 10000;
// Only the raw loop reads this; the engine loop passes 0.02 to Frame itself, so both values must
// change together or the worlds drift apart.
constexpr float kDt = 0.02f;
constexpr int kAttackers = 8;
constexpr float kMoveRate = 12.0f;
constexpr float kMoveSpeed = 3.0f;
// Applied as a force, not an impulse, so it acts for a single step: on a body of mass 1 it changes
// the speed by 4 * 0.02 = 0.08.
constexpr float kBumpPower = 4.0f;
const Vec2 kTarget{0.0f, -4.0f};

// A level piece in world coordinates. For a box, size is the full width and height, which RawBlock
// halves to reach the corners.
struct Block {
    Vec2 center;
    Vec2 size;  // a circle when size.y == 0 (size.x is the radius)
};

const std::array<Block, 4> kWalls{
    {{{0, -6.5f}, {14, 1}}, {{0, 10.5f}, {14, 1}}, {{-6.5f, 2}, {1, 18}}, {{6.5f, 2}, {1, 18}}}};
const std::array<Block, 6> kObstacles{{{{-3, -1}, {0.6f, 0}},
                                       {{3, -1}, {0.6f, 0}},
                                       {{0, 1}, {0.5f, 0}},
                                       {{-4, -4}, {1.5f, 0.4f}},
                                       {{4, -4}, {1.5f, 0.4f}},
                                       {{0, -5}, {2, 0.5f}}}};

// The drawn line: 51 points, two triangles per segment, in world coordinates.
std::vector<std::array<Vec2, 3>> LineTriangles() {
    std::vector<Vec2> points;
    for (int i = 0; i <= 50; ++i) {
        float x = -4.0f + 0.16f * static_cast<float>(i);
        points.push_back({x, 4.0f + 0.5f * std::sin(x)});
    }
    const float h = 0.1f;
    std::vector<std::array<Vec2, 3>> tris;
    for (std::size_t i = 1; i < points.size(); ++i) {
        Vec2 s = points[i] - points[i - 1];
        // The segment direction turned a quarter left and scaled to half the line's thickness: s =
        // (0.16, 0) gives n = (0, 0.1), a strip 0.2 thick.
        Vec2 n = Vec2(-s.y, s.x).Normalized() * h;
        Vec2 r0 = points[i - 1] - n, l0 = points[i - 1] + n, r1 = points[i] - n, l1 = points[i] + n;
        // Both triangles share the diagonal l0-r1. They wind in opposite directions, which the raw
        // side can ignore because b2PolygonShape::Set builds the convex hull of its points.
        tris.push_back({r0, l0, r1});
        tris.push_back({l0, r1, l1});
    }
    return tris;
}

// Spreads the attackers from x = -4 to x = 4 at height 8. The 7 is kAttackers - 1, so it has to
// follow that count. Neighbours start 8/7, about 1.14, apart, more than the 0.6 diameter, so none
// touch at the start.
Vec2 AttackerStart(int i) {
    return {-4.0f + 8.0f * static_cast<float>(i) / 7.0f, 8.0f};
}

// The pull has the same strength at any distance. From the first start (-4, 8), d is (4, -12) and
// the force is about (3.79, -11.38).
Vec2 SteeringForce(Vec2 position) {
    Vec2 d = kTarget - position;
    return d.Normalized() * kMoveRate;
}

// Comparing squares spares a square root for slow bodies. A velocity of (0, -5) gives 25 > 9 and
// becomes (0, -3); one at or under the cap comes back unchanged.
Vec2 CappedVelocity(Vec2 v) {
    return v.SqrMagnitude() > kMoveSpeed * kMoveSpeed ? v.Normalized() * kMoveSpeed : v;
}

// ---------------------------------------------------------------------------------------------
// Through our layer

class Attacker : public engine::ScriptBehaviour {
  protected:
    // Needs the Rigidbody2D to be on the object already, which is why BuildOurs adds Attacker
    // last.
    void Awake() override { body_ = GetComponent<engine::Rigidbody2D>(); }
    void FixedUpdate() override {
        body_->AddForce(SteeringForce(body_->position()));
        // The cap works on the velocity the last step left; the force just added counts only in
        // the coming step, so a body can end a step slightly above the cap. The raw loop keeps
        // this order too.
        body_->SetVelocity(CappedVelocity(body_->velocity()));
    }
    void OnCollisionEnter2D(engine::Collision2D& collision) override {
        // GetContact(0) needs at least one contact point; RawContacts makes the same test on the
        // manifold's pointCount.
        if (collision.contactCount() > 0) {
            body_->AddForce(collision.GetContact(0).normal * kBumpPower);
        }
    }

  private:
    engine::Rigidbody2D* body_ = nullptr;
};

void AddBlock(engine::GameObject& go, const Block& b) {
    if (b.size.y == 0.0f) {
        go.AddComponent<engine::CircleCollider2D>().SetRadius(b.size.x);
    } else {
        go.AddComponent<engine::BoxCollider2D>().SetSize(b.size);
    }
}

void BuildOurs() {
    using namespace engine;
    // Walls and obstacles get a collider but no Rigidbody2D, unlike the line and the attackers.
    for (const Block& b : kWalls) {
        GameObject& go = GameObject::Create("Wall");
        go.transform().SetPosition(b.center);
        AddBlock(go, b);
    }
    for (const Block& b : kObstacles) {
        GameObject& go = GameObject::Create("Obstacle");
        go.transform().SetPosition(b.center);
        AddBlock(go, b);
    }
    // The line object stays at the origin because its triangles are already in world coordinates.
    GameObject& line = GameObject::Create("Line");
    line.AddComponent<Rigidbody2D>();
    auto& poly = line.AddComponent<PolygonCollider2D>();
    auto tris = LineTriangles();
    poly.SetPathCount(tris.size());
    for (std::size_t i = 0; i < tris.size(); ++i) {
        poly.SetPath(i, tris[i]);
    }
    for (int i = 0; i < kAttackers; ++i) {
        GameObject& go = GameObject::Create("Tooth");
        go.transform().SetPosition(AttackerStart(i));
        go.AddComponent<Rigidbody2D>();
        go.AddComponent<CircleCollider2D>().SetRadius(0.3f);
        go.AddComponent<Attacker>();
    }
}

// Where the line ended up: shows that both worlds played out alike.
float LineHeight() {
    // Finds the line by the name BuildOurs gave it, and returns 0 if no root has it. The object
    // starts at y = 0 while its shape lies around y = 4, so the value is how far the line moved,
    // not where it is drawn.
    for (engine::GameObject* go : engine::Engine::Current().activeScene().GetRootGameObjects()) {
        if (go->name() == "Line") {
            return go->transform().position().y;
        }
    }
    return 0.0f;
}

void BM_PhysicsStep_Ours(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // The engine has to exist before BuildOurs, which creates its objects without being handed
        // one.
        auto eng = std::make_unique<engine::Engine>();
        BuildOurs();
        eng->Frame(0.0);  // Starts
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) {
            eng->Frame(0.02);  // exactly the engine's fixed step
        }
        state.PauseTiming();
        // Read before eng.reset() destroys the world. The count covers the zero-length frame too,
        // so a step taken there would also fail the check.
        bool oneStepPerFrame = eng->Service<engine::PhysicsWorld>().stepCount() == kSteps;
        state.counters["lineY"] = LineHeight();
        eng.reset();
        if (!oneStepPerFrame) {
            state.SkipWithError("a frame did not run exactly one physics step");
            break;
        }
        state.ResumeTiming();
    }
}

// ---------------------------------------------------------------------------------------------
// Raw Box2D, built as our layer builds it (one static body for the level, shapes in the same
// order, mass data set the same way, one bump per body pair that starts touching), so both
// worlds play out the same and the difference is the cost of the layer.

class RawContacts final : public b2ContactListener {
  public:
    struct Bump {
        b2Body* body;
        b2Vec2 normal;
    };
    // Box2D calls this inside Step. Bumps are only queued here, and the step loop applies them
    // once Step returns, so they act in the next step.
    void BeginContact(b2Contact* contact) override {
        b2Body* a = contact->GetFixtureA()->GetBody();
        b2Body* b = contact->GetFixtureB()->GetBody();
        // Counts touching fixture pairs per body pair, and does so before any early return so that
        // EndContact stays balanced. An attacker that meets two triangles of the line counts 1,
        // then 2, and only the first bumps it. All walls and obstacles share the level body, so
        // sliding from one onto another without a gap gives no second bump.
        if (++touching_[Key(a, b)] != 1 || contact->GetManifold()->pointCount == 0) {
            return;
        }
        b2WorldManifold m;
        contact->GetWorldManifold(&m);
        // The world normal points from A to B, so A is pushed along its negative. Only attackers
        // carry a nonzero pointer; when two of them meet, both are pushed apart.
        if (a->GetUserData().pointer != 0) {
            bumps.push_back({a, -m.normal});
        }
        if (b->GetUserData().pointer != 0) {
            bumps.push_back({b, m.normal});
        }
    }
    void EndContact(b2Contact* contact) override {
        auto it = touching_.find(
            Key(contact->GetFixtureA()->GetBody(), contact->GetFixtureB()->GetBody()));
        // Dropping the pair at zero makes the next touch count as a first one again.
        if (it != touching_.end() && --it->second == 0) {
            touching_.erase(it);
        }
    }
    std::vector<Bump> bumps;

  private:
    // Orders the two bodies so that (a, b) and (b, a) share one entry. std::less gives a total
    // order even for unrelated pointers, which a plain < does not promise.
    static std::pair<b2Body*, b2Body*> Key(b2Body* a, b2Body* b) {
        return std::less<b2Body*>{}(a, b) ? std::pair{a, b} : std::pair{b, a};
    }
    std::map<std::pair<b2Body*, b2Body*>, int> touching_;
};

void AddShape(b2Body& body, const b2Shape& shape) {
    b2FixtureDef fd;
    fd.shape = &shape;
    // With zero density the fixtures add no mass of their own; SetMass supplies it afterwards.
    fd.density = 0.0f;
    fd.friction = 0.4f;
    body.CreateFixture(&fd);
}

// The level body sits at the origin, so each block's centre goes into the shape itself. The wall
// at (0, -6.5) sized 14 by 1 gets corners from (-7, -7) to (7, -6).
void RawBlock(b2Body& level, const Block& b) {
    if (b.size.y == 0.0f) {
        b2CircleShape circle;
        circle.m_p = {b.center.x, b.center.y};
        circle.m_radius = b.size.x;
        AddShape(level, circle);
        return;
    }
    Vec2 h = b.size * 0.5f;
    b2Vec2 pts[4] = {{b.center.x + (0.0f - h.x), b.center.y + (0.0f - h.y)},
                     {b.center.x + (0.0f + h.x), b.center.y + (0.0f - h.y)},
                     {b.center.x + (0.0f + h.x), b.center.y + (0.0f + h.y)},
                     {b.center.x + (0.0f - h.x), b.center.y + (0.0f + h.y)}};
    b2PolygonShape box;
    box.Set(pts, 4);
    AddShape(level, box);
}

// A whole mass spread over the body's shapes, as Rigidbody2D does.
void SetMass(b2Body& body, float mass) {
    // Walks the fixtures already attached, so call this only after the last AddShape. Whatever is
    // not a circle is cast to a polygon, the only other shape made here.
    engine::MassProperties shape;
    for (b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext()) {
        if (f->GetType() == b2Shape::e_circle) {
            auto* c = static_cast<b2CircleShape*>(f->GetShape());
            shape.AddCircle({c->m_p.x, c->m_p.y}, c->m_radius);
        } else {
            auto* p = static_cast<b2PolygonShape*>(f->GetShape());
            std::vector<Vec2> pts;
            for (int i = 0; i < p->m_count; ++i) {
                pts.push_back({p->m_vertices[i].x, p->m_vertices[i].y});
            }
            shape.AddPolygon(pts);
        }
    }
    b2MassData data;
    data.mass = mass;
    Vec2 c = shape.centroid();
    data.center = {c.x, c.y};
    // b2MassData wants the inertia about the body's origin, so the parallel axis term mass * |c|^2
    // is added to the inertia about the centroid. A mass of 1 centred at (0, 4) adds 16; an
    // attacker's centred circle adds nothing.
    float shift = data.mass * b2Dot(data.center, data.center);
    data.I = static_cast<float>(mass / shape.area() * shape.inertiaAboutCentroid() +
                                static_cast<double>(shift));
    body.SetMassData(&data);
}

b2Body* DynamicBody(b2World& world, Vec2 at, bool attacker) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {at.x, at.y};
    def.angularDamping = 0.05f;
    // Used as a plain flag, not an address; RawContacts reads it to choose whom to bump.
    def.userData.pointer = attacker ? 1 : 0;  // attackers bounce off what they touch
    return world.CreateBody(&def);
}

void BM_PhysicsStep_RawBox2D(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
        RawContacts contacts;
        // The world keeps only a pointer to the listener, so contacts must live until
        // world.reset() below.
        world->SetContactListener(&contacts);
        b2BodyDef levelDef;
        b2Body* level = world->CreateBody(&levelDef);
        b2Body* line = DynamicBody(*world, {0, 0}, false);
        std::vector<b2Body*> attackers;
        for (int i = 0; i < kAttackers; ++i) {
            attackers.push_back(DynamicBody(*world, AttackerStart(i), true));
        }
        for (const Block& b : kWalls) {
            RawBlock(*level, b);
        }
        for (const Block& b : kObstacles) {
            RawBlock(*level, b);
        }
        for (const auto& t : LineTriangles()) {
            b2Vec2 pts[3] = {{t[0].x, t[0].y}, {t[1].x, t[1].y}, {t[2].x, t[2].y}};
            b2PolygonShape shape;
            shape.Set(pts, 3);
            AddShape(*line, shape);
        }
        SetMass(*line, 1.0f);
        for (b2Body* body : attackers) {
            b2CircleShape circle;
            circle.m_radius = 0.3f;
            AddShape(*body, circle);
            SetMass(*body, 1.0f);
        }
        state.ResumeTiming();
        for (int step = 0; step < kSteps; ++step) {
            for (b2Body* body : attackers) {
                b2Vec2 p = body->GetPosition();
                Vec2 f = SteeringForce({p.x, p.y});
                body->ApplyForceToCenter({f.x, f.y}, true);
                b2Vec2 v = body->GetLinearVelocity();
                Vec2 capped = CappedVelocity({v.x, v.y});
                body->SetLinearVelocity({capped.x, capped.y});
            }
            world->Step(kDt, 8, 3);
            // Step clears the forces when it ends, so a force applied here survives until the next
            // Step, together with that step's steering.
            for (const auto& bump : contacts.bumps) {
                Vec2 f = Vec2(bump.normal.x, bump.normal.y) * kBumpPower;
                bump.body->ApplyForceToCenter({f.x, f.y}, true);
            }
            // Without this, old bumps would be applied again after every later step.
            contacts.bumps.clear();
        }
        state.PauseTiming();
        state.counters["lineY"] = line->GetPosition().y;
        world.reset();
        state.ResumeTiming();
    }
}

}  // namespace

// One iteration is 10,000 steps, so 1 ms reported means 0.1 microseconds per step.
BENCHMARK(BM_PhysicsStep_Ours)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PhysicsStep_RawBox2D)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
