#pragma once
// A skeleton: bones in a tree with their rest poses, sprite attachments on bones, and named
// animations of keyed bone rotation, translation and scale. Read from JSON:
//
//   {
//     "bones": [                          parents come before their children
//       {"name": "root"},
//       {"name": "body", "parent": "root", "x": 0, "y": 0.5,
//        "rotation": 0, "scaleX": 1, "scaleY": 1}
//     ],
//     "attachments": [                    drawn in this order, the first at the back
//       {"name": "torso", "bone": "body", "sprite": "role_body",
//        "x": 0, "y": 0, "rotation": 0, "width": 1, "height": 1.2}
//     ],
//     "animations": {
//       "Idle": {
//         "duration": 1.0,                optional: the last key's time by default
//         "bones": {
//           "body": {
//             "rotate":    [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 10}],
//             "translate": [{"time": 0, "x": 0, "y": 0}],
//             "scale":     [{"time": 0, "x": 1, "y": 1}]
//           }
//         }
//       }
//     }
//   }
//
// Units: world units and degrees, seconds for key times. Keys are in time order. An animated
// bone's pose is its rest pose plus the keyed translation and rotation, times the keyed scale;
// values between keys are linear, and the end keys' values hold before and after them.

#include "skeleton/affine.h"

#include "engine/core/math.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skeleton {

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone, -1 for a root
    engine::Vec2 position;
    float rotation = 0.0f;
    engine::Vec2 scale{1.0f, 1.0f};
};

struct AttachmentData {
    std::string name;
    int bone = 0;
    std::string sprite;
    engine::Vec2 offset;  // in the bone's space
    float rotation = 0.0f;
    engine::Vec2 size;  // of the sprite, centred on the offset
};

struct FloatKey {
    float time = 0.0f;
    float value = 0.0f;
};

struct Vec2Key {
    float time = 0.0f;
    engine::Vec2 value;
};

struct BoneTimeline {
    int bone = 0;
    std::vector<FloatKey> rotate;
    std::vector<Vec2Key> translate;
    std::vector<Vec2Key> scale;
};

struct AnimationData {
    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimeline> timelines;
};

class SkeletonData {
  public:
    // nullptr with the reason in `error` (naming the source and the field) when the text is not
    // a valid skeleton.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view json,
                                                     std::string_view sourceName,
                                                     std::string* error = nullptr);
    // The same for a file of at most kMaxFileBytes; `error` also names a file that cannot be read.
    static std::shared_ptr<const SkeletonData> Load(const std::string& path,
                                                    std::string* error = nullptr);
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

    const std::string& source() const { return source_; }
    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<AttachmentData>& attachments() const { return attachments_; }
    const std::vector<AnimationData>& animations() const { return animations_; }
    const AnimationData* FindAnimation(std::string_view name) const;
    int FindBone(std::string_view name) const;  // -1 when absent

    // Each bone's pose in skeleton space at `time` seconds into `animation` (none: rest pose).
    void Pose(const AnimationData* animation, float time, std::vector<Affine2D>& out) const;

  private:
    friend class SkeletonParser;
    std::string source_;
    std::vector<BoneData> bones_;
    std::vector<AttachmentData> attachments_;
    std::vector<AnimationData> animations_;
};

}  // namespace skeleton
