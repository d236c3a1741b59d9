/*
 * Creates the objects and components the ad views are put together from. A view starts with a
 * canvas, hangs elements under it, then adds an image, label or button to each element. The
 * builders return references to what they made, so calls can be nested, as in a button on an image
 * on an element.
 */
#include "ads_view/ad_view_widgets.h"

#include "engine/ui/canvas.h"

namespace ads::view {

engine::GameObject& MakeOverlayCanvas(const std::string& name, int sortingOrder,
                                      float matchWidthOrHeight) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.AddComponent<engine::RectTransform>();
    auto& canvas = go.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas.sortingOrder = sortingOrder;
    canvas.matchWidthOrHeight = matchWidthOrHeight;
    return go;
}

engine::RectTransform& MakeElement(const std::string& name, engine::Transform& parent,
                                   const Placement& placement) {
    engine::GameObject& go = engine::GameObject::Create(name);
    auto& rt = go.AddComponent<engine::RectTransform>();
    go.transform().SetParent(&parent, false);
    // Both anchors at one point make the size delta the element's plain size. With the pivot there
    // too, anchor {0.5, 1}, offset {0, -90} and size {820, 150} centre the element across its
    // parent, its top edge 90 units below the parent's top.
    rt.SetAnchors(placement.anchor, placement.anchor);
    rt.SetPivot(placement.anchor);
    rt.SetSizeDelta(placement.size);
    rt.SetAnchoredPosition(placement.offset);
    return rt;
}

engine::RectTransform& MakeStretched(const std::string& name, engine::Transform& parent) {
    engine::GameObject& go = engine::GameObject::Create(name);
    auto& rt = go.AddComponent<engine::RectTransform>();
    go.transform().SetParent(&parent, false);
    rt.StretchToParent();
    return rt;
}

engine::Image& AddPlainImage(engine::RectTransform& element, engine::Color color) {
    auto& image = element.gameObject().AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Text& AddLabel(engine::RectTransform& element, const std::string& text, float fontSize,
                       engine::Color color) {
    auto& label = element.gameObject().AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = engine::TextAnchor::MiddleCenter;
    // A label often covers the whole button that holds it; as a raycast target it would take the
    // press in place of the button's image.
    label.raycastTarget = false;
    return label;
}

// Takes an image rather than an element because the button needs a graphic as its target; it is
// added to the image's own object.
engine::Button& AddButton(engine::Image& image, std::function<void()> onClick) {
    auto& button = image.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = engine::Ref<engine::Graphic>(image);
    button.onClick.AddListener(button, std::move(onClick));
    return button;
}

}  // namespace ads::view
