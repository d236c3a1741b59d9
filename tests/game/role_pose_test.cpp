/*
 * Draws each character listed in the skin config in its four poses and compares the pictures pixel
 * by pixel. One instance per character goes through the poses in turn; each time a frame is run, a
 * screenshot is saved and its pixels are copied for later. The copies are then compared pair by
 * pair, so a pose that looks too much like another fails. The role's name alone leads to its
 * thumbnail, its entity and its view, so a missing asset shows up here too.
 */
#include "game/rescue_object.h"
#include "game/role_ctrl.h"
#include "tests/support/built_game.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/resources_manager.h"

#include "engine/core/camera.h"
#include "engine/render/render_system.h"

#include <array>
#include <cmath>
#include <filesystem>

namespace {

using MyGame::RoleStatus;

// Renders each character's view in its four poses (the images stay in the build folder, under
// role_poses/, to be looked at) and checks that the poses differ at a glance.
TEST(RolePoseTest, EveryCharacterHasItsAssetsAndFourPosesThatLookDifferent) {
    test_support::TempFolder data;
    engine::AppEnvironment env = test_support::BuiltGameEnvironment(data.path());
    env.screenWidth = 240;
    env.screenHeight = 240;
    engine::Engine engine(env);
    MyGame::RegisterAllContentTypes();
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, -0.1f, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // On a square screen this shows 2.2 units each way. With the camera at y = -0.1 the picture
    // runs from -1.2 to 1.0 in height and from -1.1 to 1.1 in width.
    camera.orthographicSize = 1.1f;
    // The count of drawn pixels depends on a white background, whose green value of 1 is above the
    // 0.95 limit used below.
    camera.backgroundColor = engine::Color::white();
    auto& resources = MyGame::ResourcesManager::Instance();
    const auto out = std::filesystem::path(VANTLE_BUILD_DIR) / "role_poses";
    std::filesystem::create_directories(out);

    auto config = resources.GetSkinConfig();
    ASSERT_NE(config, nullptr);
    ASSERT_FALSE(config->role.empty());
    for (const auto& role : config->role) {
        SCOPED_TRACE(role.name);
        EXPECT_NE(resources.GetSkinThumbnail(role.name, MyGame::SkinType::Role), nullptr);
        EXPECT_NE(resources.GetEntity<MyGame::RescueObject>("Role" + role.name), nullptr);
        engine::GameObject* view = resources.GetComponentObject("Roles/" + role.name);
        ASSERT_NE(view, nullptr);
        engine::GameObject& copy = engine::Instantiate(*view);
        auto* ctrl = copy.GetComponentInChildren<MyGame::RoleCtrl>();
        ASSERT_NE(ctrl, nullptr);

        std::array<std::vector<engine::Color>, 4> shots;
        // The poses are the RoleStatus values 0 to 3, taken in order.
        for (std::size_t pose = 0; pose < shots.size(); ++pose) {
            auto status = static_cast<RoleStatus>(static_cast<int>(pose));
            ctrl->SetRoleStatus(status);
            // Gives the new pose 0.1 s to take effect before the picture is taken.
            engine.Frame(0.1);
            std::string name = role.name + "_" + std::string(MyGame::RoleStatusName(status));
            std::string error;
            ASSERT_TRUE(engine::RenderSystem::Current().SaveScreenshot(
                (out / (name + ".png")).string(), error))
                << error;
            const engine::SoftwareTarget* shot = engine::RenderSystem::Current().lastScreenshot();
            int drawn = 0;
            for (int y = 0; y < env.screenHeight; ++y) {
                for (int x = 0; x < env.screenWidth; ++x) {
                    // Pixels are copied because the next screenshot takes this one's place. All
                    // pictures are read in the same row order, so an index means the same spot in
                    // each of them.
                    shots[pose].push_back(shot->ReadPixel(x, y));
                    drawn += shots[pose].back().g < 0.95f ? 1 : 0;
                }
            }
            // An eighth of the picture is 57600 / 8 = 7200 pixels, so a view that is blank or tiny
            // fails.
            EXPECT_GT(drawn, 240 * 240 / 8) << name << " draws the character";
        }
        for (std::size_t a = 0; a < shots.size(); ++a) {
            // Starting at a + 1 compares each pair once: six pairs for four poses.
            for (std::size_t b = a + 1; b < shots.size(); ++b) {
                int differ = 0;
                for (std::size_t i = 0; i < shots[a].size(); ++i) {
                    const engine::Color& p = shots[a][i];
                    const engine::Color& q = shots[b][i];
                    // A pixel counts as changed when its three channel differences add up to more
                    // than 0.3. A shift of 0.15 in each gives 0.45 and counts; 0.05 in each gives
                    // 0.15 and does not. More than 57600 * 3 / 100 = 1728 such pixels are needed.
                    differ +=
                        std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) > 0.3f
                            ? 1
                            : 0;
                }
                // At least 3 % of the picture changes between any two poses.
                EXPECT_GT(differ, 240 * 240 * 3 / 100)
                    << MyGame::RoleStatusName(static_cast<RoleStatus>(static_cast<int>(a)))
                    << " and "
                    << MyGame::RoleStatusName(static_cast<RoleStatus>(static_cast<int>(b)));
            }
        }
        // The copy is removed and a frame run before the next character is created, so that two of
        // them never appear in the same picture.
        engine::Destroy(copy);
        engine.Frame(0.1);
    }
}

}  // namespace
