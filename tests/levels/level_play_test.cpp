// The proof of every shipped layout, played in-process on the build's own content, one test per
// case and layout so that ctest runs them side by side:
// - drawn with its own solution path (the points of `draw-hint`) it is won on every seed, and so
//   is each of ten small variations of that path (points moved by up to 0.15, a few left out);
// - with a tap and no line it is lost on every seed;
// - the first tries (domes of radius 1.2 to 2.4, a box, a flat roof) and random budget strokes
//   are played and their wins left for the curve tests (level_curve_test.cpp); from level 16 on
//   none of the first tries wins more than 8 of 10.
// Layouts not yet rebuilt to these bars keep the old ones: the path and the tap 9 of 10.
//
// One level's counts, printed:  level_play_tests --gtest_filter='*/7'
#include "tests/levels/proof_plays.h"
#include "tests/levels/shipped_layouts.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace {

using levels::Count;
using levels::Result;

class LayoutProof : public ::testing::TestWithParam<int> {
  protected:
    int Layout() const { return GetParam(); }
    bool Rebuilt() const { return levels::IsRebuilt(Layout()); }
    int Required(int seeds) const { return Rebuilt() ? seeds : seeds - 1; }
};

TEST_P(LayoutProof, ItsSolutionPathWinsOnEverySeed) {
    int wins = Count(Layout(), levels::kSeeds, Result::Won, levels::Solution());
    fmt::print("level {} solution wins {}/{}\n", Layout(), wins, levels::kSeeds);
    EXPECT_GE(wins, Required(levels::kSeeds));
}

TEST_P(LayoutProof, SmallVariationsOfItsSolutionPathWinOnEverySeed) {
    if (!Rebuilt())
        GTEST_SKIP() << "the old layout was not built for a hand's wobble";
    for (int v = 1; v <= levels::kVariations; ++v) {
        auto play = levels::Variation(v);
        int wins = Count(Layout(), levels::kVariationSeeds, Result::Won, play);
        fmt::print("level {} {} wins {}/{}\n", Layout(), play.name, wins, levels::kVariationSeeds);
        EXPECT_EQ(wins, levels::kVariationSeeds) << play.name;
    }
}

TEST_P(LayoutProof, ATapLosesOnEverySeed) {
    EXPECT_GE(Count(Layout(), levels::kSeeds, Result::Lost, levels::Tap()),
              Required(levels::kSeeds));
}

TEST_P(LayoutProof, FirstTriesFromLevelSixteenOnLoseAtLeastTwoInTen) {
    auto wins = levels::PlayFirstTries(Layout());
    levels::Save(Layout(), wins);
    auto tries = levels::FirstTries();
    for (std::size_t i = 0; i < tries.size(); ++i) {
        fmt::print("level {} {} wins {}/{}\n", Layout(), tries[i].name, wins.tries[i],
                   levels::kTrySeeds);
        if (levels::kFullRuns && Rebuilt() && Layout() >= levels::kFirstLevelOfTheHardThird) {
            EXPECT_LE(wins.tries[i], 8) << tries[i].name;
        }
    }
    fmt::print("level {} random budget strokes win {}/{}\n", Layout(), wins.random,
               levels::kRandomStrokes);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutProof, ::testing::ValuesIn(levels::LayoutNumbers()),
                         [](const auto& param) { return std::to_string(param.param); });

}  // namespace
