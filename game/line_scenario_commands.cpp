/*
 * Replays a level's solution path as pointer input, one event per step. The command's step
 * function reads the path from the loaded level on its first run, thins or fills it through
 * TracePath, and on later runs walks the stored points. World points become screen points only
 * when their event is queued, so the camera of that moment counts.
 */
#include "game/line_scenario_commands.h"

#include "engine/core/camera.h"
#include "engine/core/input.h"
#include "engine/core/scenario.h"
#include "engine/core/transform.h"
#include "game/game_manager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace MyGame {
namespace {

using engine::ScenarioError;
using engine::StepResult;
using engine::Vec3;

// Slightly over the spacing, so screen round-off never puts a point just short of the drawer's
// minimum distance and gets it dropped.
constexpr float kSpacingMargin = 1.001f;

// Reads the children of "Line" in child order, which is therefore the order of the stroke. Both
// failures throw, so a path that is returned has at least one point.
std::vector<Vec3> SolutionPath() {
    GameManager* game = GameManager::InstanceOrNull();
    engine::GameObject* level = game != nullptr ? game->LevelObject() : nullptr;
    if (level == nullptr) {
        throw ScenarioError("draw-hint: no level is loaded");
    }
    engine::Transform* line = level->transform().Find("Line");
    if (line == nullptr || line->childCount() == 0) {
        throw ScenarioError("draw-hint: the level '" + level->name() + "' has no solution path");
    }
    std::vector<Vec3> path;
    for (std::size_t i = 0; i < line->childCount(); ++i) {
        path.push_back(line->GetChild(i).position());
    }
    return TracePath(path, game->PointDistanceMin() * kSpacingMargin);
}

engine::Vec2 ToScreen(Vec3 world) {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        throw ScenarioError("draw-hint: the scene has no main camera");
    }
    return camera->WorldToScreenPoint(world).xy();
}

engine::ScenarioCommands::Step DrawHint(const std::vector<std::string>& args) {
    if (!args.empty()) {
        throw ScenarioError("expected draw-hint (no arguments)");
    }
    // The points and the position in them live behind shared pointers because the step function is
    // called repeatedly and may be copied; all copies advance the same stroke.
    auto points = std::make_shared<std::vector<Vec3>>();
    auto next = std::make_shared<std::size_t>(0);
    return [points, next] {
        // The path is read when the step first runs, not when the command is parsed, so a level
        // loaded by an earlier step is found.
        if (*next == 0) {
            *points = SolutionPath();
        }
        std::size_t i = (*next)++;
        using Kind = engine::PointerEvent::Kind;
        // Three points take four calls: Down, Move, Move, then Up at the last point again.
        if (i < points->size()) {
            engine::Input::QueueEvent({i == 0 ? Kind::Down : Kind::Move, ToScreen((*points)[i])});
            return StepResult::RunFrame;
        }
        // back() is valid here because SolutionPath never returns an empty path.
        engine::Input::QueueEvent({Kind::Up, ToScreen(points->back())});
        return StepResult::RunLastFrame;
    };
}

}  // namespace

std::vector<Vec3> TracePath(const std::vector<Vec3>& path, float spacing) {
    // Written as a negated comparison so that a NaN spacing also returns the path as it is.
    if (path.empty() || !(spacing > 0.0f)) {
        return path;
    }
    std::vector<Vec3> out{path.front()};
    for (std::size_t leg = 1; leg < path.size(); ++leg) {
        const Vec3 from = path[leg - 1];
        const Vec3 to = path[leg];
        // Equal steps of at least the spacing, so the corner itself is a point of the stroke.
        const float length = Vec3::Distance(from, to);
        // With spacing 0.3, a leg of length 1 gives floor(3.33) = 3 steps of about 0.333; a leg of
        // 0.2 gives 0, raised to 1, so only its end is added.
        const int steps = std::max(1, static_cast<int>(std::floor(length / spacing)));
        for (int k = 1; k < steps; ++k) {
            out.push_back(Vec3::Lerp(from, to, static_cast<float>(k) / static_cast<float>(steps)));
        }
        // The end is added exactly, not interpolated, and the loop above stops before it so it
        // appears once per leg.
        out.push_back(to);
    }
    return out;
}

void RegisterLineScenarioCommands(engine::ScenarioCommands& commands) {
    // Looking the name up first makes a repeated call leave the existing entry alone.
    if (commands.Find("draw-hint") == nullptr) {
        commands.Register("draw-hint", DrawHint);
    }
}

}  // namespace MyGame
