/*
 * Checks that GameBoundary picks the camera's view size from the screen shape and puts four walls
 * around that view. The first test builds a bare camera, walls and boundary by hand and compares
 * positions with worked-out numbers. The second loads the built game scene and measures the real
 * wall colliders against the corners of the view. Screen size is part of the environment an engine
 * is constructed with, so both tests make a new engine for each shape.
 */
#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider2d.h"
#include "framework/user_settings.h"
#include "game/game_boundary.h"
#include "tests/support/built_game.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <string>

namespace {

using MyGame::GameBoundary;

engine::AppEnvironment Screen(int width, int height) {
    engine::AppEnvironment env;
    env.screenWidth = width;
    env.screenHeight = height;
    return env;
}

engine::Camera& MakeMainCamera() {
    engine::GameObject& go = engine::GameObject::Create("Main Camera");
    go.SetTag("MainCamera");
    go.transform().SetPosition({0, 0, -10});
    return go.AddComponent<engine::Camera>();
}

// The expected size runs linearly from 9.6 at 9:16 to 12.6 at 3:7 and is held at those ends
// outside that range. For 1:2, t = (0.5625 - 0.5) / (0.5625 - 0.4286) = 0.4667, and 9.6 + 3 *
// 0.4667 = 11.0.
TEST(GameBoundaryTest, ViewSizeAndWallsFollowTheAspectRatio) {
    struct Case {
        int width, height;
        float size;
    } cases[] = {
        {1080, 1920, 9.6f},   // 9:16
        {1080, 2160, 11.0f},  // 1:2, t = 0.4667
        {1080, 2520, 12.6f},  // 3:7
        {900, 2400, 12.6f},   // narrower than 3:7
        {1536, 2048, 9.6f},   // 3:4 tablet
        {1920, 1080, 9.6f},   // landscape
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Engine engine(Screen(c.width, c.height));
        engine::Camera& camera = MakeMainCamera();
        engine::GameObject& top = engine::GameObject::Create("Top");
        engine::GameObject& left = engine::GameObject::Create("Left");
        engine::GameObject& right = engine::GameObject::Create("Right");
        engine::GameObject& bottom = engine::GameObject::Create("Bottom");
        // The walls are known before the creation step runs, as a scene load sets them.
        engine::GameObject& holder = engine::GameObject::Create("GameBoundary");
        holder.SetActive(false);
        auto& boundary = holder.AddComponent<GameBoundary>();
        boundary.m_Top = &top;
        boundary.m_Left = &left;
        boundary.m_Right = &right;
        boundary.m_Bottom = &bottom;
        // No frame runs between this call and the checks, so activating the holder has to be
        // enough to set both the view and the walls.
        holder.SetActive(true);

        EXPECT_NEAR(camera.orthographicSize, c.size, 1e-3);
        EXPECT_NEAR(GameBoundary::ViewSizeFor(c.width, c.height), c.size, 1e-3);
        // At 1080x1920 the half width is 9.6 * 0.5625 = 5.4, which puts the side walls at x = -5.9
        // and 5.9, the top at y = 10.1 and the bottom at y = -12.6.
        float halfWidth = camera.orthographicSize * float(c.width) / float(c.height);
        float halfHeight = camera.orthographicSize;
        auto expect = [](engine::GameObject& wall, float x, float y) {
            engine::Vec3 p = wall.transform().position();
            EXPECT_NEAR(p.x, x, 1e-3) << wall.name();
            EXPECT_NEAR(p.y, y, 1e-3) << wall.name();
            EXPECT_NEAR(p.z, 0.0f, 1e-5) << wall.name() << " lies in the play plane";
        };
        expect(top, 0, halfHeight + 0.5f);
        expect(left, -halfWidth - 0.5f, 0);
        expect(right, halfWidth + 0.5f, 0);
        // The bottom wall's centre lies 3 units outside the view, where the other walls' centres
        // lie 0.5 outside.
        expect(bottom, 0, -halfHeight - 3.0f);
    }
}

// The game scene sets the view twice at creation (the camera adapter, then the boundary): on every
// screen shape the size that stands is the boundary's, and the walls' inner faces lie on the
// edges of that final view, so nothing of the play field is outside them.
TEST(GameBoundaryTest, InTheGameSceneTheWallsCloseTheFinalView) {
    // Declared outside the loop so that the folder outlives every engine that uses its path.
    test_support::TempFolder data;
    for (auto [width, height] : {std::pair{1080, 1920},
                                 {1080, 2160},
                                 {1080, 2520},
                                 {1536, 2048},
                                 {1920, 1080},
                                 {720, 1280}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // Called before each engine is built and once more after the loop, so that neither the
        // next screen shape nor a later test starts from settings left by this one.
        GameFramework::UserSettings::ResetForTests();
        engine::AppEnvironment env = test_support::BuiltGameEnvironment(data.path());
        env.screenWidth = width;
        env.screenHeight = height;
        engine::Engine engine(env);
        test_support::LoadBuiltGameScene();
        engine.Frame(1.0 / 60.0);
        engine.Frame(1.0 / 60.0);

        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        EXPECT_NEAR(camera->orthographicSize, GameBoundary::ViewSizeFor(width, height), 1e-4);
        // Viewport {0, 0} is the lower left corner and {1, 1} the upper right, so low and high
        // span the visible rectangle.
        engine::Vec3 low = camera->ViewportToWorldPoint({0, 0, 10});
        engine::Vec3 high = camera->ViewportToWorldPoint({1, 1, 10});
        GameBoundary* boundary = nullptr;
        // Looks at root objects only, not their children, so the boundary component has to sit on
        // a root of the scene.
        for (engine::GameObject* root :
             engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
            if (auto* found = root->GetComponent<GameBoundary>()) {
                boundary = found;
            }
        }
        ASSERT_NE(boundary, nullptr);
        // Gives the middle of the wall's side that points along `side`: position plus half the
        // collider size. A box 1 wide centred at x = -5.9 with side {1, 0} gives -5.4. Collider
        // offset and object scale are not counted, so the result holds only for walls that use
        // neither.
        auto face = [](const engine::Ref<engine::GameObject>& wall, engine::Vec2 side) {
            auto* box = wall->GetComponent<engine::BoxCollider2D>();
            engine::Vec3 p = wall->transform().position();
            return engine::Vec2{p.x + side.x * box->size().x * 0.5f,
                                p.y + side.y * box->size().y * 0.5f};
        };
        EXPECT_NEAR(face(boundary->m_Top, {0, -1}).y, high.y, 1e-3);
        EXPECT_NEAR(face(boundary->m_Bottom, {0, 1}).y, low.y, 1e-3);
        EXPECT_NEAR(face(boundary->m_Left, {1, 0}).x, low.x, 1e-3);
        EXPECT_NEAR(face(boundary->m_Right, {-1, 0}).x, high.x, 1e-3);
        // The side walls reach past the top and bottom walls, and those past the sides.
        EXPECT_GT(boundary->m_Left->GetComponent<engine::BoxCollider2D>()->size().y,
                  high.y - low.y + 6.0f);
        // At 1080x1920 the view is 10.8 wide, so the top wall has to be wider than 12.8, which is
        // one unit more at each end.
        EXPECT_GT(boundary->m_Top->GetComponent<engine::BoxCollider2D>()->size().x,
                  high.x - low.x + 2.0f);
    }
    GameFramework::UserSettings::ResetForTests();
}

}  // namespace
