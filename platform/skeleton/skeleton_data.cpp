/*
 * Loads skeletons, finds their parts by name and computes bone poses. Pose starts from the rest
 * values, applies the keys through Sample and then joins each bone to its parent in a single pass.
 * This relies on what Parse enforces: parents before children, keys in time order and timelines
 * that name existing bones.
 */
#include "skeleton/skeleton_data.h"

#include "engine/core/whole_file.h"

#include <algorithm>

namespace skeleton {
namespace {

template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, float time, Value whenEmpty) {
    if (keys.empty()) {
        return whenEmpty;
    }
    // This test and the next leave a time strictly between the end keys, so both neighbours used
    // below exist.
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // Finds the first key later than `time`. Where two keys share a time, the second becomes `lo`,
    // which makes a step.
    auto upper = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Key& k) { return t < k.time; });
    const Key& hi = *upper;
    const Key& lo = *(upper - 1);
    float span = hi.time - lo.time;
    float u = span > 0.0f ? (time - lo.time) / span : 1.0f;
    // Keys 0 at time 0 and 10 at 0.5 give 4 at 0.2. Angles are blended as plain numbers, so 350 to
    // 10 passes through 180.
    return lo.value + (hi.value - lo.value) * u;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path,
                                                       std::string* error) {
    std::string reason;
    auto bytes = engine::ReadWholeFile(path, kMaxFileBytes, reason);
    if (!bytes) {
        if (error != nullptr) {
            *error = "skeleton file '" + path + "': cannot be read: " + reason;
        }
        return nullptr;
    }
    return Parse({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, path, error);
}

// The pointer leads into this skeleton and is valid only as long as it lives.
const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    auto it = std::find_if(animations_.begin(), animations_.end(),
                           [name](const AnimationData& a) { return a.name == name; });
    return it != animations_.end() ? &*it : nullptr;
}

int SkeletonData::FindBone(std::string_view name) const {
    auto it = std::find_if(bones_.begin(), bones_.end(),
                           [name](const BoneData& b) { return b.name == name; });
    return it != bones_.end() ? static_cast<int>(it - bones_.begin()) : -1;
}

void SkeletonData::Pose(const AnimationData* animation, float time,
                        std::vector<Affine2D>& out) const {
    std::vector<engine::Vec2> position(bones_.size());
    std::vector<float> rotation(bones_.size());
    std::vector<engine::Vec2> scale(bones_.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        position[i] = bones_[i].position;
        rotation[i] = bones_[i].rotation;
        scale[i] = bones_[i].scale;
    }
    if (animation != nullptr) {
        for (const BoneTimeline& timeline : animation->timelines) {
            auto i = static_cast<std::size_t>(timeline.bone);
            // Keys are relative to the rest pose: a rest rotation of 30 and a key of 10 make 40, a
            // rest scale of 2 and a key of 1.5 make 3. Empty channels yield the neutral value
            // passed in.
            position[i] += Sample(timeline.translate, time, engine::Vec2{});
            rotation[i] += Sample(timeline.rotate, time, 0.0f);
            engine::Vec2 s = Sample(timeline.scale, time, engine::Vec2{1.0f, 1.0f});
            scale[i] = {scale[i].x * s.x, scale[i].y * s.y};
        }
    }
    out.resize(bones_.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Affine2D local = Affine2D::FromTRS(position[i], rotation[i], scale[i]);
        int parent = bones_[i].parent;
        // The parent's index is lower than `i`, so its entry already holds the finished pose.
        out[i] = parent < 0 ? local : local.Then(out[static_cast<std::size_t>(parent)]);
    }
}

}  // namespace skeleton
