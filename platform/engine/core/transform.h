#pragma once
// Position, z-rotation and scale of a GameObject, and its place in the hierarchy (ordered
// children). Local values are relative to the parent; world values are computed from the chain.

#include "engine/core/affine2d.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class Transform : public Component {
  public:
    Transform() = default;

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    float localRotationZ() const { return localRotationZ_; }  // degrees
    void SetLocalRotationZ(float degrees);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    void SetPosition(Vec3 p);
    float rotationZ() const;  // degrees, world
    void SetRotationZ(float degrees);
    Vec3 lossyScale() const;
    void SetPositionAndRotation(Vec3 p, float degrees);

    // Local point / direction -> world, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;  // rotation only
    Vec2 right() const;                         // world x axis
    Vec2 up() const;                            // world y axis

    Transform* parent() const { return parent_; }
    Transform& root();
    // Keeps the world pose when `worldPositionStays`, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // How many times any transform has changed its parent: what depends on the hierarchy (which
    // body a collider sits on) need only be looked at again when this has moved on.
    static std::uint64_t parentChanges() { return parentChanges_; }
    std::size_t childCount() const { return children_.size(); }
    Transform& GetChild(std::size_t index) const;  // ArgumentOutOfRangeException "index"
    const std::vector<Transform*>& children() const { return children_; }
    // Finds a descendant by a path of child names separated by '/'; nullptr when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;  // true for itself too
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Set when the pose of this transform or an ancestor changed by code; physics reads and
    // clears it.
    bool hasChanged = false;

    // The local pose; subclasses (rect transforms) add their layout values.
    void VisitFields(FieldVisitor& visitor) override;

  private:
    friend class GameObject;
    friend class Engine;

    // The 2-D map plus depth (z offset and z scale).
    struct Affine {
        Affine2D xy;
        float tz = 0, sz = 1;
        Vec3 Apply(Vec3 p) const {
            Vec2 q = xy.Apply(p.xy());
            return {q.x, q.y, sz * p.z + tz};
        }
        Affine Then(const Affine& outer) const {
            return {xy.Then(outer.xy), outer.sz * tz + outer.tz, outer.sz * sz};
        }
        Affine Inverse() const;
    };
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    void MarkChanged();
    void DetachFromParent();

    Vec3 localPosition_{};
    float localRotationZ_ = 0.0f;
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    static inline std::uint64_t parentChanges_ = 0;
};

}  // namespace engine
