/*
 * Checks that a MonoSingleton is made on first access, replaced once destroyed and kept across
 * scene loads. The fixture gives each test its own engine, so the object counts start from
 * nothing. Destruction and scene loads are followed by Frame, which carries them out before the
 * test looks at the result.
 */
#include <gtest/gtest.h>

#include "framework/mono_singleton.h"

namespace {

using GameFramework::MonoSingleton;

class TestManager : public MonoSingleton<TestManager> {
  public:
    int sceneValue = 0;
    int created = 0;

  protected:
    // Counts the runs of the hook on this object, so a test can tell that access returned an
    // object that had already been set up.
    void OnCreate() override {
        MonoSingleton::OnCreate();
        ++created;
    }
};

class SingletonTest : public ::testing::Test {
  protected:
    engine::Engine engine;
};

TEST_F(SingletonTest, FirstAccessMakesOneObjectNamedAfterTheClass) {
    TestManager& first = TestManager::Instance();
    EXPECT_EQ(first.gameObject().name(), "TestManager");
    EXPECT_EQ(first.created, 1) << "the creation hook ran inside the access";
    EXPECT_EQ(&TestManager::Instance(), &first);
    EXPECT_EQ(engine.objectCount(), 1u);
}

TEST_F(SingletonTest, DestroyedInstanceIsReplacedOnNextAccess) {
    // Held through a Ref, which turns false once the object is gone; a plain pointer could not be
    // tested after that.
    engine::Ref<TestManager> first(&TestManager::Instance());
    engine::Destroy(first->gameObject());
    engine.Frame(0.016);
    EXPECT_FALSE(first);
    TestManager& second = TestManager::Instance();
    // Compares Refs and not addresses, since a new object may be given the memory of the old one.
    EXPECT_NE(engine::Ref<TestManager>(second), first);
    EXPECT_EQ(engine.objectCount(), 1u);
}

TEST_F(SingletonTest, SceneManagerIsKeptAcrossLoadsAndADuplicateRemovesItself) {
    // The function runs when the scene is loaded, not here, so loading the scene twice places two
    // managers.
    engine::SceneManager::Register("WithManager", [] {
        engine::GameObject& go = engine::GameObject::Create("Placed");
        go.AddComponent<TestManager>().sceneValue = 42;
    });
    engine::SceneManager::Register("Other", [] {});
    engine::SceneManager::LoadScene("WithManager");
    engine.Frame(0.016);
    TestManager& placed = TestManager::Instance();
    EXPECT_EQ(placed.sceneValue, 42) << "the scene's own component with its values";
    EXPECT_EQ(placed.gameObject().name(), "Placed");

    engine::SceneManager::LoadScene("Other");
    engine.Frame(0.016);
    EXPECT_EQ(&TestManager::Instance(), &placed) << "scene loads keep registered managers";

    // Loading the scene again brings a second placed manager, which removes its own object.
    engine::SceneManager::LoadScene("WithManager");
    // Two frames let the load and then the duplicate's removal finish before the objects are
    // counted.
    engine.Frame(0.016);
    engine.Frame(0.016);
    EXPECT_EQ(&TestManager::Instance(), &placed);
    EXPECT_EQ(engine.objectCount(), 1u);
}

}  // namespace
