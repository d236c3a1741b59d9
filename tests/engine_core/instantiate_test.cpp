/*
 * Builds template trees, copies them with Instantiate and compares the copy with its source.
 * Linker carries references into the tree, out of it and to an asset, so that they can be checked
 * by address. The other tests cover where a copy is placed under a parent and what the overload
 * taking a component returns.
 */
#include <gtest/gtest.h>

#include "recorder.h"

using namespace engine;
using engine_test::EngineTest;

namespace {

// Empty, since the test compares the pointer and no content.
struct Picture : Asset {};

// A component holding every kind of reference a prefab can hold.
class Linker : public ScriptBehaviour {
  public:
    std::shared_ptr<Picture> picture;
    Ref<GameObject> child;
    Ref<Linker> sibling;
    Ref<GameObject> outside;
    std::vector<Ref<GameObject>> points;
    float speed = 1.0f;

    // Lists the fields that the first test expects to find again in a copy, after those of the
    // base class.
    void VisitFields(FieldVisitor& v) override {
        ScriptBehaviour::VisitFields(v);
        Field(v, "child", child);
        Field(v, "sibling", sibling);
        Field(v, "outside", outside);
        Field(v, "points", points);
        Field(v, "speed", speed);
        Field(v, "picture", picture);
    }
};

class InstantiateTest : public EngineTest {};

// The tree is Level, then Line, then P0 to P2 side by side; SceneObject stands outside it.
TEST_F(InstantiateTest, ReferencesInsideTheTreePointIntoTheCopy) {
    GameObject& sceneObject = GameObject::Create("SceneObject");
    GameObject& prefab = GameObject::CreateTemplate("Level");
    GameObject& line = GameObject::CreateTemplate("Line");
    line.transform().SetParent(&prefab.transform());
    for (int i = 0; i < 3; ++i) {
        GameObject& p = GameObject::CreateTemplate("P" + std::to_string(i));
        p.transform().SetParent(&line.transform());
        p.transform().SetLocalPosition({float(i), 0, 0});
    }
    auto& root = prefab.AddComponent<Linker>();
    auto& other = line.AddComponent<Linker>();
    root.child = &line;
    root.sibling = &other;
    root.outside = &sceneObject;
    // Children come in the order they were attached, so points[i] refers to the child placed at x
    // = i.
    for (Transform* t : line.transform().children())
        root.points.emplace_back(t->gameObject());
    root.speed = 7.5f;
    root.picture = std::make_shared<Picture>();
    // Switched off so that the enabled flag, too, can be seen to reach the copy.
    other.SetEnabled(false);

    GameObject& copy = Instantiate(prefab);
    auto* copied = copy.GetComponent<Linker>();
    ASSERT_NE(copied, nullptr);
    // Found by walking down the copy, so a reference still aimed at the template's Line would fail
    // the checks below.
    GameObject* copiedLine = &copy.transform().GetChild(0).gameObject();
    EXPECT_EQ(copy.name(), "Level(Clone)");
    EXPECT_EQ(copiedLine->name(), "Line");
    EXPECT_EQ(copied->child.Get(), copiedLine);
    EXPECT_EQ(copied->sibling.Get(), copiedLine->GetComponent<Linker>());
    EXPECT_EQ(copied->outside.Get(), &sceneObject) << "outside references are kept";
    ASSERT_EQ(copied->points.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(copied->points[i].Get(), &copiedLine->transform().GetChild(i).gameObject());
        EXPECT_FLOAT_EQ(copied->points[i]->transform().position().x, float(i));
    }
    EXPECT_FLOAT_EQ(copied->speed, 7.5f);
    EXPECT_EQ(copied->picture, root.picture) << "assets are shared, not copied";
    EXPECT_FALSE(copiedLine->GetComponent<Linker>()->enabled());
    EXPECT_FALSE(copy.IsTemplate());
    EXPECT_TRUE(prefab.IsTemplate());
    EXPECT_EQ(root.child.Get(), &line) << "the template is untouched";
}

TEST_F(InstantiateTest, ParentAndPoseRules) {
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    GameObject& prefab = GameObject::CreateTemplate("Thing");
    prefab.transform().SetLocalPosition({1, 2, 0});

    struct Case {
        bool worldStays;
        float expectedWorldX;
    };
    // The parent is at x 10 and the template at x 1: taken as a local position this gives 10 + 1 =
    // 11, while with worldStays the copy keeps world x 1.
    for (Case c : {Case{false, 11.0f}, Case{true, 1.0f}}) {
        GameObject& copy = Instantiate(prefab, &parent.transform(), c.worldStays);
        EXPECT_EQ(copy.transform().parent(), &parent.transform());
        EXPECT_FLOAT_EQ(copy.transform().position().x, c.expectedWorldX) << c.worldStays;
    }
    // The position given here is a world position: x is 3, not 13, under the parent at 10.
    GameObject& placed = Instantiate(prefab, Vec3{3, 4, 0}, 90.0f, &parent.transform());
    EXPECT_FLOAT_EQ(placed.transform().position().x, 3.0f);
    EXPECT_FLOAT_EQ(placed.transform().rotationZ(), 90.0f);
    EXPECT_THROW(Instantiate(prefab, &prefab.transform()), InvalidOperationException);
}

TEST_F(InstantiateTest, ComponentOverloadReturnsTheMatchingComponent) {
    GameObject& prefab = GameObject::CreateTemplate("Root");
    GameObject& deep = GameObject::CreateTemplate("Deep");
    deep.transform().SetParent(&prefab.transform());
    auto& linker = deep.AddComponent<Linker>();
    // Copying starts at the object holding the component, not at Root, and the result is the
    // copy's Linker. The copy has no parent, although Deep sits under Root.
    Linker& copy = Instantiate(linker);
    EXPECT_NE(&copy, &linker);
    EXPECT_EQ(copy.gameObject().name(), "Deep(Clone)") << "the component's own object is copied";
    EXPECT_EQ(copy.transform().parent(), nullptr);
    EXPECT_FALSE(copy.gameObject().IsTemplate());
}

}  // namespace
