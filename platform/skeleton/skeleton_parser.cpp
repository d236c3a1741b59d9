// Reading skeleton JSON. Every problem is reported with the source's name and the path of the
// field ("bones[2].parent"), and the skeleton is refused as a whole.
#include "skeleton/skeleton_data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>
#include <unordered_set>

namespace skeleton {

using Json = nlohmann::json;

namespace {
// Carries a complete message, with the field's path in front, from anywhere in the parser up to
// Parse, which catches it.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
}  // namespace

// Fills a SkeletonData in place, which must start empty since the lists are only appended to. The
// first problem throws and leaves the data half filled, so the caller has to drop it.
class SkeletonParser {
  public:
    explicit SkeletonParser(SkeletonData& data) : data_(data) {}

    void Read(const Json& root) {
        Expect(root.is_object(), "", "the file must hold a JSON object");
        // Bones come first because attachments and animations refer to them by name and are stored
        // with their indexes.
        ReadBones(Member(root, "bones", "bones"));
        // Indexing a const JSON object with an absent key is undefined, so the test is needed
        // before the access.
        if (root.contains("attachments")) {
            ReadAttachments(root["attachments"]);
        }
        if (root.contains("animations")) {
            ReadAnimations(root["animations"]);
        }
    }

  private:
    [[noreturn]] static void Fail(const std::string& path, std::string_view problem) {
        throw FieldError(path.empty() ? std::string(problem)
                                      : fmt::format("{}: {}", path, problem));
    }
    // Arguments are evaluated before the check, so an expression that builds the message must also
    // be valid when `ok` is true.
    static void Expect(bool ok, const std::string& path, std::string_view problem) {
        if (!ok) {
            Fail(path, problem);
        }
    }
    // The result refers into the JSON document and is valid only while that lives.
    static const Json& Member(const Json& object, const char* key, const std::string& path) {
        auto it = object.find(key);
        Expect(it != object.end(), path, "is missing");
        return *it;
    }
    // The fallback applies only to an absent key. A key that is present with null or a text is an
    // error.
    static float Number(const Json& object, const char* key, const std::string& at,
                        float fallback) {
        auto it = object.find(key);
        if (it == object.end()) {
            return fallback;
        }
        std::string path = fmt::format("{}.{}", at, key);
        Expect(it->is_number(), path, "expected a number");
        double v = it->get<double>();
        // The limit lies well inside the range of float, so the narrowing cast below cannot
        // overflow.
        Expect(std::isfinite(v) && std::fabs(v) < 1e30, path, "expected a finite number");
        return static_cast<float>(v);
    }
    static std::string Text(const Json& object, const char* key, const std::string& at) {
        std::string path = fmt::format("{}.{}", at, key);
        const Json& v = Member(object, key, path);
        Expect(v.is_string() && !v.get<std::string>().empty(), path, "expected a non-empty text");
        return v.get<std::string>();
    }

    void ReadBones(const Json& bones) {
        Expect(bones.is_array() && !bones.empty(), "bones", "expected a list of at least one bone");
        std::unordered_set<std::string> names;
        for (std::size_t i = 0; i < bones.size(); ++i) {
            std::string at = fmt::format("bones[{}]", i);
            const Json& b = bones[i];
            Expect(b.is_object(), at, "expected an object");
            BoneData bone;
            bone.name = Text(b, "name", at);
            // Names are the keys for parents, attachments and timelines, and FindBone would return
            // only the first of two equal ones.
            Expect(names.insert(bone.name).second, at + ".name",
                   fmt::format("a second bone named '{}'", bone.name));
            // A bone without this key keeps parent -1 and is a root; there may be several.
            if (b.contains("parent")) {
                std::string parent = Text(b, "parent", at);
                // The list holds only the bones before this one, since each is appended at the end
                // of its turn. A bone naming itself or a later one therefore fails, which rules
                // out cycles and lets Pose work in one pass.
                bone.parent = data_.FindBone(parent);
                Expect(bone.parent >= 0, at + ".parent",
                       fmt::format("no bone named '{}' before this one", parent));
            }
            bone.position = {Number(b, "x", at, 0.0f), Number(b, "y", at, 0.0f)};
            bone.rotation = Number(b, "rotation", at, 0.0f);
            bone.scale = {Number(b, "scaleX", at, 1.0f), Number(b, "scaleY", at, 1.0f)};
            data_.bones_.push_back(std::move(bone));
        }
    }

    int BoneNamed(const std::string& name, const std::string& path) const {
        int bone = data_.FindBone(name);
        Expect(bone >= 0, path, fmt::format("no bone named '{}'", name));
        return bone;
    }

    void ReadAttachments(const Json& list) {
        Expect(list.is_array(), "attachments", "expected a list");
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string at = fmt::format("attachments[{}]", i);
            const Json& a = list[i];
            Expect(a.is_object(), at, "expected an object");
            AttachmentData attachment;
            attachment.bone = BoneNamed(Text(a, "bone", at), at + ".bone");
            attachment.sprite = Text(a, "sprite", at);
            // The sprite's name stands in for a missing name. Unlike bones, attachments may share
            // a name.
            attachment.name = a.contains("name") ? Text(a, "name", at) : attachment.sprite;
            attachment.offset = {Number(a, "x", at, 0.0f), Number(a, "y", at, 0.0f)};
            attachment.rotation = Number(a, "rotation", at, 0.0f);
            attachment.size = {Number(a, "width", at, 1.0f), Number(a, "height", at, 1.0f)};
            // Zero is accepted; only negative sizes are refused.
            Expect(attachment.size.x >= 0.0f && attachment.size.y >= 0.0f, at,
                   "width and height must not be negative");
            data_.attachments_.push_back(std::move(attachment));
        }
    }

    void ReadAnimations(const Json& animations) {
        Expect(animations.is_object(), "animations", "expected an object of named animations");
        // The JSON library keeps object keys sorted, so animations are stored by name and not in
        // the order of the file.
        for (const auto& [name, a] : animations.items()) {
            std::string at = fmt::format("animations.{}", name);
            Expect(a.is_object(), at, "expected an object");
            AnimationData animation;
            animation.name = name;
            // Collects the latest key time over the bones and channels of this animation, passed
            // by reference down to ReadKeys.
            float lastKey = 0.0f;
            if (a.contains("bones")) {
                const Json& bones = a["bones"];
                Expect(bones.is_object(), at + ".bones", "expected an object of bone names");
                for (const auto& [boneName, channels] : bones.items()) {
                    std::string boneAt = fmt::format("{}.bones.{}", at, boneName);
                    animation.timelines.push_back(
                        ReadTimeline(BoneNamed(boneName, boneAt), channels, boneAt, lastKey));
                }
            }
            // Rotation keys ending at 0.5 and translation keys ending at 0.8 give a default of
            // 0.8. An animation without keys gets 0. A given duration may be shorter than the last
            // key.
            animation.duration = Number(a, "duration", at, lastKey);
            Expect(animation.duration >= 0.0f, at + ".duration", "must not be negative");
            data_.animations_.push_back(std::move(animation));
        }
    }

    // Channels are optional; one that is absent leaves an empty list, for which Sample returns the
    // neutral value.
    BoneTimeline ReadTimeline(int bone, const Json& channels, const std::string& at,
                              float& lastKey) const {
        Expect(channels.is_object(), at, "expected an object of channels");
        BoneTimeline timeline;
        timeline.bone = bone;
        for (const auto& [channel, keys] : channels.items()) {
            std::string path = fmt::format("{}.{}", at, channel);
            if (channel == "rotate") {
                ReadKeys(keys, path, lastKey, [&](const Json& k, const std::string& kat, float t) {
                    timeline.rotate.push_back({t, Number(k, "angle", kat, 0.0f)});
                });
            } else if (channel == "translate" || channel == "scale") {
                // A scale key that gives only x must leave y at 1, as 0 would flatten the bone.
                float fallback = channel == "scale" ? 1.0f : 0.0f;
                auto& out = channel == "scale" ? timeline.scale : timeline.translate;
                ReadKeys(keys, path, lastKey, [&](const Json& k, const std::string& kat, float t) {
                    out.push_back(
                        {t, {Number(k, "x", kat, fallback), Number(k, "y", kat, fallback)}});
                });
            } else {
                // A misspelt channel such as "rotation" is reported here, whereas unknown keys in
                // other objects are ignored.
                Fail(path, "unknown channel (expected rotate, translate or scale)");
            }
        }
        return timeline;
    }

    // Checks the keys one by one and calls `add` with the key, its path and its time, so the
    // channels share the time rules and differ only in the values they read.
    template <class AddKey>
    static void ReadKeys(const Json& keys, const std::string& path, float& lastKey, AddKey add) {
        Expect(keys.is_array(), path, "expected a list of keys");
        float previous = 0.0f;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            std::string at = fmt::format("{}[{}]", path, i);
            Expect(keys[i].is_object(), at, "expected an object");
            // Number would quietly take 0 for a missing time, so its presence is checked first.
            Expect(keys[i].contains("time"), at + ".time", "is missing");
            float t = Number(keys[i], "time", at, 0.0f);
            Expect(t >= 0.0f, at + ".time", "must not be negative");
            // Equal times pass and form a step. The order itself is needed by the binary search in
            // Sample.
            Expect(i == 0 || t >= previous, at + ".time", "keys must be in time order");
            previous = t;
            lastKey = std::max(lastKey, t);
            add(keys[i], at, t);
        }
    }

    // Refers to the caller's object, which must outlive the parser.
    SkeletonData& data_;
};

// Builds the skeleton in a private object and hands it out as const only once it has been read in
// full. Failures in the text or its fields come back as null, with the message written if `error`
// is given.
std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view json,
                                                        std::string_view sourceName,
                                                        std::string* error) {
    auto data = std::make_shared<SkeletonData>();
    data->source_ = std::string(sourceName);
    // The syntax error is caught first because it is also a std::exception, and only it has a byte
    // position to report. The second handler takes FieldError and the library's other errors.
    try {
        Json root = Json::parse(json.begin(), json.end());
        SkeletonParser(*data).Read(root);
    } catch (const Json::parse_error& e) {
        if (error != nullptr) {
            *error =
                fmt::format("skeleton file '{}': not valid JSON (at byte {})", sourceName, e.byte);
        }
        return nullptr;
    } catch (const std::exception& e) {
        if (error != nullptr) {
            *error = fmt::format("skeleton file '{}': {}", sourceName, e.what());
        }
        return nullptr;
    }
    return data;
}

}  // namespace skeleton
