/*
 * Lays out interface trees for the current screen and flattens them into a draw-ordered list of
 * graphics, which both drawing and pointer hits read. Enabled canvases register in a list shared
 * through the engine, and RootCanvasesTopFirst filters and sorts it by draw key. CollectElements
 * fits the root to the screen with PlaceRoot, then Walk descends the objects, carrying rectangle,
 * transform, alpha and blocking from parent to child. Layout is part of that pass, so each draw
 * and each pointer test fits the tree again.
 */
#include "engine/ui/canvas.h"

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/render/draw_context.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <typeinfo>

namespace engine {
namespace {

// The enabled canvases of one engine, for pointer hits without a scene walk.
class CanvasList final : public EngineService {
  public:
    explicit CanvasList(Engine&) {}
    // Not owned: OnEnable adds and OnDisable erases. Nested canvases are listed too and are
    // filtered out through GetDrawKey.
    std::vector<Canvas*> canvases;
};

// What a component is to the canvas pass, cached per concrete type: the pass runs for every
// pointer test and every frame, and a failed dynamic_cast on each component costs more than the
// rest of the walk.
struct ComponentKind {
    const std::type_info* type;
    bool graphic;
    bool group;
};

// Searches the known types and makes the two casts only for a type not met before. The returned
// reference points into a vector that a later new type can reallocate, so use it before the next
// call, as Walk does.
const ComponentKind& KindOf(Component& component) {
    static std::vector<ComponentKind> kinds;
    const std::type_info& type = typeid(component);
    for (const ComponentKind& k : kinds) {
        if (*k.type == type) {
            return k;
        }
    }
    kinds.push_back({&type, dynamic_cast<Graphic*>(&component) != nullptr,
                     dynamic_cast<CanvasGroup*>(&component) != nullptr});
    return kinds.back();
}

// What an object hands down to its children. Each object changes its own copy, so a group's alpha
// does not leak to siblings.
struct WalkState {
    Rect parentRect;
    Affine2D parentToScreen;
    float alpha = 1.0f;
    bool blocks = true;
};

// Appends the object's own graphics, then recurses into its active children in order, so a child
// lands after its parent and is drawn above it.
void Walk(const GameObject& go, RectTransform* rt, const WalkState& parent,
          const Affine2D& localToParent, std::vector<UiElement>& out) {
    WalkState here = parent;
    Rect rect{};
    if (rt != nullptr) {
        rect = rt->RectFor(parent.parentRect);
    }
    here.parentRect = rect;
    // Local to parent first, then parent to screen. For the root object the second step is the
    // world-to-screen transform.
    here.parentToScreen = localToParent.Then(parent.parentToScreen);
    std::size_t firstGraphic = out.size();
    auto components = go.components();
    for (std::size_t i = 1; i < components.size(); ++i) {  // [0] is the transform
        Component* component = components[i].get();
        const ComponentKind& kind = KindOf(*component);
        if (kind.group) {
            auto* group = static_cast<CanvasGroup*>(component);
            if (!group->enabled()) {
                continue;
            }
            // Nested groups of alpha 0.5 and 0.5 give 0.25; if the inner one ignores its parents
            // the result is 0.5. Assigning also discards groups met earlier on this same object.
            if (group->ignoreParentGroups) {
                here.alpha = group->alpha;
                here.blocks = group->blocksRaycasts;
            } else {
                here.alpha *= group->alpha;
                here.blocks = here.blocks && group->blocksRaycasts;
            }
        } else if (kind.graphic) {
            auto* graphic = static_cast<Graphic*>(component);
            if (graphic->enabled()) {
                // Alpha and blocking are placeholders until the loop below, since a group may
                // follow this graphic in the component list.
                out.push_back({graphic, here.parentToScreen, rect, 1.0f, true});
            }
        }
    }
    // A group anywhere on the object applies to all its graphics.
    for (std::size_t i = firstGraphic; i < out.size(); ++i) {
        out[i].alpha = here.alpha;
        out[i].blocksRaycasts = here.blocks;
    }
    for (Transform* child : go.transform().children()) {
        const GameObject& c = child->gameObject();
        if (!c.activeSelf()) {
            continue;
        }
        auto* childRect = dynamic_cast<RectTransform*>(child);
        if (childRect != nullptr) {
            // Must come before Affine2D::Local reads the child's transform, so that the matrix
            // reflects this pass's layout.
            childRect->ApplyLayout(rect);
        }
        Walk(c, childRect, here, Affine2D::Local(*child), out);
    }
}

// Compares greater for the canvas nearer the top. The pass decides first, so an overlay of order 0
// beats a camera-space canvas of order 100; the serial settles full ties.
std::tuple<int, int, int, std::uint64_t> TopKey(const DrawKey& k) {
    return {k.pass == DrawPass::ScreenOverlay ? 1 : 0, k.layer, k.order, k.serial};
}

}  // namespace

Canvas::Canvas() : serial_(Drawable::NextSerial()) {
    ComponentRegistry::EnsureRegistered<Canvas>();
}

void Canvas::Awake() {
    Engine::Current().Service<RenderSystem>();
}

void Canvas::OnEnable() {
    Engine::Current().Service<CanvasList>().canvases.push_back(this);
}

void Canvas::OnDisable() {
    if (auto* list = Engine::Current().FindService<CanvasList>()) {
        std::erase(list->canvases, this);
    }
}

// For a 1080x2400 screen, a 1080x1920 reference and match 0.5, the logs are 0 and about 0.32,
// giving 2^0.16, about 1.118. PlaceRoot then makes the canvas about 966 by 2147 units.
float Canvas::ScaleFactorFor(Vec2 screen, Vec2 reference, float match) {
    // Logarithm and division need positive sizes. A factor of 1 also keeps PlaceRoot from dividing
    // by zero when the screen has no area.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) {
        return 1.0f;
    }
    float logW = std::log2(screen.x / reference.x);
    float logH = std::log2(screen.y / reference.y);
    return std::exp2(mathf::Lerp(logW, logH, match));
}

float Canvas::ExpandFactorFor(Vec2 screen, Vec2 reference) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) {
        return 1.0f;
    }
    // The same 1080x2400 screen gives min(1, 1.25) = 1, so the canvas becomes 1080 by 2400 units.
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

float Canvas::scaleFactor() const {
    if (!scaleWithScreenSize) {
        return 1.0f;
    }
    const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return expand ? ExpandFactorFor(screen, referenceResolution)
                  : ScaleFactorFor(screen, referenceResolution, matchWidthOrHeight);
}

// A disabled canvas above does not count, so disabling a root lets the canvases nested under it
// act as roots with their own mode and sorting.
bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (auto* above = t->gameObject().GetComponent<Canvas>(); above && above->enabled()) {
            return false;
        }
    }
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (auto* above = t->gameObject().GetComponent<Canvas>(); above && above->enabled()) {
            // No early exit: the last match on the way up is the outermost enabled canvas.
            root = above;
        }
    }
    return root;
}

const Camera* Canvas::ViewCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera) {
        return nullptr;
    }
    if (Camera* cam = worldCamera.Get()) {
        return cam;
    }
    return Camera::main();
}

void Canvas::PlaceRoot() {
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    float factor = scaleFactor();
    Vec3 position{w * 0.5f, h * 0.5f, 0.0f};
    float worldScale = factor;
    if (const Camera* cam = ViewCamera()) {
        // Canvas units to world units so that the canvas covers the camera's view exactly.
        float pixelsPerUnit = h / (2.0f * cam->orthographicSize);
        // With h = 1920, orthographicSize 5 and factor 1, a world unit is 192 pixels and the scale
        // 1/192, so 1920 canvas units span the camera's 10 world units of height.
        worldScale = factor / pixelsPerUnit;
        Vec3 c = cam->transform().position();
        position = {c.x, c.y, c.z + planeDistance};
    }
    Transform& t = transform();
    if (t.position() != position) {
        t.SetPosition(position);
    }
    if (t.rotationZ() != 0.0f) {
        t.SetRotationZ(0.0f);
    }
    // Dividing by the parent's scale cancels it: for a world scale of 0.5 under a parent of scale
    // 2, the local scale is 0.25. A parent scale near zero is left out of the division.
    Vec3 parentScale = t.parent() != nullptr ? t.parent()->lossyScale() : Vec3::one();
    auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
    Vec3 scale{safeDiv(worldScale, parentScale.x), safeDiv(worldScale, parentScale.y), 1.0f};
    if (t.localScale() != scale) {
        t.SetLocalScale(scale);
    }
    if (auto* rt = dynamic_cast<RectTransform*>(&t)) {
        // Size times factor equals the screen: 2160x3840 at factor 2 gives 1080 by 1920 units.
        Vec2 size{w / factor, h / factor};
        if (rt->pivot() != Vec2{0.5f, 0.5f}) {
            rt->SetPivot({0.5f, 0.5f});
        }
        if (rt->rect().width != size.x || rt->rect().height != size.y) {
            rt->SetSize(size);
        }
        t.SetPosition(position);  // the pivot change above may have moved it
    }
}

void Canvas::CollectElements(std::vector<UiElement>& out) {
    // Has to run first, because the root matrix below is read from the transform it places.
    PlaceRoot();
    Affine2D worldToScreen;
    if (const Camera* cam = ViewCamera()) {
        worldToScreen = CameraWorldToScreen(cam, Screen::width(), Screen::height());
    }
    WalkState root;
    root.parentToScreen = worldToScreen;
    Affine2D rootToWorld = Affine2D::World(transform());
    Walk(gameObject(), dynamic_cast<RectTransform*>(&transform()), root, rootToWorld, out);
}

void Canvas::RootCanvasesTopFirst(std::vector<Canvas*>& out) {
    out.clear();
    auto* list = Engine::Current().FindService<CanvasList>();
    if (list == nullptr) {
        return;
    }
    for (Canvas* c : list->canvases) {
        DrawKey key;
        if (c->GetDrawKey(key)) {
            out.push_back(c);
        }
    }
    // Each entry has already supplied a key in the loop above, so the comparator ignores the
    // return values.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        DrawKey ka;
        DrawKey kb;
        a->GetDrawKey(ka);
        b->GetDrawKey(kb);
        return TopKey(ka) > TopKey(kb);
    });
}

bool Canvas::GetDrawKey(DrawKey& key) const {
    if (!isActiveAndEnabled() || !isRootCanvas()) {
        return false;
    }
    if (renderMode == RenderMode::ScreenSpaceCamera) {
        key = {DrawPass::World, SortingLayer::RankOf(sortingLayerName), sortingOrder, serial_};
    } else {
        // Overlays use a fixed layer rank of 0; sortingLayerName has no effect on them.
        key = {DrawPass::ScreenOverlay, 0, sortingOrder, serial_};
    }
    return true;
}

void Canvas::Draw(DrawContext& context) {
    static std::vector<UiElement> elements;  // reused; drawing is main-thread only
    // CollectElements appends, so the previous canvas's elements must go first.
    elements.clear();
    CollectElements(elements);
    for (const UiElement& e : elements) {
        e.graphic->DrawGraphic(context, e.localToScreen, e.rect, e.alpha);
    }
}

void Canvas::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    Field(visitor, "renderMode", renderMode);
    Field(visitor, "worldCamera", worldCamera);
    Field(visitor, "planeDistance", planeDistance);
    Field(visitor, "sortingLayerName", sortingLayerName);
    Field(visitor, "sortingOrder", sortingOrder);
    Field(visitor, "scaleWithScreenSize", scaleWithScreenSize);
    Field(visitor, "referenceResolution", referenceResolution);
    Field(visitor, "matchWidthOrHeight", matchWidthOrHeight);
    Field(visitor, "expand", expand);
}

}  // namespace engine
