// The screens on the narrowest, the reference and the widest screen shapes. The coin and level
// pills at the longest values the game can hold: the text as drawn lies inside its pill, clear of
// the pill's icon, and the pill stays on the screen and clear of every button and other pill.
// The banner: clear of every button and pill of every screen, and of the level's play field.
#include "screens_fixture.h"

#include "ads/ad_types.h"
#include "engine/core/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/ui/text_pill.h"
#include "game/player_data.h"
#include "screens/amount_text.h"
#include "screens/ui_fail.h"
#include "screens/ui_pause.h"
#include "screens/ui_win.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace screens_test {
namespace {

// A screen size in pixels, the parameter each LabelFit test runs with.
struct Shape {
    int width;
    int height;
};

// An axis-aligned rectangle in screen pixels with y growing upwards, so bottom is at most top. The
// comparisons rely on left <= right and bottom <= top.
struct Box {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    // Edges count as inside: a pill flush with the screen border still passes.
    bool Inside(const Box& outer) const {
        return left >= outer.left && right <= outer.right && bottom >= outer.bottom &&
               top <= outer.top;
    }
    // Strict on all sides, so boxes that only share an edge do not overlap: 0..10 and 10..20 are
    // clear of each other.
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    // Moves only the left and right sides. A negative dx widens the box.
    Box Inset(float dx) const { return {left + dx, bottom, right - dx, top}; }
};

// Rounded to whole pixels for failure messages, so boxes that overlap by a fraction of a pixel can
// print as merely touching.
std::string Show(const Box& b) {
    return fmt::format("[{:.0f}..{:.0f} x {:.0f}..{:.0f}]", b.left, b.right, b.bottom, b.top);
}

// One pill of a screen: paths under the screen root.
struct Pill {
    // Serves both to find the screen's root for LayOut and as the prefix of the paths below.
    const char* screen;
    const char* pill;
    const char* text;
    const char* icon;  // nullptr: none
};

const Pill kHomePills[] = {{"UIMain", "Panel/Coins", "Panel/Coins/Amount", "Panel/Coins/Coin"},
                           {"UIMain", "Panel/Level", "Panel/Level/Text", nullptr}};
const Pill kShopPills[] = {{"UISkin", "Panel/Coins", "Panel/Coins/Amount", "Panel/Coins/Icon"}};
const Pill kGamePills[] = {{"UIGame", "Panel/Coins", "Panel/Coins/Amount", "Panel/Coins/Coin"},
                           {"UIGame", "Panel/Level", "Panel/Level/Text", nullptr}};

// The rounded end of a pill: no text inside it.
constexpr float kEndRoom = 16.0f;  // canvas units

// Measures screens as they stand at one moment. LayOut takes the snapshot that BoxOf and InkOf
// read, so it must run again after anything on screen changes; ExpectFits and ExpectClearOfBanner
// do this themselves.
class LabelFit : public ScreensGame, public ::testing::WithParamInterface<Shape> {
  protected:
    LabelFit() : ScreensGame(GetParam().width, GetParam().height) {}

    // The screen as its canvas draws it now: every graphic's box in screen pixels.
    void LayOut(const std::string& screen) {
        // The snapshot holds one screen only. Boxes kept from an earlier screen would be taken for
        // neighbours of this one's pills, and their keys could point to objects that are gone.
        m_Boxes.clear();
        engine::GameObject* root = Find(screen);
        ASSERT_NE(root, nullptr) << screen;
        m_Canvas = root->GetComponent<engine::Canvas>();
        std::vector<engine::UiElement> elements;
        m_Canvas->CollectElements(elements);
        for (const engine::UiElement& e : elements) {
            // Two opposite corners are enough while the transform only scales and shifts. They are
            // sorted below, so a mirrored axis still gives a proper box.
            engine::Vec2 a = e.localToScreen.Apply({e.rect.x, e.rect.y});
            engine::Vec2 b =
                e.localToScreen.Apply({e.rect.x + e.rect.width, e.rect.y + e.rect.height});
            m_Boxes[&e.graphic->gameObject()] = {std::min(a.x, b.x), std::min(a.y, b.y),
                                                 std::max(a.x, b.x), std::max(a.y, b.y)};
        }
    }
    // Returns a value, so it cannot use ASSERT; a missing target is recorded as a failure and an
    // empty box lets the caller go on.
    Box BoxOf(const std::string& target) {
        engine::GameObject* go = Find(target);
        EXPECT_NE(go, nullptr) << target;
        auto found = m_Boxes.find(go);
        EXPECT_NE(found, m_Boxes.end()) << target << " is not drawn";
        return found != m_Boxes.end() ? found->second : Box{};
    }
    // The text's one line as drawn: centred in its rectangle, as wide as its glyphs, as tall as
    // its line (fontSize).
    Box InkOf(const std::string& target) {
        Box rect = BoxOf(target);
        const engine::Text& text = *Find(target)->GetComponent<engine::Text>();
        const float scale = m_Canvas->scaleFactor();
        const float halfWidth = text.PreferredWidth(scale) * scale / 2.0f;
        const float halfHeight = text.fontSize * scale / 2.0f;
        const float x = (rect.left + rect.right) / 2.0f;
        const float y = (rect.bottom + rect.top) / 2.0f;
        return {x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight};
    }

    void ExpectFits(const Pill& pill, const std::string& value) {
        SCOPED_TRACE(fmt::format("{} {} at {}x{}", pill.screen, pill.pill, GetParam().width,
                                 GetParam().height));
        const std::string at = std::string(pill.screen) + "/";
        LayOut(pill.screen);
        const auto& text = *Find(at + pill.text)->GetComponent<engine::Text>();
        // Without this, a label that had not followed the new value would be measured with a short
        // text and pass.
        EXPECT_EQ(text.text, value);
        const float scale = m_Canvas->scaleFactor();
        const Box box = BoxOf(at + pill.pill);
        const Box ink = InkOf(at + pill.text);
        // The end room is in canvas units and the boxes are in pixels: at scale 0.5 the text keeps
        // 8 px from each end. Above and below it may reach the pill's edge.
        EXPECT_TRUE(ink.Inside(box.Inset(kEndRoom * scale)))
            << "text " << Show(ink) << " pill " << Show(box);
        if (pill.icon != nullptr) {
            EXPECT_FALSE(ink.Overlaps(BoxOf(at + pill.icon))) << "text over the icon";
        }
        const Box screen{0, 0, static_cast<float>(GetParam().width),
                         static_cast<float>(GetParam().height)};
        EXPECT_TRUE(box.Inside(screen)) << "pill " << Show(box);
        for (const auto& [go, other] : m_Boxes) {
            // Only objects that carry a button or a pill count; backgrounds and icons may lie
            // under or over the pill. The pill itself is left out below, since it would overlap
            // itself.
            const bool neighbour = go->GetComponent<engine::Button>() != nullptr ||
                                   go->GetComponent<GameFramework::TextPill>() != nullptr;
            if (neighbour && go != Find(at + pill.pill) && go->activeInHierarchy()) {
                EXPECT_FALSE(box.Overlaps(other))
                    << "pill " << Show(box) << " over " << go->name() << " " << Show(other);
            }
        }
    }

    // The banner strip at the bottom centre, as the ad SDK sizes it for this screen.
    Box Banner() const {
        // Half of the spare width goes to each side: a banner 960 px wide on a 1080 px screen
        // would span 60..1020.
        const float w = ads::BannerPixelWidth(GetParam().width);
        const float screen = static_cast<float>(GetParam().width);
        return {(screen - w) / 2.0f, 0.0f, (screen + w) / 2.0f,
                ads::BannerPixelHeight(GetParam().width)};
    }
    // Every button and pill drawn on the screen keeps clear of the banner.
    void ExpectClearOfBanner(const std::string& screen) {
        SCOPED_TRACE(fmt::format("{} at {}x{}", screen, GetParam().width, GetParam().height));
        LayOut(screen);
        int checked = 0;
        for (const auto& [go, box] : m_Boxes) {
            const bool button = go->GetComponent<engine::Button>() != nullptr ||
                                go->GetComponent<GameFramework::TextPill>() != nullptr;
            if (button && go->activeInHierarchy()) {
                ++checked;
                // The banner is widened by a pixel at each side, so a button touching its side
                // fails, while one resting exactly on its top edge passes.
                EXPECT_FALSE(box.Overlaps(Banner().Inset(-1.0f)))
                    << go->name() << " " << Show(box) << " banner " << Show(Banner());
            }
        }
        // A screen on which no button or pill was found would otherwise pass without a single
        // comparison.
        EXPECT_GT(checked, 0);
    }

    engine::Canvas* m_Canvas = nullptr;
    // Keyed by object, so one with several graphics keeps the box of the last collected.
    std::map<const engine::GameObject*, Box> m_Boxes;
};

TEST_P(LabelFit, TheLongestValuesFitInsideTheirPills) {
    MyGame::PlayerData::AddItem(MyGame::ConsumableItemType::Coin,
                                std::numeric_limits<std::int32_t>::max());  // saturates
    ASSERT_EQ(MyGame::PlayerData::CoinAmount().Value(), std::numeric_limits<std::int32_t>::max());
    MyGame::PlayerData::LevelId().SetValue(99998);
    Game().UnlockNextLevel();  // 99,999, raising the level event the labels follow
    Run(0.1);
    const std::string coins = "2,147,483,647";
    const std::string level = "Level 99,999";
    for (const Pill& pill : kHomePills) {
        // Wrapping one side in std::string compares the characters; two const char* would compare
        // addresses.
        ExpectFits(pill, pill.text == std::string("Panel/Level/Text") ? level : coins);
    }
    Click("SkinButton");
    Run(0.5);
    for (const Pill& pill : kShopPills) {
        ExpectFits(pill, coins);
    }
    Click("UISkin.m_CloseButton");
    Click("LevelEntrance");
    Run(1.0);
    for (const Pill& pill : kGamePills) {
        ExpectFits(pill, pill.text == std::string("Panel/Level/Text") ? level : coins);
    }
}

// Walks through the screens in the order a player could reach them, closing each before the next
// is opened from the one beneath. The skin screen is checked again after a change of tab, as that
// can change which buttons are drawn.
TEST_P(LabelFit, TheBannerKeepsClearOfEveryButtonAndOfThePlayField) {
    ExpectClearOfBanner("UIMain");
    Click("SkinButton");
    Run(0.5);
    ExpectClearOfBanner("UISkin");
    Click("UISkin/Panel/Tabs/Tab1");
    Run(0.2);
    ExpectClearOfBanner("UISkin");
    Click("UISkin.m_CloseButton");
    Click("SettingButton");
    ExpectClearOfBanner("UISetting");
    Click("UISetting.m_CloseButton");

    Click("LevelEntrance");
    Run(1.0);
    ExpectClearOfBanner("UIGame");
    // The level's art, as the camera shows it, lies above the banner.
    const engine::Camera& camera = *engine::Camera::main();
    std::vector<engine::SpriteRenderer*> sprites;
    Game().LevelObject()->GetComponentsInChildren(sprites);
    // With no sprites, lowest would stay at the largest float and the check against the banner
    // would pass for nothing.
    ASSERT_FALSE(sprites.empty());
    float lowest = std::numeric_limits<float>::max();
    for (const engine::SpriteRenderer* sprite : sprites) {
        const engine::Rect r = sprite->localBounds();
        // All four corners are projected, because on a rotated sprite any of them can be the
        // lowest on screen.
        for (engine::Vec2 corner :
             {engine::Vec2{r.x, r.y}, engine::Vec2{r.x + r.width, r.y},
              engine::Vec2{r.x, r.y + r.height}, engine::Vec2{r.x + r.width, r.y + r.height}}) {
            const engine::Vec3 world = sprite->transform().TransformPoint({corner.x, corner.y, 0});
            lowest = std::min(lowest, camera.WorldToScreenPoint(world).y);
        }
    }
    EXPECT_GT(lowest, Banner().top) << "the play field's lowest point, in screen pixels";

    Click("PauseButton");
    Run(0.5);
    ExpectClearOfBanner("UIPause");
    Click("UIPause.m_Close");
    Run(0.2);
    StartAttack();
    FailLevel();
    ExpectClearOfBanner("UIFail");
    // Failing comes first because the retry leads back into a level that can then be won; the
    // attack has to be started again there.
    Click("UIFail.m_Retry");
    Run(1.0);
    StartAttack();
    WinLevel();
    ExpectClearOfBanner("UIWin");
}

// Covers both sides of the points where a comma appears, and the sign, which takes no part in the
// grouping. The table is 64-bit, and the lowest 32-bit value has a magnitude that 32 signed bits
// cannot hold.
TEST(AmountText, GroupsTheDigitsByThrees) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {99999, "99,999"},
        {100000, "100,000"},
        {std::numeric_limits<std::int32_t>::max(), "2,147,483,647"},
        {-1234, "-1,234"},
        {std::numeric_limits<std::int32_t>::min(), "-2,147,483,648"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(MyGame::AmountText(value), text);
    }
}

// The width-to-height ratios are about 0.56, 0.43 and 0.75. Each LabelFit test runs once per
// shape.
INSTANTIATE_TEST_SUITE_P(Shapes, LabelFit,
                         ::testing::Values(Shape{1080, 1920}, Shape{1080, 2520}, Shape{1536, 2048}),
                         [](const auto& shape) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, hence a plain x between the sizes, as in 1080x1920.
                             return fmt::format("{}x{}", shape.param.width, shape.param.height);
                         });

}  // namespace
}  // namespace screens_test
