/*
 * Checks the transform hierarchy: how local and world poses convert into each other, what
 * reparenting does to a pose and to the active state, and how children are ordered and found by
 * path. Tests build small trees of objects, change one through its transform and read the result
 * back from the same tree.
 */
#include <gtest/gtest.h>

#include "recorder.h"

using namespace engine;
using engine_test::EngineTest;

namespace {

class TransformTest : public EngineTest {};

// Compares with a tolerance because sines and cosines of the rotation leave small float errors.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, WorldPoseComposesThroughRotatedScaledParents) {
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({1, 1, 0});
    parent.transform().SetLocalRotationZ(90);
    parent.transform().SetLocalScale({2, 2, 1});
    GameObject& child = GameObject::Create("Child");
    child.transform().SetParent(&parent.transform(), false);
    child.transform().SetLocalPosition({1, 0, 0});
    // Local (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then moved by the
    // parent's (1, 1) to (1, 3).
    ExpectNear(child.transform().position(), {1, 3, 0});
    EXPECT_FLOAT_EQ(child.transform().rotationZ(), 90);
    ExpectNear(child.transform().InverseTransformPoint(child.transform().position()), {0, 0, 0});

    // Setting a world position has to undo the parent's move, rotation and scale to find the local
    // one; reading it back proves the two directions agree.
    child.transform().SetPosition({5, 5, 0});
    ExpectNear(child.transform().position(), {5, 5, 0});
}

TEST_F(TransformTest, ReparentingKeepsOrResetsTheWorldPose) {
    GameObject& a = GameObject::Create("A");
    a.transform().SetPosition({10, 0, 0});
    a.transform().SetLocalRotationZ(30);
    // With true, the world pose survives although the parent is moved and turned by 30 degrees.
    // With false, the same numbers are kept as the local position instead, so the child moves in
    // the world.
    for (bool stays : {true, false}) {
        GameObject& c = GameObject::Create("C");
        c.transform().SetPosition({1, 2, 0});
        c.transform().SetParent(&a.transform(), stays);
        if (stays) {
            ExpectNear(c.transform().position(), {1, 2, 0});
            EXPECT_NEAR(c.transform().rotationZ(), 0, 1e-4);
        } else {
            ExpectNear(c.transform().localPosition(), {1, 2, 0});
        }
    }
    // Putting an object under its own child would make a cycle, so it is refused.
    EXPECT_THROW(a.transform().SetParent(&a.transform().GetChild(0)), InvalidOperationException);
    EXPECT_THROW(a.transform().GetChild(9), ArgumentOutOfRangeException);
}

TEST_F(TransformTest, ChildOrderFindAndSiblingIndex) {
    GameObject& root = GameObject::Create("Root");
    for (const char* n : {"a", "b", "c"}) {
        GameObject::Create(n).transform().SetParent(&root.transform());
    }
    GameObject::Create("deep").transform().SetParent(root.transform().Find("b"));
    ASSERT_NE(root.transform().Find("b/deep"), nullptr);
    EXPECT_EQ(root.transform().Find("b/missing"), nullptr);
    root.transform().Find("c")->SetAsFirstSibling();
    EXPECT_EQ(root.transform().GetChild(0).gameObject().name(), "c");
    // Moving "c" to the front gives the order c, a, b, which puts "b" at index 2.
    EXPECT_EQ(root.transform().Find("b")->GetSiblingIndex(), 2u);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject& off = GameObject::Create("Off");
    off.SetActive(false);
    GameObject& c = GameObject::Create("C");
    auto& r = c.AddComponent<engine_test::Recorder>();
    r.label = "C";
    // Empties the journal of what adding the component recorded, so that only the reparenting is
    // compared below.
    TakeJournal();
    c.transform().SetParent(&off.transform());
    EXPECT_FALSE(c.activeInHierarchy());
    // A null parent makes the object a root again and so active. The exact list also shows that it
    // is not awoken a second time.
    c.transform().SetParent(nullptr);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"C.OnDisable", "C.OnEnable"}));
}

}  // namespace
