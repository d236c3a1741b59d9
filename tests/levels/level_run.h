#pragma once
// Plays shipped levels in-process, as a player would: the game scene of the build, the level's
// layout loaded through the game state, one stroke fed through the pointer input a point a frame,
// then frames until the level is won or lost. One runner keeps one scene for many plays, so a
// proof of many seeds costs no program starts.
//
//   levels::LevelRunner runner;
//   auto outcome = runner.Play(6, /*seed*/ 3, runner.HintStroke());

#include "engine/core/engine.h"
#include "engine/core/math.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace levels {

enum class Result { Won, Lost, Undecided };

struct Outcome {
    Result result = Result::Undecided;
    float attackSeconds = 0;  // game time from the end of the stroke to the verdict
    bool strokeStarted = false;
};

class LevelRunner {
  public:
    // Screen 1080x1920 (the 9:16 view); the build folder holds the bundles and scenes.
    explicit LevelRunner(const std::filesystem::path& buildDir = VANTLE_BUILD_DIR);
    ~LevelRunner();

    // Loads layout `layout` with the random numbers seeded by `seed`, draws `stroke` (world
    // points; a single point is a tap) and runs until the verdict.
    Outcome Play(int layout, std::uint32_t seed, const std::vector<engine::Vec2>& stroke);

    // For the layout loaded by Load: its solution path (the points under "Line", and as
    // `draw-hint` traces it: a point about every m_PointDistanceMin), its character point,
    // whether a point is free of colliders, its length budget and the idea it names.
    void Load(int layout, std::uint32_t seed);
    std::vector<engine::Vec2> SolutionPoints() const;
    std::vector<engine::Vec2> HintStroke() const;
    float HintSpacing() const;
    engine::Vec2 CharacterPoint() const;
    bool IsFree(engine::Vec2 point) const;
    float LineBudget() const;
    float LineWidth() const;
    std::string Idea() const;
    int LayoutCount() const;

    // Play on the layout already loaded by Load; `during`, when given, is called after each frame
    // of the attack with the attack's game time so far.
    Outcome PlayLoaded(const std::vector<engine::Vec2>& stroke,
                       const std::function<void(double)>& during = {});

    // Whether the level loaded last is won or lost.
    bool Decided() const;

    // Writes a PNG of what the screen shows now.
    bool Screenshot(const std::filesystem::path& file);

  private:
    void Frame();
    void EnterGame();

    std::filesystem::path data_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace levels
