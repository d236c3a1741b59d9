/*
 * Drives the built game inside the test process: Load brings up a level through the game manager
 * and state machine, PlayLoaded queues a stroke as pointer events with a frame after each, and
 * frames run on until the manager's status is Win or Fail. The manager, the state machine and the
 * random generator are shared by all plays, so Load must come before PlayLoaded and before the
 * queries on the loaded level. After a verdict PlayLoaded waits for the game to leave its playing
 * state, because Load starts a level differently depending on that state.
 */
#include "tests/levels/level_run.h"

#include "tests/levels/strokes.h"
#include "tests/support/built_game.h"

#include "engine/core/camera.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/scenario.h"
#include "engine/physics/physics2d.h"
#include "engine/render/render_system.h"
#include "framework/fsm_manager.h"
#include "game/fail_state.h"
#include "game/game_manager.h"
#include "game/game_state.h"
#include "game/level_layout.h"
#include "game/player_data.h"
#include "game/win_state.h"

#include <unistd.h>

#include <cmath>
#include <stdexcept>

namespace levels {
namespace {

constexpr double kFrameTime = 1.0 / 60.0;
// The attack lasts 5 s; a verdict comes by then, or the level is stuck.
constexpr double kAttackLimit = 7.0;
// Bounds the wait for the win or fail state after a verdict, at about 120 frames.
constexpr double kSequenceLimit = 2.0;

MyGame::GameManager& Manager() {
    return MyGame::GameManager::Instance();
}

// Strokes are in world units but pointer events carry screen positions; the camera is read at each
// call, so a point is converted with the view of its own frame.
engine::Vec2 ToScreen(engine::Vec2 world) {
    return engine::Camera::main()->WorldToScreenPoint(engine::Vec3(world)).xy();
}

void Pointer(engine::PointerEvent::Kind kind, engine::Vec2 world) {
    // This only queues the event; the caller runs a frame after it, which keeps the stroke at one
    // point a frame.
    engine::Input::QueueEvent({kind, ToScreen(world)});
}

bool IsDecided(MyGame::GameStatus s) {
    return s == MyGame::GameStatus::Win || s == MyGame::GameStatus::Fail;
}

}  // namespace

LevelRunner::LevelRunner(const std::filesystem::path& buildDir)
    : data_(std::filesystem::temp_directory_path() /
            ("vantle-levels-" + std::to_string(getpid()))) {
    // The folder name holds the process id, so test programs running side by side keep separate
    // data; a folder left by an earlier process with the same id is cleared first.
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    test_support::ResetSavedHolders();
    engine_ = std::make_unique<engine::Engine>(test_support::BuiltGameEnvironment(data_, buildDir));
    test_support::LoadBuiltGameScene(buildDir);
    for (int i = 0; i < 3; ++i)
        Frame();
    if (MyGame::GameManager::InstanceOrNull() == nullptr)
        throw std::runtime_error("the game scene has no GameManager");
    // The first-game guide would show the hint over the first level only; it plays no part.
    MyGame::PlayerData::FirstGame().SetValue(false);
}

LevelRunner::~LevelRunner() {
    // The engine goes first, while its data folder still exists. The removal below takes an error
    // code, so a failure there cannot throw out of the destructor.
    engine_.reset();
    test_support::ResetSavedHolders();
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
}

void LevelRunner::Frame() {
    engine_->Frame(kFrameTime);
}

int LevelRunner::LayoutCount() const {
    return Manager().LayoutCount();
}

float LevelRunner::LineBudget() const {
    return Manager().LineLengthBudget();
}

std::string LevelRunner::Idea() const {
    engine::GameObject* level = Manager().LevelObject();
    // A missing level or a level without the component gives an empty idea.
    const auto* rules = level != nullptr ? level->GetComponent<MyGame::LevelLayout>() : nullptr;
    return rules != nullptr ? rules->m_Idea : std::string();
}

float LevelRunner::LineWidth() const {
    return Manager().m_LineWidth;
}

void LevelRunner::Load(int layout, std::uint32_t seed) {
    // As the win screen does: the level label follows.
    Manager().SetLevelId(layout - 1);
    Manager().UnlockNextLevel();
    // Seeded before the level is started, so random numbers drawn during the start already depend
    // on the seed.
    engine::Random::InitState(seed);
    auto& fsm = GameFramework::FsmManager::Instance();
    // Two loads in a row, or a play that never reached a verdict, leave the machine in GameState;
    // the level is then started directly instead of by a state change.
    if (fsm.IsState<MyGame::GameState>())
        Manager().GameStart();
    else
        fsm.ChangeState<MyGame::GameState>();
    // The layout's objects start (the character registers as the attackers' target).
    Frame();
    Frame();
}

// Takes the children of "Line" in their order, which is the drawing order; without a level or that
// child the list is empty.
std::vector<engine::Vec2> LevelRunner::SolutionPoints() const {
    std::vector<engine::Vec2> points;
    engine::GameObject* level = Manager().LevelObject();
    engine::Transform* line = level != nullptr ? level->transform().Find("Line") : nullptr;
    if (line != nullptr)
        for (engine::Transform* point : line->children())
            points.push_back(point->position().xy());
    return points;
}

float LevelRunner::HintSpacing() const {
    // Slightly above the minimum distance, so small rounding errors do not bring neighbouring
    // points below it: a minimum of 0.1 gives 0.1001.
    return Manager().PointDistanceMin() * 1.001f;
}

// The points `draw-hint` feeds, one a frame.
std::vector<engine::Vec2> LevelRunner::HintStroke() const {
    return Trace(SolutionPoints(), HintSpacing());
}

// Needs a loaded level. Only its direct children are searched, and the first with either component
// gives the point.
engine::Vec2 LevelRunner::CharacterPoint() const {
    engine::GameObject* level = Manager().LevelObject();
    for (engine::Transform* child : level->transform().children())
        for (const auto& c : child->gameObject().components())
            if (c->TypeName() == "RescueObject" || c->TypeName() == "RolePoint")
                return child->position().xy();
    throw std::runtime_error("the level has no character");
}

// Asks the physics world as it stands now, so strokes are built after Load and before the play
// moves anything.
bool LevelRunner::IsFree(engine::Vec2 point) const {
    return engine::Physics2D::OverlapPoint(point) == nullptr;
}

Outcome LevelRunner::Play(int layout, std::uint32_t seed, const std::vector<engine::Vec2>& stroke) {
    Load(layout, seed);
    return PlayLoaded(stroke);
}

Outcome LevelRunner::PlayLoaded(const std::vector<engine::Vec2>& stroke,
                                const std::function<void(double)>& during) {
    Outcome outcome;
    // An empty stroke sends no events and stays Undecided with strokeStarted false.
    if (stroke.empty())
        return outcome;
    Pointer(engine::PointerEvent::Kind::Down, stroke.front());
    Frame();
    // Point 0 went with the press, so moves begin at 1; a stroke of one point has no moves and
    // becomes a tap.
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        if (Manager().GetGameStatus() != MyGame::GameStatus::Drawing)
            break;  // the budget ended the stroke
        Pointer(engine::PointerEvent::Kind::Move, stroke[i]);
        Frame();
    }
    // Sent even when the loop broke off early, so the pointer is not left down for the next play.
    Pointer(engine::PointerEvent::Kind::Up, stroke.back());
    Frame();
    // The verdict can fall in the release frame itself, so a decided level also counts as started.
    outcome.strokeStarted = Manager().GetGameStatus() == MyGame::GameStatus::Attack ||
                            IsDecided(Manager().GetGameStatus());
    if (!outcome.strokeStarted)
        return outcome;
    double t = 0;
    while (!IsDecided(Manager().GetGameStatus()) && t < kAttackLimit) {
        Frame();
        t += kFrameTime;
        // Called after the frame and before the loop tests the status again, so the callback also
        // sees the verdict frame; its first t is 1/60 s.
        if (during)
            during(t);
    }
    outcome.attackSeconds = static_cast<float>(t);
    auto status = Manager().GetGameStatus();
    // Running into kAttackLimit leaves Undecided, which is neither a win nor a loss.
    outcome.result = status == MyGame::GameStatus::Win    ? Result::Won
                     : status == MyGame::GameStatus::Fail ? Result::Lost
                                                          : Result::Undecided;
    // Let the win or fail sequence reach its state, so the next play starts from it.
    auto& fsm = GameFramework::FsmManager::Instance();
    for (double s = 0; IsDecided(status) && s < kSequenceLimit && fsm.IsState<MyGame::GameState>();
         s += kFrameTime)
        Frame();
    return outcome;
}

bool LevelRunner::Decided() const {
    return levels::IsDecided(Manager().GetGameStatus());
}

bool LevelRunner::Screenshot(const std::filesystem::path& file) {
    // The frame run here moves the game on by 1/60 s, which PlayLoaded does not add to its attack
    // time when the picture is taken from `during`. Without a provider the result is false.
    engine_->Service<engine::RenderSystem>();
    Frame();
    const auto& provider = engine::GetScreenshotProvider();
    std::string error;
    return provider && provider(file.string(), error);
}

}  // namespace levels
