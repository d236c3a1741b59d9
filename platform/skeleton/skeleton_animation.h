#pragma once
// Plays a skeleton's named animations on a game object and exposes the resulting poses for a
// renderer. It draws nothing itself: a renderer walks ForEachAttachment after the frame's
// updates and tweens, and draws each sprite at its world pose, back to front.
//
//   auto& anim = go.AddComponent<skeleton::SkeletonAnimation>();
//   anim.SetSkeleton(data);
//   anim.SetAnimation("Idle", true);
//
// The animation advances by the scaled frame time in Update. Asking for an animation the
// skeleton lacks keeps the current one and logs a warning.
//
// In content the skeleton comes from a ".skel.json" asset (field "skeleton"); it is taken up at
// the first use, so another component's creation step may already set an animation.

#include "skeleton/affine.h"
#include "skeleton/skeleton_asset.h"
#include "skeleton/skeleton_data.h"

#include "engine/assetref/asset_ref.h"

#include "engine/core/component.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skeleton {

struct AttachmentPose {
    std::string_view name;
    std::string_view sprite;
    Affine2D world;  // maps the sprite's local space (centred, in world units) to the world
    engine::Vec2 size;
    int drawOrder = 0;  // 0 at the back
};

class SkeletonAnimation : public engine::ScriptBehaviour {
  public:
    // Shows `data` in its rest pose, then plays the current animation name if it has one.
    void SetSkeleton(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& skeleton() const { return data_; }
    // Shows the asset's skeleton (SetSkeleton) and keeps the asset for its sprites.
    void SetSkeletonAsset(std::shared_ptr<SkeletonAsset> asset);
    // The asset whose skeleton is shown, or null when the skeleton was set without one.
    const SkeletonAsset* skeletonAsset() const;

    // Plays `name` from its start. Asking for the animation already playing only changes the
    // loop flag. False (with a warning) when the skeleton has no such animation.
    bool SetAnimation(std::string_view name, bool loop);
    const std::string& animationName() const { return animationName_; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Seconds into the current animation (within its duration when looping).
    float animationTime() const { return time_; }

    // The world pose of a bone, or nothing when the skeleton has no such bone.
    std::optional<Affine2D> BoneWorldPose(std::string_view bone) const;
    // Every attachment with its world pose, in draw order.
    void ForEachAttachment(const std::function<void(const AttachmentPose&)>& visit) const;

    // "skeleton", "animationName" and "loop", as set in a prefab.
    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void TakeUpAsset();
    void Evaluate();
    Affine2D ObjectToWorld() const;

    engine::AssetRef<SkeletonAsset> asset_;
    bool assetTaken_ = false;  // the asset's skeleton has been shown (not a field)
    std::shared_ptr<const SkeletonData> data_;
    std::string animationName_;
    bool loop_ = true;
    const AnimationData* current_ = nullptr;  // inside `data_`, which this component keeps alive
    float time_ = 0.0f;
    std::vector<Affine2D> bonePoses_;  // skeleton space
};

}  // namespace skeleton
