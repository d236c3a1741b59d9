// The finished line's collider: a line drawn to its full length budget, its triangles written into
// the polygon collider and the body put into the world (Box2D's pieces made, the mass set), as
// the line drawer does when the finger lifts. The goal is at most 0.3 ms.
//
// The line's width, point spacing and budget are the game scene's (GameManager's fields), so the
// figure follows the tuning. The stroke is a wave with points exactly the spacing apart, which
// is the most points a line within the budget can have.

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/line_collider.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <optional>
#include <vector>

namespace {

using engine::Vec2;

struct LineTuning {
    float width = 0.0f;
    float spacing = 0.0f;
    float budget = 0.0f;
};

std::optional<LineTuning> SceneTuning() {
    std::ifstream file(VANTLE_GAME_SCENE);
    nlohmann::json scene = nlohmann::json::parse(file, nullptr, false);
    if (scene.is_discarded()) {
        return std::nullopt;
    }
    for (const auto& root : scene.value("roots", nlohmann::json::array())) {
        for (const auto& component : root.value("components", nlohmann::json::array())) {
            if (component.value("type", "") == "GameManager") {
                const auto& f = component.at("fields");
                return LineTuning{f.value("m_LineWidth", 0.0f), f.value("m_PointDistanceMin", 0.0f),
                                  f.value("m_LineLengthMax", 0.0f)};
            }
        }
    }
    return std::nullopt;
}

// Points `spacing` apart along a wave until the length reaches the budget; the drawer keeps the
// point that crosses it.
std::vector<Vec2> FullBudgetStroke(const LineTuning& t) {
    std::vector<Vec2> points{{-4.0f, 2.0f}};
    float length = 0.0f;
    float heading = 0.0f;
    while (length < t.budget) {
        heading = 0.9f * std::sin(static_cast<float>(points.size()) * 0.15f);
        points.push_back(points.back() + Vec2(std::cos(heading), std::sin(heading)) * t.spacing);
        length += t.spacing;
    }
    return points;
}

void BM_FinishedLineIntoTheWorld(benchmark::State& state) {
    std::optional<LineTuning> tuning = SceneTuning();
    if (!tuning || !(tuning->spacing > 0.0f) || !(tuning->budget > 0.0f)) {
        state.SkipWithError("no GameManager line tuning in " VANTLE_GAME_SCENE);
        return;
    }
    std::vector<Vec2> stroke = FullBudgetStroke(*tuning);
    engine::Engine eng;
    engine::GameObject& line = engine::GameObject::Create("LineDrawer");
    auto& body = line.AddComponent<engine::Rigidbody2D>();
    auto& collider = line.AddComponent<engine::PolygonCollider2D>();
    auto& world = eng.Service<engine::PhysicsWorld>();
    MyGame::LineColliderResult built;
    for (auto _ : state) {
        state.PauseTiming();
        // The drawer between lines: the body out of the world, and a step taken since, as the
        // game takes one every frame (Box2D's broad phase only settles its moves in a step).
        body.SetSimulated(false);
        world.Step(0.02f);
        state.ResumeTiming();
        body.SetSimulated(true);
        built = MyGame::WriteLineCollider(stroke, tuning->width * 0.5f, collider);
        world.Sync();
    }
    if (world.PieceCount(collider) != static_cast<std::size_t>(built.triangles)) {
        state.SkipWithError("the world did not take every triangle");
    }
    state.counters["points"] = static_cast<double>(stroke.size());
    state.counters["triangles"] = built.triangles;
}

}  // namespace

BENCHMARK(BM_FinishedLineIntoTheWorld)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
