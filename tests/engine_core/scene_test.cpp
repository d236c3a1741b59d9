/*
 * Runs scene loads through the frame loop and checks what a held asynchronous load reports, which
 * objects it destroys and which it keeps. The fixture registers its scene builders up front, so
 * tests load them by name, run frames, and then read the active scene, the operation's progress
 * and the journal written by the recorders.
 */
#include <gtest/gtest.h>

#include "recorder.h"

using namespace engine;
using engine_test::EngineTest;

namespace {

class SceneTest : public EngineTest {
  protected:
    SceneTest() {
        SceneManager::Register("Loading", [] { GameObject::Create("Loader"); });
        SceneManager::Register("Game", [] {
            GameObject& a = GameObject::Create("GameRoot");
            a.AddComponent<engine_test::Recorder>().label = "Game";
            // Built with activation held: nothing awakes until the whole scene stands.
            EXPECT_FALSE(a.GetComponent<engine_test::Recorder>()->awoken());
        });
    }
};

TEST_F(SceneTest, HeldActivationStopsAtNinetyPercentThenReplacesTheScene) {
    SceneManager::LoadScene("Loading");
    Frames(1);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "Loading");
    GameObject& kept = GameObject::Create("Kept");
    SceneManager::DontDestroyOnLoad(kept);
    // A Ref tests false once its object is destroyed, so it can still be checked after the scene
    // swap, where a plain reference would dangle.
    Ref<GameObject> loader(SceneManager::GetActiveScene().GetRootGameObjects().front());

    auto op = SceneManager::LoadSceneAsync("Game");
    op->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    Frames(5);
    // While activation is held, progress waits at 0.9, isDone stays false and Loading remains the
    // active scene.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loading");

    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    EXPECT_FALSE(loader) << "the old scene's objects are gone";
    EXPECT_TRUE(Ref<GameObject>(kept)) << "objects kept across loads survive";
    // Awake first and Update last show that the new object went through its whole start-up within
    // the single frame that activated the scene.
    auto j = TakeJournal();
    EXPECT_EQ(j.front(), "Game.Awake");
    EXPECT_EQ(j.back(), "Game.Update") << "the new scene starts in the frame it activates";
}

TEST_F(SceneTest, UnknownAndDuplicateScenesAreErrors) {
    // Both calls throw at once, with no frame run. "Game" clashes with the registration made by
    // the fixture.
    EXPECT_THROW(SceneManager::LoadSceneAsync("Nowhere"), KeyNotFoundException);
    EXPECT_THROW(SceneManager::Register("Game", [] {}), DuplicateKeyException);
}

}  // namespace
