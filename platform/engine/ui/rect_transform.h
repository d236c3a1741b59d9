#pragma once
// The transform of interface elements: a rectangle laid out in its parent's rectangle.
//
// The rectangle's size is (anchorMax - anchorMin) * parent size + sizeDelta; its pivot lands at
// the anchor reference point (the anchors' box at the pivot's fraction) plus anchoredPosition.
// Local units are canvas units (reference pixels). The object's localPosition is kept in step:
// setting anchoredPosition moves it, and moving the object through the Transform API moves
// anchoredPosition. Layout follows the parent's size at every canvas pass (draw and pointer hit).
// A parent that is not a RectTransform counts as a zero-size rectangle at its origin.
// `go.AddComponent<RectTransform>()` replaces the object's plain transform.

#include "engine/core/transform.h"

namespace engine {

class RectTransform : public Transform {
  public:
    RectTransform();

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    // Sets sizeDelta so that the rectangle has this size under the current anchors.
    void SetSize(Vec2 size);
    // Stretches over the whole parent (anchors 0..1, no size delta, centred).
    void StretchToParent();

    // The rectangle in local units, relative to the pivot.
    Rect rect() const;
    Vec2 size() const { return {rect().width, rect().height}; }
    // Corners in world space: bottom left, top left, top right, bottom right.
    void GetWorldCorners(Vec3 (&corners)[4]) const;

    // For the canvas pass: this element's rectangle for a parent rectangle, and bringing the
    // local position in line with it.
    Rect RectFor(const Rect& parentRect) const;
    void ApplyLayout(const Rect& parentRect);

    void VisitFields(FieldVisitor& visitor) override;

  private:
    Rect ParentRect() const;
    Vec2 AnchorReference(const Rect& parentRect) const;
    void AdoptMovedPosition(const Rect& parentRect);
    Vec2 MoveReference(const Rect& parentRect) const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    Vec2 anchoredPosition_{};
    // What the last layout pass set, so that a move made by code since is read against the
    // layout it was made in, even when the parent has been resized since.
    Vec3 laidOutLocal_{};
    Vec2 laidOutReference_{};
    bool laidOut_ = false;
};

}  // namespace engine
