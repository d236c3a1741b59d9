// Every shipped layout passes the layout checker and starts with its character; and the contact
// sheet of all of them at their start, tiled into docs/levels_contact_sheet.png:
//   level_proof_tests --gtest_also_run_disabled_tests --gtest_filter='*ContactSheet*'
// and pictures of one play of some levels (VANTLE_LEVELS as for the level table; VANTLE_PLAY names
// the play: "solution", "dome 1.6", "box", "roof", "variation 3", "random"...; VANTLE_SEED), at
// the end of the stroke, 1.5 s into the attack and in the frame of the verdict, into VANTLE_SHOTS
// (default
// /tmp/vantle-shots):
//   level_proof_tests --gtest_also_run_disabled_tests --gtest_filter='*LevelShots*'
#include "game/game_manager.h"
#include "game/resources_manager.h"
#include "tests/levels/layout_check.h"
#include "tests/levels/proof_plays.h"
#include "tests/levels/shipped_layouts.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace {

using levels::LayoutNumbers;
using levels::Runner;

TEST(ShippedLayouts, AreNamedOneToNWithoutGaps) {
    auto names = levels::LayoutAssetNames();
    EXPECT_GE(names.size(), 30u);
    EXPECT_THAT(levels::CheckLayoutNames(names), ::testing::IsEmpty());
}

TEST(ShippedLayouts, PassTheLayoutChecker) {
    Runner();  // the engine and the bundles
    for (int number : LayoutNumbers()) {
        engine::GameObject* layout = MyGame::ResourcesManager::Instance().GetLayout(number);
        ASSERT_NE(layout, nullptr) << number;
        levels::LayoutRules rules;
        // Naming the idea is what marks a rebuilt layout; every layout must, once all are redone.
        rules.requireIdea = false;
        rules.lineBudget = MyGame::GameManager::Instance().m_LineLengthMax;
        EXPECT_THAT(levels::CheckLayout(*layout, rules), ::testing::IsEmpty())
            << "layout " << number;
    }
}

// Levels follow one another in one frame: the old level must not touch the new one.
TEST(ShippedLayouts, EachStartsWithItsCharacterRightAfterThePreviousOne) {
    for (int layout : LayoutNumbers()) {
        Runner().Load(layout, 1);
        EXPECT_EQ(MyGame::GameManager::Instance().TargetCount(), 1u) << "layout " << layout;
    }
}

TEST(LevelContactSheet, DISABLED_TilesEveryLayoutAtItsStart) {
    constexpr int kColumns = 6, kTileWidth = 270, kTileHeight = 480, kGap = 12;
    auto numbers = LayoutNumbers();
    int rows = (static_cast<int>(numbers.size()) + kColumns - 1) / kColumns;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kColumns * (kTileWidth + kGap) + kGap,
                                                        rows * (kTileHeight + kGap) + kGap, 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(sheet, nullptr);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 0x2B, 0x23, 0x40, 255));
    auto shot = std::filesystem::temp_directory_path() / "vantle-contact-tile.png";
    for (int layout : numbers) {
        Runner().Load(layout, 1);
        ASSERT_TRUE(Runner().Screenshot(shot)) << layout;
        SDL_Surface* tile = IMG_Load(shot.string().c_str());
        ASSERT_NE(tile, nullptr) << IMG_GetError();
        int i = layout - 1;
        SDL_Rect at{kGap + (i % kColumns) * (kTileWidth + kGap),
                    kGap + (i / kColumns) * (kTileHeight + kGap), kTileWidth, kTileHeight};
        SDL_BlitScaled(tile, nullptr, sheet, &at);
        SDL_FreeSurface(tile);
    }
    auto out = std::filesystem::path(VANTLE_SOURCE_DIR) / "docs" / "levels_contact_sheet.png";
    std::filesystem::create_directories(out.parent_path());
    EXPECT_EQ(IMG_SavePNG(sheet, out.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(sheet);
    std::filesystem::remove(shot);
    fmt::print("wrote {}\n", out.string());
}

TEST(LevelShots, DISABLED_PicturesOnePlayOfSomeLevels) {
    auto env = [](const char* name, const char* otherwise) {
        const char* value = std::getenv(name);
        return std::string(value != nullptr && *value != '\0' ? value : otherwise);
    };
    std::string name = env("VANTLE_PLAY", "solution");
    auto seed = static_cast<std::uint32_t>(std::stoul(env("VANTLE_SEED", "1")));
    std::filesystem::path dir = env("VANTLE_SHOTS", "/tmp/vantle-shots");
    std::filesystem::create_directories(dir);
    std::vector<levels::Play> plays = levels::FirstTries();
    plays.push_back(levels::Solution());
    plays.push_back(levels::RandomBudgetStroke());
    plays.push_back(levels::Tap());
    for (int v = 1; v <= levels::kVariations; ++v)
        plays.push_back(levels::Variation(v));
    auto play = std::find_if(plays.begin(), plays.end(), [&](auto& p) { return p.name == name; });
    ASSERT_NE(play, plays.end()) << "no play named " << name;
    for (int layout : levels::LevelsAsked()) {
        Runner().Load(layout, seed);
        auto file = [&](const char* when) {
            std::string stem = fmt::format("level-{}-{}-{}.png", layout, name, when);
            std::replace(stem.begin(), stem.end(), ' ', '_');
            return dir / stem;
        };
        bool taken = false;
        auto outcome = Runner().PlayLoaded(play->stroke(static_cast<int>(seed)), [&](double t) {
            if (t < 0.02)
                Runner().Screenshot(file("0s"));
            if (!taken && t >= 1.5) {
                taken = Runner().Screenshot(file("1.5s"));
            }
            if (Runner().Decided())
                Runner().Screenshot(file("verdict"));
        });
        fmt::print("level {} {}: {} after {:.2f} s\n", layout, name,
                   outcome.result == levels::Result::Won ? "won" : "lost", outcome.attackSeconds);
    }
}

}  // namespace
