// The proof of every shipped layout, played in-process on the build's own content:
// - drawn with its own solution path (the points of `draw-hint`) it is won in at least 9 of 10
// seeds;
// - with a tap and no line it is lost in at least 9 of 10 seeds;
// - from level 6 on, one straight horizontal line just above the character does not win all 10.
// Each case of each layout is its own test, so ctest runs them side by side.
//
// The table of win shares (solution path, 50 random budget strokes, tap, flat line) and the rank
// correlation of the random strokes' share with the level number:
//   level_play_tests --gtest_also_run_disabled_tests --gtest_filter='*LevelTable*'
#include "tests/levels/shipped_layouts.h"
#include "tests/levels/strokes.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>

namespace {

using levels::LayoutNumbers;
using levels::Runner;

constexpr int kSeeds = 10;
constexpr int kRandomStrokes = 50;
constexpr int kFirstLevelThatNeedsThought = 6;
constexpr float kFlatLineGap = 1.1f;  // over the character point: just clear of its head

// How many of `plays` runs of `layout` end in `wanted`; run k has seed k and strokeFor(k).
int Count(int layout, int plays, levels::Result wanted,
          const std::function<std::vector<engine::Vec2>(int)>& strokeFor) {
    int count = 0;
    for (int seed = 1; seed <= plays; ++seed) {
        Runner().Load(layout, static_cast<std::uint32_t>(seed));
        if (Runner().PlayLoaded(strokeFor(seed)).result == wanted)
            ++count;
    }
    return count;
}

levels::IsFreeTest FreeTest() {
    return [](engine::Vec2 p) { return Runner().IsFree(p); };
}

std::vector<engine::Vec2> Hint(int) {
    return Runner().HintStroke();
}
std::vector<engine::Vec2> Tap(int) {
    return levels::TapStroke(Runner().CharacterPoint(), FreeTest());
}
std::vector<engine::Vec2> FlatLine(int) {
    return levels::FlatLineAbove(Runner().CharacterPoint(), Runner().LineBudget(), kFlatLineGap,
                                 FreeTest());
}
std::vector<engine::Vec2> RandomBudgetStroke(int seed) {
    return levels::RandomStroke(static_cast<std::uint32_t>(seed), Runner().LineBudget(),
                                FreeTest());
}

class LayoutProof : public ::testing::TestWithParam<int> {};

TEST_P(LayoutProof, ItsSolutionPathWinsInNineOfTenSeeds) {
    EXPECT_GE(Count(GetParam(), kSeeds, levels::Result::Won, Hint), kSeeds - 1);
}

TEST_P(LayoutProof, ATapLosesInNineOfTenSeeds) {
    EXPECT_GE(Count(GetParam(), kSeeds, levels::Result::Lost, Tap), kSeeds - 1);
}

TEST_P(LayoutProof, AFlatLineAboveTheCharacterDoesNotAlwaysWinFromLevelSix) {
    if (GetParam() < kFirstLevelThatNeedsThought)
        GTEST_SKIP() << "the first levels teach the line; a roof may do";
    EXPECT_LT(Count(GetParam(), kSeeds, levels::Result::Won, FlatLine), kSeeds);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutProof, ::testing::ValuesIn(LayoutNumbers()),
                         [](const auto& param) { return std::to_string(param.param); });

// Ranks 1..n with ties sharing their mean rank.
std::vector<double> Ranks(const std::vector<double>& values) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](auto a, auto b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]])
            ++j;
        for (std::size_t k = i; k <= j; ++k)
            ranks[order[k]] = static_cast<double>(i + j) / 2.0 + 1.0;
        i = j + 1;
    }
    return ranks;
}

double Spearman(const std::vector<double>& a, const std::vector<double>& b) {
    auto ra = Ranks(a), rb = Ranks(b);
    double ma = std::accumulate(ra.begin(), ra.end(), 0.0) / static_cast<double>(ra.size());
    double mb = std::accumulate(rb.begin(), rb.end(), 0.0) / static_cast<double>(rb.size());
    double sab = 0, saa = 0, sbb = 0;
    for (std::size_t i = 0; i < ra.size(); ++i) {
        sab += (ra[i] - ma) * (rb[i] - mb);
        saa += (ra[i] - ma) * (ra[i] - ma);
        sbb += (rb[i] - mb) * (rb[i] - mb);
    }
    return saa > 0 && sbb > 0 ? sab / std::sqrt(saa * sbb) : 0.0;
}

TEST(SpearmanRank, MatchesHandWorkedCases) {
    EXPECT_DOUBLE_EQ(Spearman({1, 2, 3, 4}, {10, 20, 30, 40}), 1.0);
    EXPECT_DOUBLE_EQ(Spearman({1, 2, 3, 4}, {9, 7, 5, 1}), -1.0);
    // Ties share their mean rank: ranks (1, 2, 3) against (1.5, 1.5, 3).
    EXPECT_NEAR(Spearman({1, 2, 3}, {0.5, 0.5, 0.9}), 0.8660254, 1e-6);
}

TEST(LevelTable, DISABLED_PrintsTheWinSharesOfEveryLayout) {
    std::vector<double> level, randomShare;
    fmt::print(
        "| layout | hint wins /10 | random strokes won /50 | tap lost /10 | flat line "
        "wins /10 |\n|---|---|---|---|---|\n");
    for (int layout : LayoutNumbers()) {
        int hint = Count(layout, kSeeds, levels::Result::Won, Hint);
        int random = Count(layout, kRandomStrokes, levels::Result::Won, RandomBudgetStroke);
        int tap = Count(layout, kSeeds, levels::Result::Lost, Tap);
        int flat = Count(layout, kSeeds, levels::Result::Won, FlatLine);
        fmt::print("| {} | {} | {} ({:.0f} %) | {} | {} |\n", layout, hint, random,
                   100.0 * random / kRandomStrokes, tap, flat);
        std::fflush(stdout);
        level.push_back(layout);
        randomShare.push_back(static_cast<double>(random) / kRandomStrokes);
    }
    fmt::print("Spearman rank correlation, random-stroke win share vs level: {:.3f}\n",
               Spearman(level, randomShare));
}

}  // namespace
