/*
 * Works out an interface element's rectangle from its parent's and keeps the local position in
 * step with the anchored position. Sizes are computed on demand by walking up the parents, while
 * the position is written only by ApplyLayout. That method first takes in a move made through the
 * Transform API, then places the pivot and records what it set, so the next move shows as a
 * difference from that record.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"

namespace engine {

RectTransform::RectTransform() {
    ComponentRegistry::EnsureRegistered<RectTransform>();
}

Rect RectTransform::ParentRect() const {
    if (const auto* p = dynamic_cast<const RectTransform*>(parent())) {
        return p->rect();
    }
    return {};
}

// The origin is the pivot, so x and y are the offsets back to the lower corner. With anchors 0..1,
// sizeDelta -20 and a parent 800 wide, the width is 780, and a pivot of 0.5 puts x at -390.
Rect RectTransform::RectFor(const Rect& parentRect) const {
    Vec2 size{(anchorMax_.x - anchorMin_.x) * parentRect.width + sizeDelta_.x,
              (anchorMax_.y - anchorMin_.y) * parentRect.height + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    return RectFor(ParentRect());
}

Vec2 RectTransform::AnchorReference(const Rect& p) const {
    Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
           anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {p.x + a.x * p.width, p.y + a.y * p.height};
}

// Before the first layout there is no recorded reference, so the current anchors have to serve.
Vec2 RectTransform::MoveReference(const Rect& parentRect) const {
    return laidOut_ ? laidOutReference_ : AnchorReference(parentRect);
}

Vec2 RectTransform::anchoredPosition() const {
    Vec3 local = localPosition();
    // An exact match means nothing moved the object since the last layout. Otherwise the value is
    // derived without storing it: laid out at 410 from reference 400, then moved to 430, it reads
    // 30.
    if (local == laidOutLocal_) {
        return anchoredPosition_;
    }
    return local.xy() - MoveReference(ParentRect());
}

void RectTransform::AdoptMovedPosition(const Rect& parentRect) {
    Vec3 local = localPosition();
    if (local != laidOutLocal_) {
        anchoredPosition_ = local.xy() - MoveReference(parentRect);
        laidOutLocal_ = local;
    }
}

void RectTransform::ApplyLayout(const Rect& parentRect) {
    // Must come before the position is written, or a move made by code would be overwritten and
    // lost.
    AdoptMovedPosition(parentRect);
    Vec3 local = localPosition();
    Vec2 wanted = AnchorReference(parentRect) + anchoredPosition_;
    if (wanted != local.xy()) {
        SetLocalPosition({wanted.x, wanted.y, local.z});
    }
    laidOutLocal_ = localPosition();
    laidOutReference_ = AnchorReference(parentRect);
    laidOut_ = true;
}

namespace {
// Runs `change` with code-made moves taken in first and the layout applied after.
template <class F>
void Relayout(RectTransform& t, const Rect& parentRect, F&& change) {
    // Without this first pass, a pending move would be adopted only after the change, measured
    // against the new anchors or replacing a newly set anchoredPosition_.
    t.ApplyLayout(parentRect);
    change();
    t.ApplyLayout(parentRect);
}
}  // namespace

void RectTransform::SetAnchorMin(Vec2 v) {
    Relayout(*this, ParentRect(), [&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vec2 v) {
    Relayout(*this, ParentRect(), [&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Relayout(*this, ParentRect(), [&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(Vec2 v) {
    Relayout(*this, ParentRect(), [&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vec2 v) {
    Relayout(*this, ParentRect(), [&] { sizeDelta_ = v; });
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    Relayout(*this, ParentRect(), [&] { anchoredPosition_ = v; });
}

void RectTransform::SetSize(Vec2 size) {
    Rect p = ParentRect();
    // RectFor solved for sizeDelta: a width of 500 under a parent of 800 with anchors 0.25..0.75
    // gives 500 - 400 = 100.
    SetSizeDelta({size.x - (anchorMax_.x - anchorMin_.x) * p.width,
                  size.y - (anchorMax_.y - anchorMin_.y) * p.height});
}

void RectTransform::StretchToParent() {
    Relayout(*this, ParentRect(), [&] {
        anchorMin_ = {0, 0};
        anchorMax_ = {1, 1};
        sizeDelta_ = {0, 0};
        anchoredPosition_ = {0, 0};
    });
}

void RectTransform::GetWorldCorners(Vec3 (&corners)[4]) const {
    Rect r = rect();
    corners[0] = TransformPoint({r.x, r.y, 0});
    corners[1] = TransformPoint({r.x, r.y + r.height, 0});
    corners[2] = TransformPoint({r.x + r.width, r.y + r.height, 0});
    corners[3] = TransformPoint({r.x + r.width, r.y, 0});
}

void RectTransform::VisitFields(FieldVisitor& visitor) {
    Transform::VisitFields(visitor);
    // A move made by code but not yet laid out is part of what is saved or copied.
    AdoptMovedPosition(ParentRect());
    Field(visitor, "anchorMin", anchorMin_);
    Field(visitor, "anchorMax", anchorMax_);
    Field(visitor, "pivot", pivot_);
    Field(visitor, "sizeDelta", sizeDelta_);
    Field(visitor, "anchoredPosition", anchoredPosition_);
    // What was read wins over the plain local position at the next layout.
    laidOutLocal_ = localPosition();
    // The recorded reference belongs to the anchors before the visit, so a move made before the
    // next layout is measured from the current ones.
    laidOut_ = false;
}

}  // namespace engine
