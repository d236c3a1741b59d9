/*
 * Wraps the stroke shapes as named plays, counts how they end over a run of seeds, and keeps the
 * first-try counts in one text file per level. A Play holds a function instead of points because
 * its stroke depends on the loaded layout: Count loads the level on the shared runner and only
 * then asks for the stroke. Save and Fresh pass the counts between test programs, relying on the
 * order of FirstTries, and Spearman compares two series by rank.
 */
#include "tests/levels/proof_plays.h"

#include "tests/levels/shipped_layouts.h"

#include "game/level_layout.h"
#include "game/resources_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>

namespace levels {
namespace {

constexpr float kWobble = 0.15f;
constexpr int kDroppedPoints = 3;
constexpr float kRandomReach = 3.0f;  // random strokes start this near the character

// The runner is asked when the test is called, not when it is made, so the answer is for the level
// loaded at that moment.
IsFreeTest FreeTest() {
    return [](engine::Vec2 p) { return Runner().IsFree(p); };
}

engine::Vec2 Character() {
    return Runner().CharacterPoint();
}

}  // namespace

bool IsRebuilt(int layout) {
    Runner();  // the engine and the bundles
    // Reads the layout from the resources, not the loaded level, so no Load is needed; a missing
    // layout or component counts as not rebuilt.
    const engine::GameObject* shipped = MyGame::ResourcesManager::Instance().GetLayout(layout);
    const auto* own = shipped != nullptr ? shipped->GetComponent<MyGame::LevelLayout>() : nullptr;
    return own != nullptr && !own->m_Idea.empty();
}

// The order matters: Save and Fresh store wins by position, and the play test pairs names with
// counts by index.
std::vector<Play> FirstTries() {
    std::vector<Play> tries;
    for (float radius : {1.2f, 1.6f, 2.0f, 2.4f})
        tries.push_back({fmt::format("dome {:.1f}", radius),
                         [radius](int) { return Dome(Character(), radius, FreeTest()); }});
    tries.push_back({"box", [](int) { return Box(Character(), FreeTest()); }});
    tries.push_back({"roof", [](int) { return FlatRoof(Character(), FreeTest()); }});
    return tries;
}

Play Solution() {
    return {"solution", [](int) { return Runner().HintStroke(); }};
}

// The variation's number seeds the changes and the play's seed is ignored, so variation 3 is one
// and the same stroke on every seed while the game's random numbers differ.
Play Variation(int number) {
    return {fmt::format("variation {}", number), [number](int) {
                return levels::Variation(Runner().SolutionPoints(),
                                         static_cast<std::uint32_t>(number), kWobble,
                                         kDroppedPoints, Runner().HintSpacing(), FreeTest());
            }};
}

// Here the play's seed shapes the stroke as well as the game's random numbers, so each seed plays
// another line.
Play RandomBudgetStroke() {
    return {"random", [](int seed) {
                return RandomStroke(static_cast<std::uint32_t>(seed), Character(), kRandomReach,
                                    Runner().LineBudget(), FreeTest());
            }};
}

Play Tap() {
    return {"tap", [](int) { return TapStroke(Character(), FreeTest()); }};
}

int Count(int layout, int seeds, Result wanted, const Play& play, int firstSeed) {
    int count = 0;
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        // Must come before play.stroke, which reads the character, the colliders and the solution
        // path of the loaded level.
        Runner().Load(layout, static_cast<std::uint32_t>(seed));
        if (Runner().PlayLoaded(play.stroke(seed)).result == wanted)
            ++count;
    }
    return count;
}

// Leaves out the random strokes, which are counted over a different number of plays.
int FirstTryWins::Sum() const {
    return std::accumulate(tries.begin(), tries.end(), 0);
}

FirstTryWins PlayFirstTries(int layout, int firstSeed) {
    FirstTryWins wins;
    for (const Play& play : FirstTries())
        wins.tries.push_back(Count(layout, kTrySeeds, Result::Won, play, firstSeed));
    wins.random = Count(layout, kRandomStrokes, Result::Won, RandomBudgetStroke(), firstSeed);
    return wins;
}

// One file per layout, so level tests running side by side do not write over each other.
std::filesystem::path CountsFile(int layout) {
    return std::filesystem::path(VANTLE_BUILD_DIR) / "level-proof" / fmt::format("{}.txt", layout);
}

void Save(int layout, const FirstTryWins& wins) {
    auto file = CountsFile(layout);
    std::filesystem::create_directories(file.parent_path());
    // Written aside and renamed, so a reader never sees half a file.
    auto part = file;
    part += ".part";
    {
        // The inner block closes the stream, so the text is written out before the rename.
        std::ofstream out(part);
        for (int w : wins.tries)
            out << w << ' ';
        out << wins.random << '\n';
    }
    std::filesystem::rename(part, file);
}

std::optional<FirstTryWins> Fresh(int layout, const std::filesystem::path& program) {
    std::error_code ec;
    auto file = CountsFile(layout);
    auto written = std::filesystem::last_write_time(file, ec);
    // No counts have been saved for this layout.
    if (ec)
        return std::nullopt;
    auto bundle = std::filesystem::path(VANTLE_BUILD_DIR) / "StreamingAssets/Android/layout";
    for (const auto& input : {bundle, program}) {
        auto changed = std::filesystem::last_write_time(input, ec);
        // A missing input makes the counts stale just as a newer one does; equal times still count
        // as fresh.
        if (ec || changed > written)
            return std::nullopt;
    }
    std::ifstream in(file);
    FirstTryWins wins;
    // The expected count comes from FirstTries, so a file with too few numbers fails the read and
    // is refused below.
    wins.tries.resize(FirstTries().size());
    for (int& w : wins.tries)
        in >> w;
    in >> wins.random;
    if (!in)
        return std::nullopt;
    return wins;
}

std::vector<int> LevelsAsked() {
    auto all = LayoutNumbers();
    const char* text = std::getenv("VANTLE_LEVELS");
    if (text == nullptr || *text == '\0')
        return all;
    int from = 0, to = 0;
    // "7" fills only `from`, so the range becomes 7 to 7, while "1-15" fills both. Text that
    // starts with no number leaves 0 to 0, which matches no layout.
    if (std::sscanf(text, "%d-%d", &from, &to) < 2)
        to = from;
    std::vector<int> out;
    for (int layout : all)
        if (layout >= from && layout <= to)
            out.push_back(layout);
    return out;
}

namespace {

// Sorts indices instead of values, so each rank can be put back at its value's own place. The
// values 5, 2, 5, 9 get the ranks 2.5, 1, 2.5, 4.
std::vector<double> Ranks(const std::vector<double>& values) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](auto a, auto b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]])
            ++j;
        // Positions i to j hold equal values and share the mean of their ranks, which count from
        // 1: positions 1 and 2 give 3 / 2 + 1 = 2.5.
        for (std::size_t k = i; k <= j; ++k)
            ranks[order[k]] = static_cast<double>(i + j) / 2.0 + 1.0;
        i = j + 1;
    }
    return ranks;
}

}  // namespace

// The plain correlation of the two rank lists; both series must have the same length. For 1, 2, 3
// against 10, 30, 20 the ranks are 1, 2, 3 and 1, 3, 2, so the result is 1 / sqrt(2 * 2) = 0.5.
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
    // A series whose values are all equal has no spread; it gives 0 instead of a division by zero.
    return saa > 0 && sbb > 0 ? sab / std::sqrt(saa * sbb) : 0.0;
}

}  // namespace levels
