/*
 * Plays one animation of a skeleton and keeps the bone poses for the current time. The asset field
 * is taken up once, by whichever of Awake, Update or SetAnimation runs first. A new skeleton, a
 * new animation or a step in time ends in Evaluate, which refills bonePoses_. The world pose
 * queries only read those poses and add the object's transform at the time of the call.
 */
#include "skeleton/skeleton_animation.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#include <fmt/format.h>

#include <cmath>

namespace skeleton {

void SkeletonAnimation::VisitFields(engine::FieldVisitor& visitor) {
    ScriptBehaviour::VisitFields(visitor);
    engine::Field(visitor, "skeleton", asset_);
    engine::Field(visitor, "animationName", animationName_);
    engine::Field(visitor, "loop", loop_);
}

void SkeletonAnimation::Awake() {
    TakeUpAsset();
}

void SkeletonAnimation::TakeUpAsset() {
    // An empty asset leaves the flag unset, so one that arrives later is still taken up.
    if (assetTaken_ || !asset_) {
        return;
    }
    assetTaken_ = true;
    SetSkeleton(asset_->data());
}

void SkeletonAnimation::SetSkeletonAsset(std::shared_ptr<SkeletonAsset> asset) {
    asset_ = std::move(asset);
    // Keeps TakeUpAsset from showing the same asset again, which would restart the animation.
    assetTaken_ = true;
    SetSkeleton(asset_ ? asset_->data() : nullptr);
}

const SkeletonAsset* SkeletonAnimation::skeletonAsset() const {
    // SetSkeleton may have replaced the data since, and then the asset's sprites would not match
    // the attachments.
    return asset_ && data_ != nullptr && asset_->data() == data_ ? asset_.get() : nullptr;
}

void SkeletonAnimation::SetSkeleton(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // The old pointer leads into the previous skeleton, which may just have been freed. The name
    // is kept, so the same animation starts again from 0 if the new skeleton has it.
    current_ = nullptr;
    time_ = 0.0f;
    if (data_ != nullptr && !animationName_.empty()) {
        current_ = data_->FindAnimation(animationName_);
        if (current_ == nullptr) {
            engine::Log::Warning(fmt::format(
                "SkeletonAnimation on '{}': skeleton '{}' has no animation '{}'; showing its "
                "rest pose",
                gameObject().name(), data_->source(), animationName_));
        }
    }
    Evaluate();
}

bool SkeletonAnimation::SetAnimation(std::string_view name, bool loop) {
    // The asset has to be in place before the lookup; taking it up later would also reset the
    // time.
    TakeUpAsset();
    const AnimationData* next = data_ != nullptr ? data_->FindAnimation(name) : nullptr;
    if (next == nullptr) {
        engine::Log::Warning(fmt::format(
            "SkeletonAnimation on '{}': {} has no animation '{}'; keeping '{}'",
            gameObject().name(),
            data_ != nullptr ? fmt::format("skeleton '{}'", data_->source()) : "no skeleton set",
            name, animationName_));
        return false;
    }
    loop_ = loop;
    // Time is left alone here, so a finished animation is not replayed by asking for it again
    // without looping.
    if (next == current_) {
        return true;
    }
    animationName_ = std::string(name);
    current_ = next;
    time_ = 0.0f;
    Evaluate();
    return true;
}

void SkeletonAnimation::Update() {
    TakeUpAsset();
    if (current_ == nullptr) {
        return;
    }
    float duration = current_->duration;
    time_ += engine::Time::deltaTime();
    // fmod by zero would give NaN, so an animation without length stays at its start.
    if (duration <= 0.0f) {
        time_ = 0.0f;
    } else if (loop_) {
        // With a duration of 1, time 0.9 and a step of 0.3, looping continues at 0.2 while the
        // other branch holds at 1.
        time_ = std::fmod(time_, duration);
    } else {
        time_ = std::min(time_, duration);
    }
    Evaluate();
}

void SkeletonAnimation::Evaluate() {
    if (data_ == nullptr) {
        bonePoses_.clear();
        return;
    }
    data_->Pose(current_, time_, bonePoses_);
}

Affine2D SkeletonAnimation::ObjectToWorld() const {
    return Affine2D::World(transform());
}

std::optional<Affine2D> SkeletonAnimation::BoneWorldPose(std::string_view bone) const {
    int index = data_ != nullptr ? data_->FindBone(bone) : -1;
    if (index < 0 || static_cast<std::size_t>(index) >= bonePoses_.size()) {
        return std::nullopt;
    }
    return bonePoses_[static_cast<std::size_t>(index)].Then(ObjectToWorld());
}

void SkeletonAnimation::ForEachAttachment(
    const std::function<void(const AttachmentPose&)>& visit) const {
    // Attachments index into bonePoses_, so the two sizes must agree.
    if (data_ == nullptr || bonePoses_.size() != data_->bones().size()) {
        return;
    }
    Affine2D toWorld = ObjectToWorld();
    int order = 0;
    for (const AttachmentData& a : data_->attachments()) {
        // The scale stays 1 because the sprite's size travels separately in the pose.
        Affine2D local = Affine2D::FromTRS(a.offset, a.rotation, {1.0f, 1.0f});
        AttachmentPose pose;
        // The name and sprite are views into the skeleton's strings; a visitor that keeps them
        // longer than the skeleton must copy them.
        pose.name = a.name;
        pose.sprite = a.sprite;
        pose.world = local.Then(bonePoses_[static_cast<std::size_t>(a.bone)]).Then(toWorld);
        pose.size = a.size;
        pose.drawOrder = order++;
        visit(pose);
    }
}

}  // namespace skeleton
