/*
 * Builds an engine from a chosen display environment, adds one startup component and reads back
 * the engine state it set. No frame is run, so both components must have done their work by the
 * time AddComponent returns.
 */
#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "framework/camera_adapter.h"
#include "framework/game_setting.h"

namespace {

TEST(GameSettingTest, FrameRateFollowsTheDisplayAndOnePointerCounts) {
    engine::AppEnvironment env;
    env.refreshRate = 120;
    engine::Engine engine(env);
    engine::GameObject::Create("Setting").AddComponent<GameFramework::GameSetting>();
    EXPECT_EQ(engine::Application::targetFrameRate(), 120);
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
}

TEST(CameraAdapterTest, ViewAndScaleFollowTheAspectRatio) {
    // Expected size is linear in width/height: 0.5625 gives 9.6 and 0.75 gives 12.6, so 1000x1600
    // (0.625) gives 10.6. Narrower screens also climb to 12.6, reached at 900x2100, with scale
    // equal to size / 9.6. Beyond either end the values hold.
    struct Case {
        int width, height;
        float size, scale;
    } cases[] = {
        {900, 1600, 9.6f, 1.0f},         {1000, 1600, 10.6f, 1.25f},
        {1200, 1800, 11.2667f, 1.4167f}, {1200, 1600, 12.6f, 1.75f},
        {1000, 1000, 12.6f, 1.75f},      {1600, 900, 12.6f, 1.75f},
        {900, 1950, 11.8615f, 1.2356f},  {900, 2000, 12.12f, 1.2625f},
        {900, 2100, 12.6f, 1.3125f},     {600, 2000, 12.6f, 1.3125f},
    };
    for (const Case& c : cases) {
        engine::AppEnvironment env;
        env.screenWidth = c.width;
        env.screenHeight = c.height;
        engine::Engine engine(env);
        // The camera must exist before the adapter, which is handed no reference to it and changes
        // its size while being added.
        engine::GameObject& camObject = engine::GameObject::Create("Main Camera");
        camObject.SetTag("MainCamera");
        auto& cam = camObject.AddComponent<engine::Camera>();
        auto& adapter = engine::GameObject::Create("Stage").AddComponent<CameraAdapter>();
        EXPECT_NEAR(cam.orthographicSize, c.size, 1e-3) << c.width << "x" << c.height;
        engine::Vec3 scale = adapter.transform().localScale();
        EXPECT_NEAR(scale.x, c.scale, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(scale.y, c.scale, 1e-3);
        EXPECT_EQ(scale.z, 1.0f);
    }
}

}  // namespace
