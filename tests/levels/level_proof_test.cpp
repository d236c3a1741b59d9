// Every shipped layout passes the layout checker and starts with its character; and the contact
// sheet of all of them at their start, tiled into docs/levels_contact_sheet.png:
//   level_proof_tests --gtest_also_run_disabled_tests --gtest_filter='*ContactSheet*'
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
        rules.requireIdea = levels::IsRebuilt(number);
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

}  // namespace
