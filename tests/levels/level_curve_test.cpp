// The difficulty curve across all shipped layouts, from the first-try counts the play tests leave
// in the build folder (ctest runs those first; a level whose counts are missing or older than the
// content or this program is played here):
// - from level 6 on, each first try (domes of radius 1.2 to 2.4, a box, a flat roof) wins at most
//   5 of 10 on at least 20 of the 25 levels;
// - the first tries and random budget strokes win less as the levels go on: the rank correlation
//   of their wins with the level number is -0.6 or lower.
//
// The per-level table (idea, solution, variations, each first try, random strokes, tap), fresh:
//   level_curve_tests --gtest_also_run_disabled_tests --gtest_filter='*LevelTable*'
// with VANTLE_LEVELS=7 or VANTLE_LEVELS=1-15 for some levels only, and VANTLE_FIRST_SEED=1001 to
// play seeds no test uses.
#include "tests/levels/proof_plays.h"
#include "tests/levels/shipped_layouts.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using levels::Result;

constexpr int kMostWinsOfANaiveTry = 5;
constexpr int kLevelsItMustLoseOn = 20;
constexpr double kCurveAtMost = -0.6;

std::filesystem::path Program() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

const std::vector<levels::FirstTryWins>& AllCounts() {
    static const auto counts = [] {
        std::vector<levels::FirstTryWins> all;
        for (int layout : levels::LayoutNumbers()) {
            auto fresh = levels::Fresh(layout, Program());
            all.push_back(fresh ? *fresh : levels::PlayFirstTries(layout));
        }
        return all;
    }();
    return counts;
}

bool AllRebuilt() {
    auto layouts = levels::LayoutNumbers();
    return std::all_of(layouts.begin(), layouts.end(), levels::IsRebuilt);
}

class DifficultyCurve : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!levels::kFullRuns)
            GTEST_SKIP() << "the curve counts the full seeds of the release build";
        if (!AllRebuilt())
            GTEST_SKIP() << "the old layouts were not built for these bars";
    }
};

TEST_F(DifficultyCurve, FromLevelSixEachFirstTryLosesMostSeedsOnTwentyOfTwentyFiveLevels) {
    const auto& counts = AllCounts();
    auto tries = levels::FirstTries();
    for (std::size_t t = 0; t < tries.size(); ++t) {
        int lost = 0, levels = 0;
        for (std::size_t i = levels::kFirstLevelThatNeedsThought - 1; i < counts.size(); ++i) {
            ++levels;
            if (counts[i].tries[t] <= kMostWinsOfANaiveTry)
                ++lost;
        }
        fmt::print("{} wins at most {}/10 on {} of levels 6 to {}\n", tries[t].name,
                   kMostWinsOfANaiveTry, lost, levels + 5);
        EXPECT_GE(lost, kLevelsItMustLoseOn * levels / 25) << tries[t].name;
    }
}

TEST_F(DifficultyCurve, FirstTriesAndRandomStrokesWinLessAsTheLevelsGoOn) {
    std::vector<double> level, tries, random;
    for (const auto& counts : AllCounts()) {
        level.push_back(static_cast<double>(level.size() + 1));
        tries.push_back(counts.Sum());
        random.push_back(counts.random);
    }
    double triesCurve = levels::Spearman(level, tries);
    double randomCurve = levels::Spearman(level, random);
    fmt::print("Spearman, wins against level: first tries {:.3f}, random strokes {:.3f}\n",
               triesCurve, randomCurve);
    EXPECT_LE(triesCurve, kCurveAtMost);
    EXPECT_LE(randomCurve, kCurveAtMost);
}

TEST(SpearmanRank, MatchesHandWorkedCases) {
    EXPECT_DOUBLE_EQ(levels::Spearman({1, 2, 3, 4}, {10, 20, 30, 40}), 1.0);
    EXPECT_DOUBLE_EQ(levels::Spearman({1, 2, 3, 4}, {9, 7, 5, 1}), -1.0);
    // Ties share their mean rank: ranks (1, 2, 3) against (1.5, 1.5, 3).
    EXPECT_NEAR(levels::Spearman({1, 2, 3}, {0.5, 0.5, 0.9}), 0.8660254, 1e-6);
}

TEST(LevelTable, DISABLED_PrintsTheWinsOfEveryLayout) {
    const char* seedText = std::getenv("VANTLE_FIRST_SEED");
    int first = seedText != nullptr ? std::atoi(seedText) : 1;
    auto tries = levels::FirstTries();
    std::string head = "| level | idea | solution | variations (worst, all) |";
    std::string rule = "|---|---|---|---|";
    for (const auto& t : tries) {
        head += fmt::format(" {} |", t.name);
        rule += "---|";
    }
    fmt::print(
        "seeds {} to {}; wins out of {} unless marked\n{} random /{} | tap lost |\n{}---|---|\n",
        first, first + levels::kSeeds - 1, levels::kSeeds, head, levels::kRandomStrokes, rule);
    std::vector<double> level, trySums, randoms;
    for (int layout : levels::LevelsAsked()) {
        int solution =
            levels::Count(layout, levels::kSeeds, Result::Won, levels::Solution(), first);
        int worst = levels::kVariationSeeds, perfect = 0;
        for (int v = 1; v <= levels::kVariations; ++v) {
            int wins = levels::Count(layout, levels::kVariationSeeds, Result::Won,
                                     levels::Variation(v), first);
            worst = std::min(worst, wins);
            perfect += wins == levels::kVariationSeeds ? 1 : 0;
        }
        auto wins = levels::PlayFirstTries(layout, first);
        int tap = levels::Count(layout, levels::kSeeds, Result::Lost, levels::Tap(), first);
        levels::Runner().Load(layout, 1);
        std::string row =
            fmt::format("| {} | {} | {} | {}, {}/{} |", layout, levels::Runner().Idea(), solution,
                        worst, perfect, levels::kVariations);
        for (int w : wins.tries)
            row += fmt::format(" {} |", w);
        fmt::print("{} {} | {} |\n", row, wins.random, tap);
        std::fflush(stdout);
        level.push_back(layout);
        trySums.push_back(wins.Sum());
        randoms.push_back(wins.random);
    }
    if (level.size() > 2)
        fmt::print("Spearman, wins against level: first tries {:.3f}, random strokes {:.3f}\n",
                   levels::Spearman(level, trySums), levels::Spearman(level, randoms));
}

}  // namespace
