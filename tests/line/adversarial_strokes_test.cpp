// Random hostile strokes through the line's collider: repeated points, collinear runs, steps of
// 1e-7, coordinates of 1e7, NaN and infinities. None may abort the process (Box2D asserts on a
// bad piece, and every stroke's pieces are made into Box2D shapes), put a piece outside the
// stroke's bounds grown by the half width, or leave a NaN body after 600 physics steps; the
// physics layer must take every piece the collider holds. The geometry and the shapes need no
// stepping: a fixed sample of the worlds, one in kStepEvery, is stepped for the NaN check.
//
// CI runs 100,000 strokes. For a million:
//   VANTLE_STROKES=1000000 build/release/tests/line/line_tests --gtest_filter='Adversarial*'
// Strokes go in batches, many to a world, each stroke its own body (see RunField).

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/line_collider.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// Half widths from next to nothing (every piece welds) to a fat marker.
constexpr float kHalfWidths[] = {0.002f, 0.05f, 0.1f, 0.25f};
constexpr int kSteps = 600;
constexpr int kStepEvery = 10;  // worlds stepped: the first of every ten
constexpr int kShards = 10;
constexpr std::size_t kFieldBatch = 50;  // Box2D's continuous step grows with its square
constexpr std::size_t kFarBatch = 1;     // each one overlaps all the others
constexpr int kGridColumns = 10;
constexpr float kCell = 40.0f;  // far wider than a play field
constexpr int kStrokeLayer = 8;
constexpr int kFarLayer = 9;

int StrokeCount() {
    const char* text = std::getenv("VANTLE_STROKES");
    return text != nullptr ? std::max(1, std::atoi(text)) : 100000;
}

// One stroke of a finger that misbehaves in every way the input could.
class StrokeMaker {
  public:
    explicit StrokeMaker(unsigned seed) : rng_(seed) {}

    std::vector<Vec2> Next() {
        std::vector<Vec2> points;
        int n = Chance(0.1) ? Int(0, 2) : Int(2, Chance(0.05) ? 120 : 24);
        Vec2 p{Uniform(-6, 6), Uniform(-10, 10)};
        float heading = Uniform(0, 6.2831853f);
        int straight = 0;  // points left in a collinear run
        for (int i = 0; i < n; ++i) {
            points.push_back(p);
            if (straight > 0) {
                --straight;
            } else if (Chance(0.15)) {
                straight = Int(2, 12);
            } else {
                heading += Chance(0.1) ? 3.1415927f : Uniform(-1.2f, 1.2f);
            }
            p = p + Vec2(std::cos(heading), std::sin(heading)) * Step();
        }
        const float inf = std::numeric_limits<float>::infinity();
        if (Chance(0.12)) {
            Spoil(points, {std::nanf(""), inf, -inf});
        }
        if (Chance(0.03)) {
            Spoil(points, {1e7f, -1e7f});
        }
        return points;
    }

  private:
    float Step() {
        switch (Int(0, 8)) {
            case 0:
                return 0.0f;  // the same point again
            case 1:
                return 1e-7f;
            case 2:
                return std::pow(10.0f, Uniform(-6, -2));  // below and around the weld distance
            case 3:
                return 0.005f;  // the linear slop
            default:
                return Uniform(0.05f, 1.0f);
        }
    }
    // One to three points get `values` in x, in y or in both.
    void Spoil(std::vector<Vec2>& points, std::initializer_list<float> values) {
        if (points.empty()) {
            return;
        }
        for (int k = Int(1, 4); k > 0; --k) {
            Vec2& p = points[static_cast<std::size_t>(Int(0, static_cast<int>(points.size())))];
            float value = values.begin()[Int(0, static_cast<int>(values.size()))];
            int axes = Int(0, 3);
            if (axes != 1) {
                p.x = value;
            }
            if (axes != 0) {
                p.y = value;
            }
        }
    }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    int Int(int lo, int hiExclusive) {
        return std::uniform_int_distribution<int>(lo, hiExclusive - 1)(rng_);
    }
    float Uniform(float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng_);
    }

    std::mt19937 rng_;
};

struct Bounds {
    float minX = std::numeric_limits<float>::infinity();
    float minY = minX;
    float maxX = -minX;
    float maxY = -minX;

    void Add(Vec2 p) {
        if (std::isfinite(p.x) && std::isfinite(p.y)) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    }
    bool HoldsGrown(Vec2 p, float by) const {
        return p.x >= minX - by && p.x <= maxX + by && p.y >= minY - by && p.y <= maxY + by;
    }
};

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

struct Tally {
    long strokes = 0;
    long triangles = 0;
    long skipped = 0;
    long nonFiniteStrokes = 0;
    long failures = 0;
    long stepped = 0;
};

void Fail(Tally& tally, const std::string& what) {
    if (++tally.failures <= 10) {
        ADD_FAILURE() << what;
    }
}

// A stroke that reaches far beyond any play field (values of 1e7) would lie across every cell.
bool Far(const Bounds& b) {
    const float reach = 50.0f;
    return b.minX < -reach || b.maxX > reach || b.minY < -reach || b.maxY > reach;
}

// Puts one stroke into the world as its own body at `at`, and checks its pieces.
struct Stroke {
    std::vector<Vec2> points;
    float halfWidth = 0.1f;
    Bounds bounds;
};

engine::GameObject& AddStroke(const Stroke& s, Vec2 at, int layer, Tally& tally) {
    const std::vector<Vec2>& stroke = s.points;
    engine::GameObject& line = engine::GameObject::Create("Line");
    line.SetLayer(layer);
    line.transform().SetPosition(at);
    line.AddComponent<engine::Rigidbody2D>();
    auto& collider = line.AddComponent<engine::PolygonCollider2D>();
    MyGame::LineColliderResult built = MyGame::WriteLineCollider(stroke, s.halfWidth, collider);
    ++tally.strokes;
    tally.triangles += built.triangles;
    tally.skipped += built.skipped;
    bool finite = std::all_of(stroke.begin(), stroke.end(), Finite);
    tally.nonFiniteStrokes += finite ? 0 : 1;
    long expected = stroke.size() < 2 ? 0 : 2 * static_cast<long>(stroke.size()) - 2;
    if (built.triangles + built.skipped != expected) {
        Fail(tally, fmt::format("a stroke of {} points gave {} triangles", stroke.size(),
                                built.triangles + built.skipped));
    }
    for (std::size_t path = 0; path < collider.pathCount(); ++path) {
        for (Vec2 p : collider.GetPath(path)) {
            if (!s.bounds.HoldsGrown(p, s.halfWidth)) {
                Fail(tally, fmt::format("stroke {}: path {} leaves the stroke's bounds",
                                        tally.strokes, path));
            }
        }
    }
    return line;
}

// Makes the Box2D shapes of a world of strokes and checks them; steps the world when `step`.
void Simulate(engine::Engine& engine, const std::vector<engine::GameObject*>& lines, bool step,
              Tally& tally) {
    auto& world = engine.Service<engine::PhysicsWorld>();
    world.Sync();
    for (engine::GameObject* line : lines) {
        auto* collider = line->GetComponent<engine::PolygonCollider2D>();
        if (world.PieceCount(*collider) != collider->pathCount()) {
            Fail(tally, "the physics layer refused a piece the collider kept");
        }
    }
    if (!step) {
        return;
    }
    tally.stepped += static_cast<long>(lines.size());
    for (int i = 0; i < kSteps; ++i) {
        engine.Frame(0.02);
    }
    for (engine::GameObject* line : lines) {
        auto* body = line->GetComponent<engine::Rigidbody2D>();
        if (!Finite(body->position()) || !std::isfinite(body->rotation()) ||
            !Finite(body->velocity()) || !std::isfinite(body->angularVelocity())) {
            Fail(tally, fmt::format("a body holds NaN or infinity after {} steps", kSteps));
        }
    }
}

// Strokes within reach: each over its own floor, just under it so it lands at once and soon
// sleeps, in a grid of cells that never meet. Strokes do not touch one another.
void RunField(const std::vector<Stroke>& strokes, bool step, Tally& tally) {
    engine::Engine engine;
    engine::Physics2D::IgnoreLayerCollision(kStrokeLayer, kStrokeLayer);
    std::vector<engine::GameObject*> lines;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const Stroke& s = strokes[i];
        Vec2 cell{static_cast<float>(i % kGridColumns) * kCell,
                  static_cast<float>(i / kGridColumns) * kCell};
        float floorY = std::isfinite(s.bounds.minY) ? s.bounds.minY - 1.0f : -12.0f;
        engine::GameObject& floor = engine::GameObject::Create("Floor");
        floor.transform().SetPosition(cell + Vec2(0, floorY));
        auto& ground = floor.AddComponent<engine::BoxCollider2D>();
        ground.SetSize({kCell - 4, 1});
        ground.SetFriction(1.0f);
        lines.push_back(&AddStroke(s, cell, kStrokeLayer, tally));
    }
    Simulate(engine, lines, step, tally);
}

// Strokes of 1e7 overlap everything, so a few at a time fall freely on a layer touching nothing.
void RunFar(const std::vector<Stroke>& strokes, bool step, Tally& tally) {
    engine::Engine engine;
    for (int layer = 0; layer < engine::LayerMask::kLayerCount; ++layer) {
        engine::Physics2D::IgnoreLayerCollision(kFarLayer, layer);
    }
    std::vector<engine::GameObject*> lines;
    for (const Stroke& s : strokes) {
        lines.push_back(&AddStroke(s, {}, kFarLayer, tally));
    }
    Simulate(engine, lines, step, tally);
}

void RunShard(unsigned seed, int count, Tally& tally) {
    StrokeMaker maker(seed);
    std::vector<Stroke> field;
    std::vector<Stroke> far;
    int fieldWorlds = 0;
    int farWorlds = 0;
    auto flush = [&](bool all) {
        if (field.size() >= kFieldBatch || (all && !field.empty())) {
            RunField(field, fieldWorlds++ % kStepEvery == 0, tally);
            field.clear();
        }
        if (far.size() >= kFarBatch || (all && !far.empty())) {
            RunFar(far, farWorlds++ % kStepEvery == 0, tally);
            far.clear();
        }
    };
    for (int i = 0; i < count; ++i) {
        Stroke s{maker.Next(), kHalfWidths[i % 4], {}};
        for (Vec2 p : s.points) {
            s.bounds.Add(p);
        }
        (Far(s.bounds) ? far : field).push_back(std::move(s));
        flush(false);
    }
    flush(true);
}

class AdversarialStrokes : public ::testing::TestWithParam<int> {};

TEST_P(AdversarialStrokes, NeverAbortNeverNaNNeverOutsideTheirBounds) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    int shard = GetParam();
    int total = StrokeCount();
    int count = total / kShards + (shard < total % kShards ? 1 : 0);
    Tally tally;
    RunShard(20261230u + static_cast<unsigned>(shard), count, tally);
    engine::Log::SetConsoleLevel(engine::LogLevel::Info);
    EXPECT_EQ(tally.failures, 0);
    EXPECT_EQ(tally.strokes, count);
    std::printf(
        "shard %d: %ld strokes (%ld with NaN or infinity, %ld stepped), %ld triangles kept, %ld "
        "skipped\n",
        shard, tally.strokes, tally.nonFiniteStrokes, tally.stepped, tally.triangles,
        tally.skipped);
}

// Separate cases, so the test runner spreads them over its jobs.
INSTANTIATE_TEST_SUITE_P(Shards, AdversarialStrokes, ::testing::Range(0, kShards));

}  // namespace
