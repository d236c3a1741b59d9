// The level services of the game manager: the attacker shares, targets, hint, line budget,
// character view and background.
#include "loop_fixture.h"

#include "game/attacker_allocation.h"
#include "game/attacker_nest.h"
#include "game/level_layout.h"
#include "game/resources_manager.h"

#include <gmock/gmock.h>

#include <numeric>

namespace loop_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Checks the share formula alone on a table, then the services the game manager offers a running
// level: the nest registry, the target list, the hint, the line budget, the character view and the
// background. The manager is one shared instance, so a test sets it up by its own calls and adds
// its listeners before the action under test. Tests that touch LevelObject call Play first, since
// a level has to be loaded. A level load also resets state: it empties the nest registry and stops
// the hint.
TEST(AttackerShares, EachNestGetsItsShareRoundedUpAndAtLeastOne) {
    struct Case {
        int total;
        std::vector<int> weights;
        std::vector<int> shares;
    };
    // A share is total x weight / sum of weights, rounded up, with 1 as the least. For 5 over {9,
    // 1, 1, 1, 1} the sum is 13: 45 / 13 = 3.46 gives 4 and 5 / 13 = 0.38 gives 1, so 8 in all.
    const Case cases[] = {
        {5, {4}, {5}},
        {7, {9}, {7}},
        {7, {9, 1}, {7, 1}},        // ceil(6.3), ceil(0.7): 8 in all
        {5, {1, 1, 1}, {2, 2, 2}},  // ceil(1.67) each: 6 in all
        {5, {9, 1, 1, 1, 1}, {4, 1, 1, 1, 1}},
        {7, {1, 2, 3, 4, 5}, {1, 1, 2, 2, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(MyGame::AttackerShares(c.total, c.weights), ElementsAreArray(c.shares))
            << "total " << c.total;
    }
    EXPECT_TRUE(MyGame::AttackerShares(6, {}).empty());
}

using LevelServicesTest = LoopTest;

TEST_F(LevelServicesTest, EveryRegisteredNestGetsAtLeastOneAndTheSharesCoverTheTotal) {
    Play();
    // Five nests: the layout's own and more made beside them.
    while (game().Nests().size() < 5) {
        engine::GameObject& go = engine::GameObject::Create("Nest");
        // The new nest joins the registry as the component is added; the loop would not end
        // otherwise.
        go.AddComponent<MyGame::AttackerNest>();
    }
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        // Seeding twice with the same number lets the test draw the total that the allocation then
        // draws itself. It holds as long as Range(5, 8) is the first draw in there.
        engine::Random::InitState(seed);
        const int total = engine::Random::Range(5, 8);
        engine::Random::InitState(seed);
        game().AllocateAttackerSpawn();
        int sum = 0;
        for (const auto& nest : game().Nests()) {
            EXPECT_GE(nest->SpawnCount(), 1);
            sum += nest->SpawnCount();
        }
        // Not equal: rounding up can hand out more than the total, as with 8 for a total of 7
        // above.
        EXPECT_GE(sum, total);
    }
    game().GameStart();
    std::vector<MyGame::AttackerNest*> layoutNests;
    game().LevelObject()->GetComponentsInChildren(layoutNests);
    EXPECT_EQ(game().Nests().size(), layoutNests.size())
        << "a level load empties the registry; the new layout's nests register";
}

TEST_F(LevelServicesTest, TheNearestTargetWinsAndATieKeepsTheFirstRegistered) {
    engine::GameObject& a = engine::GameObject::Create("A");
    engine::GameObject& b = engine::GameObject::Create("B");
    engine::GameObject& c = engine::GameObject::Create("C");
    // From the origin A and B are both 2 away and C is 5; from (1, 0, 0) B is at 1 and A at 3;
    // from (0, 4, 0) C is at 1 and the others at about 4.5.
    a.transform().SetPosition({-2, 0, 0});
    b.transform().SetPosition({2, 0, 0});
    c.transform().SetPosition({0, 5, 0});
    EXPECT_FALSE(game().HasTarget());
    game().AddTarget(a);
    game().AddTarget(b);
    game().AddTarget(c);
    EXPECT_EQ(game().GetTargetNearby({0, 0, 0}).x, -2.0f) << "equal distances: the first";
    EXPECT_EQ(game().GetTargetNearby({1, 0, 0}).x, 2.0f);
    EXPECT_EQ(game().GetTargetNearby({0, 4, 0}).y, 5.0f);
    engine::GameObject& stranger = engine::GameObject::Create("D");
    game().RemoveTarget(stranger);
    EXPECT_EQ(game().TargetCount(), std::size_t{3}) << "an absent target changes nothing";
    game().RemoveTarget(a);
    EXPECT_EQ(game().GetTargetNearby({0, 0, 0}).x, 2.0f);
    game().ClearTargets();
    EXPECT_FALSE(game().HasTarget());
    // An empty list throws instead of returning a default position, so a caller has to ask
    // HasTarget first.
    EXPECT_THROW(game().GetTargetNearby({0, 0, 0}), engine::ArgumentOutOfRangeException);
}

TEST_F(LevelServicesTest, EachHintPublishesTheLayoutsPathAnewAndMarksTheBooster) {
    Play();  // the first level's guide already gave one
    std::vector<std::vector<engine::Vec3>> hints;
    game().OnHint.Add([&](const std::vector<engine::Vec3>& points) { hints.push_back(points); });
    // Clears the mark the guide's hint left, so that the next check can be met by the new hint
    // alone.
    game().StopHint();
    game().Hint();
    EXPECT_TRUE(game().IsUsingBooster());
    // A second hint while one is in use still publishes: Hint itself is not held back by the mark,
    // unlike a click on the booster.
    game().Hint();
    ASSERT_EQ(hints.size(), std::size_t{2});
    EXPECT_EQ(hints[0], hints[1]);
    engine::Transform* line = game().LevelObject()->transform().Find("Line");
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(hints[0].size(), line->childCount());
    for (std::size_t i = 0; i < line->childCount(); ++i) {
        EXPECT_EQ(hints[0][i], line->GetChild(i).position()) << "world positions, child order";
    }
    // One from the guide at load and two from the calls above; the listener, added after the load,
    // saw two.
    EXPECT_EQ(game().CurrentLevelRecord().tipsUsed, 3) << "every hint shown is counted";
    game().GameStart();
    EXPECT_FALSE(game().IsUsingBooster()) << "a level load stops the hint";
}

TEST_F(LevelServicesTest, UndoStopsTheBoosterAndCountsTheUseBeforeFindingNoStep) {
    Play();
    game().Hint();
    ASSERT_TRUE(game().IsUsingBooster());
    EXPECT_THROW(game().Undo(), engine::InvalidOperationException) << "nothing pushes a step";
    // The throw comes after two of Undo's effects and before the third: the booster is stopped and
    // the use counted, but the report is not sent.
    EXPECT_FALSE(game().IsUsingBooster());
    EXPECT_EQ(game().CurrentLevelRecord().undoUsed, 1);
    EXPECT_THAT(AnalyticsNames(), ::testing::Not(::testing::Contains("undo_used")))
        << "no report for a step that was not taken back";
}

TEST_F(LevelServicesTest, TheScenesGameManagerHoldsEveryTuningValue) {
    for (const auto& e : events) {
        EXPECT_EQ(e.dump().find("tuning"), std::string::npos) << e;
    }
}

TEST(GameManagerTuning, AManagerMadeOnFirstAccessNamesEachUnsetTuningValueAtStart) {
    test_support::TempFolder save;
    engine::AppEnvironment env;
    env.persistentDataPath = save.path().string();
    env.streamingAssetsPath = (save.path() / "no bundles").string();
    std::string said;
    {
        engine::Engine engine(env);
        const int listener = engine::Trace::AddListener([&](const engine::TraceFields& e) {
            if (e["type"] == "log" && e["level"] == "error" &&
                e["message"].get<std::string>().find("tuning") != std::string::npos) {
                // A later match replaces an earlier one, so the names checked below have to stand
                // together in one message.
                said = e["message"];
            }
        });
        MyGame::GameManager::Instance();  // no scene: made on first access
        engine.Frame(kFrame);             // its start step
        engine::Trace::RemoveListener(listener);
    }
    // Runs after the inner block has destroyed the engine, so that the next test starts without
    // values held from this save folder.
    test_support::ResetSavedHolders();
    for (const char* name :
         {"m_LineWidth", "m_PointDistanceMin", "m_LineLengthMax", "m_AttackMoveSpeed",
          "m_AttackMoveRate", "m_KnockBackForce", "m_TotalSpawnTime", "m_SpawnPower", "m_SpawnDrag",
          "m_FrightenedDetection", "m_FallPower", "m_TangentPower"}) {
        EXPECT_NE(said.find(name), std::string::npos) << name << " in: " << said;
    }
}

TEST_F(LevelServicesTest, TheLineLengthReachesTheBudgetAtItsValue) {
    std::vector<float> lengths;
    game().OnLineLengthUpdate.Add([&](float length) { lengths.push_back(length); });
    const float budget = game().m_LineLengthMax;
    // Below the budget returns false, and reaching it exactly returns true; the listener is told
    // in both cases.
    EXPECT_FALSE(game().UpdateLineLength(budget - 0.01f));
    EXPECT_TRUE(game().UpdateLineLength(budget));
    EXPECT_THAT(lengths, ElementsAre(budget - 0.01f, budget));
}

TEST_F(LevelServicesTest, ALayoutsOwnBudgetReplacesTheGamesWhenItSetsOne) {
    Play();
    engine::GameObject& level = *game().LevelObject();
    auto* rules = level.GetComponent<MyGame::LevelLayout>();
    if (rules == nullptr)
        rules = &level.AddComponent<MyGame::LevelLayout>();
    rules->m_LineLengthMax = 0.0f;
    EXPECT_EQ(game().LineLengthBudget(), game().m_LineLengthMax) << "0 keeps the game's";
    rules->m_LineLengthMax = 3.0f;
    EXPECT_EQ(game().LineLengthBudget(), 3.0f);
    EXPECT_FALSE(game().UpdateLineLength(2.99f));
    EXPECT_TRUE(game().UpdateLineLength(3.0f));
}

TEST_F(LevelServicesTest, TheCharacterViewIsRebuiltOnlyForANewRole) {
    auto& resources = MyGame::ResourcesManager::Instance();
    const std::string first = MyGame::SkinData::GetSelected(MyGame::SkinType::Role);
    auto config = resources.GetSkinConfig();
    std::string second;
    for (const auto& row : config->role) {
        // A candidate needs another name and a view in the bundle, since the list may name roles
        // without one.
        if (row.name != first && resources.GetComponentObject("Roles/" + row.name) != nullptr) {
            second = row.name;
            break;
        }
    }
    ASSERT_NE(resources.GetComponentObject("Roles/" + first), nullptr);
    ASSERT_FALSE(second.empty()) << "needs the views of two roles in the component bundle";
    engine::GameObject& winSpot = engine::GameObject::Create("WinSpot");
    engine::GameObject& failSpot = engine::GameObject::Create("FailSpot");
    failSpot.transform().SetPosition({3, 1, 0});
    game().SetRescueObject(winSpot, MyGame::RoleStatus::Win);
    engine::GameObject* view = game().RoleView();
    ASSERT_NE(view, nullptr);
    game().SetRescueObject(failSpot, MyGame::RoleStatus::Fail);
    EXPECT_EQ(game().RoleView(), view) << "the same role keeps its view";
    EXPECT_EQ(view->transform().parent(), &failSpot.transform());
    EXPECT_EQ(view->transform().position(), failSpot.transform().position());
    MyGame::SkinData::Select(second, MyGame::SkinType::Role);
    // Same spot and same status as before, so the changed role is the sole reason for a rebuild.
    game().SetRescueObject(failSpot, MyGame::RoleStatus::Fail);
    EXPECT_NE(game().RoleView(), view) << "a new role is built anew";
}

TEST_F(LevelServicesTest, ChangingTheBackgroundPublishesTheSelectedSprite) {
    std::vector<std::string> paths;
    game().OnBackgroundChanged.Add([&](std::shared_ptr<engine::Sprite> sprite) {
        paths.push_back(sprite != nullptr ? sprite->assetPath() : "none");
    });
    // An unknown name still raises the event, with a null sprite; listeners have to cope with
    // that.
    MyGame::SkinData::Select("no such background", MyGame::SkinType::Background);
    game().ChangeBackground();
    MyGame::SkinData::Select("white", MyGame::SkinType::Background);
    game().ChangeBackground();
    EXPECT_THAT(paths, ElementsAre("none", "Assets/GameMain/Sprites/skin/bg_white.png"));
}

}  // namespace
}  // namespace loop_test
