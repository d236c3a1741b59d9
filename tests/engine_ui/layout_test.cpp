// Canvas scaling, rect transform layout and group alpha.
#include "ui_fixture.h"

#include "engine/core/camera.h"
#include "engine/render/render_system.h"

#include <cmath>

namespace engine {
namespace {

// The factor blends the width and height ratios to 1080 x 1920. For 1080 x 2400 these are 1 and
// 1.25; a match of 0.5 gives sqrt(1.25), about 1.118, and so a canvas of about 966 x 2147 units.
// Expanding takes the smaller ratio: 1536 x 2048 has 1.422 and 1.067, so the canvas is 1440 x 1920
// and never smaller than the reference.
TEST(CanvasScalingTest, ReferenceLayoutOnPhoneShapes) {
    struct Case {
        const char* what;
        int w, h;
        float match;  // below 0: expand
        float factor;
        float canvasW, canvasH;
    } cases[] = {
        {"9:16 at the reference size", 1080, 1920, 0.5f, 1.0f, 1080, 1920},
        {"9:16 at half size", 540, 960, 0.5f, 0.5f, 1080, 1920},
        {"9:20, blended", 1080, 2400, 0.5f, std::sqrt(1.25f), 1080 / std::sqrt(1.25f),
         2400 / std::sqrt(1.25f)},
        {"9:20, matching width", 1080, 2400, 0.0f, 1.0f, 1080, 2400},
        {"9:20, matching height", 1080, 2400, 1.0f, 1.25f, 864, 1920},
        {"9:21, expanding", 1080, 2520, -1.0f, 1.0f, 1080, 2520},
        {"3:4, expanding", 1536, 2048, -1.0f, 2048.0f / 1920.0f, 1440, 1920},
    };
    for (const Case& c : cases) {
        Engine engine(ScreenOf(c.w, c.h));
        GameObject& go = GameObject::Create("Canvas");
        auto& rt = go.AddComponent<RectTransform>();
        Canvas& canvas = go.AddComponent<Canvas>();
        canvas.matchWidthOrHeight = c.match;
        canvas.expand = c.match < 0.0f;
        EXPECT_NEAR(canvas.scaleFactor(), c.factor, 1e-4f) << c.what;

        // A full-stretch child covers the canvas; a corner-anchored one sits at the screen corner.
        GameObject& full = GameObject::Create("full");
        auto& fullRt = full.AddComponent<RectTransform>();
        full.transform().SetParent(&rt, false);
        fullRt.StretchToParent();
        full.AddComponent<Image>();
        GameObject& corner = GameObject::Create("corner");
        auto& cornerRt = corner.AddComponent<RectTransform>();
        corner.transform().SetParent(&rt, false);
        // Anchor and pivot are both the top right corner, so with no offset the rect's own corner
        // lies exactly on the canvas's.
        cornerRt.SetAnchors({1, 1}, {1, 1});
        cornerRt.SetPivot({1, 1});
        cornerRt.SetSizeDelta({100, 100});
        corner.AddComponent<Image>();

        std::vector<UiElement> elements;
        canvas.CollectElements(elements);
        ASSERT_EQ(elements.size(), 2u);
        // Elements come in draw order: 0 is the stretched child, 1 the corner one.
        EXPECT_NEAR(elements[0].rect.width, c.canvasW, 0.5f) << c.what;
        EXPECT_NEAR(elements[0].rect.height, c.canvasH, 0.5f) << c.what;
        // Corner 0 is the bottom left, 2 the top right and 3 the top left, in screen pixels with y
        // pointing up.
        auto q = DrawContext::Corners(elements[1].localToScreen, elements[1].rect);
        EXPECT_NEAR(q[2].x, static_cast<float>(c.w), 0.5f) << c.what;
        EXPECT_NEAR(q[2].y, static_cast<float>(c.h), 0.5f) << c.what;
        // 100 canvas units become 100 times the factor in pixels, about 112 in the blended case.
        EXPECT_NEAR(q[2].x - q[0].x, 100 * c.factor, 0.5f) << c.what;
    }
}

// Adding a RectTransform replaces the object's plain transform. The new one has to take over the
// pose and the links in both directions, up to `parent` and down to `child`.
TEST_F(UiTest, AddingARectTransformKeepsPoseAndPlace) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& go = GameObject::Create("go");
    GameObject& child = GameObject::Create("child");
    go.transform().SetParent(&parent.transform(), false);
    child.transform().SetParent(&go.transform(), false);
    go.transform().SetLocalPosition({3, 4, 0});
    go.transform().SetLocalScale({2, 2, 1});
    auto& rt = go.AddComponent<RectTransform>();
    EXPECT_EQ(&go.transform(), &rt);
    EXPECT_EQ(rt.localPosition(), (Vec3{3, 4, 0}));
    EXPECT_EQ(rt.localScale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(rt.parent(), &parent.transform());
    EXPECT_EQ(child.transform().parent(), &rt);
    // The parent has no rect, so the anchored position equals the local one.
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{3, 4}));
}

// The anchored position is the local position measured from the anchor. With the anchor at (-200,
// -200), an offset of (10, 20) gives (-190, -180), and a local position of (0, -50) reads back as
// (200, 150).
TEST_F(UiTest, AnchoredPositionAndLocalPositionStayInStep) {
    auto& panel = Element("panel", root(), {0, 0}, {400, 400});
    auto& rt = Element("item", panel.transform());
    rt.SetAnchors({0, 0}, {0, 0});  // bottom left of the panel: (-200, -200) in its space
    rt.SetAnchoredPosition({10, 20});
    EXPECT_EQ(rt.localPosition().xy(), (Vec2{-190, -180}));
    rt.SetLocalPosition({0, -50, 0});  // moved by code, as a tween would
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{200, 150}));
    // The corner moves to (-300, -300) and the anchored position (200, 150) is what stays fixed,
    // so the local position becomes (-100, -150).
    panel.SetSizeDelta({600, 600});  // the anchor moves with the parent's corner
    std::vector<UiElement> elements;
    // Collected to bring the layout up to date after the resize; the list itself is not read.
    canvas_->CollectElements(elements);
    EXPECT_EQ(rt.localPosition().xy(), (Vec2{-100, -150}));
    rt.SetSize({50, 60});
    EXPECT_EQ(rt.rect().width, 50);
    EXPECT_EQ(rt.rect().height, 60);

    // A clone keeps its layout.
    auto& copy = Instantiate(rt, &panel.transform());
    EXPECT_EQ(copy.anchoredPosition(), rt.anchoredPosition());
    EXPECT_EQ(copy.sizeDelta(), rt.sizeDelta());
    EXPECT_EQ(copy.anchorMin(), (Vec2{0, 0}));
}

// `image` sits under both groups and gets 0.5 * 0.5 = 0.25; `sibling` is only under the outer one
// and gets 0.5.
TEST_F(UiTest, GroupAlphaMultipliesDownTheTree) {
    auto& outer = Element("outer", root(), {0, 0}, {800, 800});
    outer.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& inner = Element("inner", outer.transform(), {0, 0}, {600, 600});
    auto& innerGroup = inner.gameObject().AddComponent<CanvasGroup>();
    innerGroup.alpha = 0.5f;
    ImageAt("image", inner.transform(), {0, 0}, {400, 400});
    ImageAt("sibling", outer.transform(), {0, 500}, {100, 100});

    std::vector<UiElement> elements;
    canvas_->CollectElements(elements);
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_FLOAT_EQ(elements[0].alpha, 0.25f);
    EXPECT_FLOAT_EQ(elements[1].alpha, 0.5f);

    // Drawn white over black at a quarter alpha.
    SoftwareTarget target(1080, 1920);
    RenderSystem::Current().DrawFrame(target);
    // The centre pixel lies inside `image` and clear of `sibling`, which is 500 units higher.
    EXPECT_NEAR(target.ReadPixel(540, 960).r, 0.25f, 0.02f);

    // Cuts the outer group out of the product, leaving the inner 0.5 alone.
    innerGroup.ignoreParentGroups = true;
    // Emptied so that index 0 comes from the new collection.
    elements.clear();
    canvas_->CollectElements(elements);
    EXPECT_FLOAT_EQ(elements[0].alpha, 0.5f);
}

TEST_F(UiTest, CameraSpaceCanvasCoversTheViewAndSortsWithTheWorld) {
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    // Ten units in front of the camera is z = 0, where the canvas plane is expected.
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().backgroundColor = Color::black();
    canvas_->renderMode = RenderMode::ScreenSpaceCamera;
    canvas_->sortingLayerName = "UI";
    int clicks = 0;
    // Spans x from -540 to -340 and y from 760 to 960, which ends exactly at the canvas's top left
    // corner.
    ButtonAt("corner", root(), {-440, 860}, {200, 200}, &clicks);  // top left corner
    std::vector<UiElement> elements;
    canvas_->CollectElements(elements);
    // The canvas plane sits in the world: 1920 canvas units over the camera's 10 units.
    EXPECT_NEAR(canvas_->transform().lossyScale().x, 10.0f / 1920.0f, 1e-6f);
    EXPECT_NEAR(canvas_->transform().position().z, 0.0f, 1e-5f);
    auto q = DrawContext::Corners(elements[0].localToScreen, elements[0].rect);
    EXPECT_NEAR(q[3].x, 0.0f, 0.5f);
    EXPECT_NEAR(q[3].y, 1920.0f, 0.5f);
    // Given in screen pixels without Screen(): 50 pixels in from the left and top edges, so the
    // press must be mapped through the camera onto the button.
    Tap({50, 1870});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
