/*
 * Works out world poses on demand by walking up the parent chain, so the setters store local
 * values only. Points go through composed matrices, while world rotation is a sum of angles and
 * world scale a product of scales. Pose setters end in MarkChanged, which flags the whole subtree
 * because a descendant's world pose moves with its ancestors. The hierarchy methods keep parent_,
 * the parent's children_ and the scene's root list in step, and SetParent joins both halves: it
 * relinks, restores the pose and reports a change of active state to the engine.
 */
#include "engine/core/transform.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Depth solves world = sz * z + tz for z: with sz 2 and tz 6 the inverse holds sz 0.5 and tz -3,
// so world depth 10 maps back to 2.
Transform::Affine Transform::Affine::Inverse() const {
    // A zero depth scale has no inverse; keep depth finite rather than producing NaN.
    bool flat = std::fabs(sz) < 1e-12f;
    return {xy.Inverse(), flat ? -tz : -tz / sz, flat ? 1.0f : 1.0f / sz};
}

Transform::Affine Transform::LocalMatrix() const {
    return {Affine2D::Local(*this), localPosition_.z, localScale_.z};
}

Transform::Affine Transform::WorldMatrix() const {
    Affine m = LocalMatrix();
    for (const Transform* p = parent_; p != nullptr; p = p->parent_) {
        // Then applies its argument last, so climbing from here to the root composes the innermost
        // map first.
        m = m.Then(p->LocalMatrix());
    }
    return m;
}

// Descends even where the flag is already set, since a child's flag can be cleared separately from
// its parent's.
void Transform::MarkChanged() {
    hasChanged = true;
    for (Transform* child : children_) {
        child->MarkChanged();
    }
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkChanged();
}

void Transform::SetLocalRotationZ(float degrees) {
    localRotationZ_ = degrees;
    MarkChanged();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkChanged();
}

Vec3 Transform::position() const {
    Affine m = WorldMatrix();
    return {m.xy.tx, m.xy.ty, m.tz};
}

// The parent's inverse turns the world point into a local one: under an unrotated parent at x 10
// with scale 2, world x 14 is stored as 2. The transform's own rotation and scale play no part.
void Transform::SetPosition(Vec3 p) {
    localPosition_ = parent_ != nullptr ? parent_->WorldMatrix().Inverse().Apply(p) : p;
    MarkChanged();
}

float Transform::rotationZ() const {
    float r = localRotationZ_;
    for (const Transform* p = parent_; p != nullptr; p = p->parent_) {
        r += p->localRotationZ_;
    }
    return r;
}

// Under a parent turned by 30 degrees, a world angle of 90 is stored as 60. Angles are not wrapped
// into one turn.
void Transform::SetRotationZ(float degrees) {
    localRotationZ_ = parent_ != nullptr ? degrees - parent_->rotationZ() : degrees;
    MarkChanged();
}

void Transform::SetPositionAndRotation(Vec3 p, float degrees) {
    SetPosition(p);
    SetRotationZ(degrees);
}

// Multiplies axis by axis and leaves rotation out, so under a rotated parent with unequal x and y
// scales the result is only approximate.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p != nullptr; p = p->parent_) {
        s = Vec3::Scale(s, p->localScale_);
    }
    return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return WorldMatrix().Apply(local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return WorldMatrix().Inverse().Apply(world);
}

Vec3 Transform::TransformDirection(Vec3 local) const {
    float rad = rotationZ() * mathf::kDeg2Rad;
    float cs = std::cos(rad);
    float sn = std::sin(rad);
    return {cs * local.x - sn * local.y, sn * local.x + cs * local.y, local.z};
}

Vec2 Transform::right() const {
    return TransformDirection({1, 0, 0}).xy();
}
Vec2 Transform::up() const {
    return TransformDirection({0, 1, 0}).xy();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return *t;
}

Transform& Transform::GetChild(std::size_t index) const {
    if (index >= children_.size()) {
        throw ArgumentOutOfRangeException("index", std::to_string(index),
                                          "Transform child index out of bounds.");
    }
    return *children_[index];
}

// Each turn consumes one name and steps down one level. An empty path gives this transform itself,
// and among siblings of the same name the first in order wins.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current != nullptr) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject().name() == part) {
                next = child;
                break;
            }
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

std::size_t Transform::GetSiblingIndex() const {
    const auto& siblings = parent_ != nullptr ? parent_->children_ : std::vector<Transform*>{};
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it != siblings.end()) {
        return static_cast<std::size_t>(it - siblings.begin());
    }
    // A root's order is kept by its scene instead of a parent; a root in no scene reports 0.
    if (parent_ == nullptr) {
        if (Scene* scene = gameObject().scene()) {
            auto& roots = scene->roots_;
            auto rit = std::find(roots.begin(), roots.end(), &gameObject());
            return static_cast<std::size_t>(rit - roots.begin());
        }
    }
    return 0;
}

namespace {
template <class T>
void MoveWithin(std::vector<T*>& list, T* item, std::size_t index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) {
        return;
    }
    list.erase(it);
    // Clamped after the removal, so the index counts places in the list without the item: moving A
    // in [A, B, C] to 2 gives [B, C, A], and a larger index gives the same.
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), item);
}
}  // namespace

void Transform::SetSiblingIndex(std::size_t index) {
    if (parent_ != nullptr) {
        MoveWithin(parent_->children_, this, index);
    } else if (Scene* scene = gameObject().scene()) {
        MoveWithin(scene->roots_, &gameObject(), index);
    }
}

void Transform::SetAsLastSibling() {
    // For a root the largest index stands in for the length of the scene's list; MoveWithin clamps
    // it to the end.
    SetSiblingIndex(parent_ != nullptr ? parent_->children_.size() : std::size_t(-1));
}

// Takes the transform out of the list that holds it, without adding it to another; SetParent does
// that next.
void Transform::DetachFromParent() {
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    } else if (Scene* scene = gameObject().scene_) {
        scene->RemoveRoot(gameObject());
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) {
        return;
    }
    // IsChildOf is true for the transform itself, so this refuses self-parenting too. A cycle
    // would make the walks up the parent chain endless.
    if (newParent != nullptr && newParent->IsChildOf(*this)) {
        throw InvalidOperationException("Cannot make '" + gameObject().name() +
                                        "' a child of itself or of its own descendant.");
    }
    GameObject& go = gameObject();
    // World pose, active state and scene are read before detaching, while the old chain is still
    // in place.
    Vec3 worldPos = position();
    float worldRot = rotationZ();
    Vec3 worldScale = lossyScale();
    bool wasActive = go.activeInHierarchy() && go.scene() != nullptr && !go.scene()->inert();
    Scene* oldScene = go.scene();

    DetachFromParent();
    ++parentChanges_;
    if (newParent != nullptr) {
        parent_ = newParent;
        newParent->children_.push_back(this);
        go.scene_ = nullptr;
    } else {
        // An object that loses its parent becomes a root of the scene it was in before the move.
        go.scene_ = oldScene;
        if (oldScene != nullptr) {
            oldScene->AddRoot(go);
        }
    }

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotationZ(worldRot);
        Vec3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vec3::one();
        // A parent scale near zero cannot be divided out, so the world value is then kept as the
        // local one; otherwise world 6 under parent 2 gives 3.
        auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
    }
    MarkChanged();

    Scene* scene = go.scene();
    bool isActive = go.activeInHierarchy() && scene != nullptr && !scene->inert();
    // Only a change is passed on: an object active both before and after the move gets neither
    // call.
    if (Engine* engine = Engine::CurrentOrNull()) {
        if (!wasActive && isActive) {
            engine->Activate(go);
        } else if (wasActive && !isActive) {
            engine->Deactivate(go);
        }
    }
}

void Transform::VisitFields(FieldVisitor& visitor) {
    Field(visitor, "localPosition", localPosition_);
    Field(visitor, "localRotationZ", localRotationZ_);
    Field(visitor, "localScale", localScale_);
    // A visitor can write through the references and bypass the setters, so the flag is raised
    // here, even after a visit that only reads.
    hasChanged = true;
}

}  // namespace engine
