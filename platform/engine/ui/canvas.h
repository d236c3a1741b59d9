#pragma once
// The root of an interface tree. A root canvas (one with no canvas above it) sizes its own
// RectTransform to the screen and draws its tree in hierarchy order, parents before children.
//
// Scaling: the canvas is laid out in reference pixels. The scale factor blends the width ratio
// and the height ratio of the screen to `referenceResolution` in log space:
//   factor = 2 ^ lerp(log2(screenW / refW), log2(screenH / refH), matchWidthOrHeight)
// With the default match of 0.5 a 9:16 screen keeps the 1080x1920 layout exactly (both ratios
// agree) and a taller 9:20 screen splits the difference: the canvas grows a little taller and a
// little narrower than the reference. Set match to 0 to keep the reference width on every screen.
// With `expand` the factor is the smaller of the two ratios instead: the canvas holds the whole
// reference area on every screen and grows in the one direction the screen is longer, so a
// portrait game's interface keeps one size against a view that keeps its width on narrow screens
// and its height on wide ones.
//
// Render modes: a screen-space overlay draws above the whole world, ordered by sortingOrder; a
// camera-space canvas is placed in the world in front of its camera (worldCamera, else the main
// camera), covering the same screen area, and sorts with the world's renderers by sorting layer
// and order. Nested canvases are drawn as part of their root's tree; their own mode and sorting
// fields are not used.

#include "engine/core/affine2d.h"
#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/render/drawable.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Graphic;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
template <>
struct EnumNames<RenderMode> {
    static std::vector<std::string_view> Get() {
        return {"ScreenSpaceOverlay", "ScreenSpaceCamera"};
    }
};

// One graphic of a canvas pass, in draw order.
struct UiElement {
    Graphic* graphic = nullptr;
    Affine2D localToScreen;  // local units of the graphic's rectangle to screen pixels
    Rect rect;               // the graphic's rectangle in its local units
    float alpha = 1.0f;      // product of the groups above it
    bool blocksRaycasts = true;
};

class Canvas : public Behaviour, public Drawable {
  public:
    Canvas();

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;      // camera space only; empty: the main camera
    float planeDistance = 10.0f;  // camera space: distance in front of the camera
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool scaleWithScreenSize = true;  // false: one canvas unit per screen pixel
    Vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;  // 0 = match width, 1 = match height
    bool expand = false;              // the smaller ratio; matchWidthOrHeight unused

    static float ScaleFactorFor(Vec2 screen, Vec2 reference, float matchWidthOrHeight);
    static float ExpandFactorFor(Vec2 screen, Vec2 reference);
    float scaleFactor() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas();

    // Lays out the tree of this root canvas for the current screen and appends its graphics in
    // draw order (the top-most last).
    void CollectElements(std::vector<UiElement>& out);
    // Active root canvases, top-most first (the order pointer hits are tested in).
    static void RootCanvasesTopFirst(std::vector<Canvas*>& out);

    bool GetDrawKey(DrawKey& key) const override;
    void Draw(DrawContext& context) override;
    void VisitFields(FieldVisitor& visitor) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    const Camera* ViewCamera() const;
    void PlaceRoot();

    std::uint64_t serial_ = 0;
};

}  // namespace engine
