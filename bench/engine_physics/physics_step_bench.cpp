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
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::Vec2;

constexpr int kSteps = 10000;
constexpr float kDt = 0.02f;
constexpr int kAttackers = 8;
constexpr float kMoveRate = 12.0f;
constexpr float kMoveSpeed = 3.0f;
constexpr float kBumpPower = 4.0f;
const Vec2 kTarget{0.0f, -4.0f};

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
        Vec2 n = Vec2(-s.y, s.x).Normalized() * h;
        Vec2 r0 = points[i - 1] - n, l0 = points[i - 1] + n, r1 = points[i] - n, l1 = points[i] + n;
        tris.push_back({r0, l0, r1});
        tris.push_back({l0, r1, l1});
    }
    return tris;
}

Vec2 AttackerStart(int i) {
    return {-4.0f + 8.0f * static_cast<float>(i) / 7.0f, 8.0f};
}

Vec2 SteeringForce(Vec2 position) {
    Vec2 d = kTarget - position;
    return d.Normalized() * kMoveRate;
}

Vec2 CappedVelocity(Vec2 v) {
    return v.SqrMagnitude() > kMoveSpeed * kMoveSpeed ? v.Normalized() * kMoveSpeed : v;
}

// ---------------------------------------------------------------------------------------------
// Through our layer

class Attacker : public engine::MonoBehaviour {
  protected:
    void Awake() override { body_ = GetComponent<engine::Rigidbody2D>(); }
    void FixedUpdate() override {
        body_->AddForce(SteeringForce(body_->position()));
        body_->SetVelocity(CappedVelocity(body_->velocity()));
    }
    void OnCollisionEnter2D(engine::Collision2D& collision) override {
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
        auto eng = std::make_unique<engine::Engine>();
        BuildOurs();
        eng->Frame(0.0);  // Starts
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) {
            eng->Frame(0.02);  // exactly the engine's fixed step
        }
        state.PauseTiming();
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
// Raw Box2D

class RawContacts final : public b2ContactListener {
  public:
    struct Bump {
        b2Body* body;
        b2Vec2 normal;
    };
    void BeginContact(b2Contact* contact) override {
        if (contact->GetManifold()->pointCount == 0) {
            return;
        }
        b2WorldManifold m;
        contact->GetWorldManifold(&m);
        b2Body* a = contact->GetFixtureA()->GetBody();
        b2Body* b = contact->GetFixtureB()->GetBody();
        if (a->GetUserData().pointer != 0) {
            bumps.push_back({a, -m.normal});
        }
        if (b->GetUserData().pointer != 0) {
            bumps.push_back({b, m.normal});
        }
    }
    std::vector<Bump> bumps;
};

b2Body* RawBlock(b2World& world, const Block& b) {
    b2BodyDef def;
    def.position = {b.center.x, b.center.y};
    b2Body* body = world.CreateBody(&def);
    b2FixtureDef fd;
    fd.friction = 0.4f;
    b2PolygonShape box;
    b2CircleShape circle;
    if (b.size.y == 0.0f) {
        circle.m_radius = b.size.x;
        fd.shape = &circle;
    } else {
        box.SetAsBox(b.size.x * 0.5f, b.size.y * 0.5f);
        fd.shape = &box;
    }
    body->CreateFixture(&fd);
    return body;
}

void BM_PhysicsStep_RawBox2D(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
        RawContacts contacts;
        world->SetContactListener(&contacts);
        for (const Block& b : kWalls) {
            RawBlock(*world, b);
        }
        for (const Block& b : kObstacles) {
            RawBlock(*world, b);
        }
        b2BodyDef lineDef;
        lineDef.type = b2_dynamicBody;
        b2Body* line = world->CreateBody(&lineDef);
        for (const auto& t : LineTriangles()) {
            b2Vec2 pts[3] = {{t[0].x, t[0].y}, {t[1].x, t[1].y}, {t[2].x, t[2].y}};
            b2PolygonShape shape;
            shape.Set(pts, 3);
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.density = 1.0f;
            fd.friction = 0.4f;
            line->CreateFixture(&fd);
        }
        b2MassData lineMass;  // 1 kg, as our layer's default mass
        line->GetMassData(&lineMass);
        lineMass.I /= lineMass.mass;
        lineMass.mass = 1.0f;
        line->SetMassData(&lineMass);
        std::vector<b2Body*> attackers;
        for (int i = 0; i < kAttackers; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            Vec2 p = AttackerStart(i);
            def.position = {p.x, p.y};
            def.userData.pointer = 1;  // an attacker: bounces off contacts
            b2Body* body = world->CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = 0.3f;
            b2FixtureDef fd;
            fd.shape = &circle;
            fd.density = 1.0f / (b2_pi * 0.09f);  // mass 1, like ours
            fd.friction = 0.4f;
            body->CreateFixture(&fd);
            attackers.push_back(body);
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
            for (const auto& bump : contacts.bumps) {
                bump.body->ApplyForceToCenter(kBumpPower * bump.normal, true);
            }
            contacts.bumps.clear();
        }
        state.PauseTiming();
        state.counters["lineY"] = line->GetPosition().y;
        world.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_PhysicsStep_Ours)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PhysicsStep_RawBox2D)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
