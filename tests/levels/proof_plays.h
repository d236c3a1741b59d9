#pragma once
// How the proof plays a layout: the cases (the solution path and its variations, the first tries
// a person draws, random budget strokes, a tap), the seeds each runs on, and the win counts they
// give. The play tests run them level by level and leave each level's first-try counts in the
// build folder; the curve tests read those counts across all levels.
//
// The sanitizer build plays fewer seeds (its runs are slower); the bars that count across seeds
// and levels are for the full runs of the release build.

#include "tests/levels/level_run.h"
#include "tests/levels/strokes.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace levels {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kFullRuns = false;
#else
inline constexpr bool kFullRuns = true;
#endif

inline constexpr int kSeeds = 10;  // the solution path, a tap, each first try
inline constexpr int kVariations = 10;
inline constexpr int kVariationSeeds = kFullRuns ? 10 : 2;
inline constexpr int kTrySeeds = kFullRuns ? 10 : 3;
inline constexpr int kRandomStrokes = kFullRuns ? 50 : 5;
inline constexpr int kFirstLevelThatNeedsThought = 6;
inline constexpr int kFirstLevelOfTheHardThird = 16;

// Whether the layout is built to the widened proof: it names its idea (LevelLayout.m_Idea). The
// bars that the old layouts were not built for hold for these; all levels, once every layout is
// redone.
bool IsRebuilt(int layout);

struct Play {
    std::string name;
    std::function<Stroke(int seed)> stroke;  // for the layout the runner has loaded
};

// The shapes a person tries first: domes of radius 1.2, 1.6, 2.0 and 2.4, a box, a flat roof.
std::vector<Play> FirstTries();
Play Solution();
Play Variation(int number);  // 1 to kVariations
Play RandomBudgetStroke();
Play Tap();

// How many of `seeds` plays of `layout` end in `wanted`; play k runs on seed k (from `firstSeed`)
// with `play.stroke(k)`.
int Count(int layout, int seeds, Result wanted, const Play& play, int firstSeed = 1);

// One level's first-try counts: wins out of kTrySeeds for each of FirstTries, in order, and
// wins out of kRandomStrokes random budget strokes.
struct FirstTryWins {
    std::vector<int> tries;
    int random = 0;
    int Sum() const;
};
FirstTryWins PlayFirstTries(int layout, int firstSeed = 1);

// Where the play tests leave a level's counts; Fresh reads them back only when they are newer
// than the layout bundle and than `program` (a count of older content or code is not used).
std::filesystem::path CountsFile(int layout);
void Save(int layout, const FirstTryWins& wins);
std::optional<FirstTryWins> Fresh(int layout, const std::filesystem::path& program);

// The levels named by VANTLE_LEVELS ("7", "1-15"), or all without it.
std::vector<int> LevelsAsked();

// Spearman's rank correlation, ties sharing their mean rank.
double Spearman(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace levels
