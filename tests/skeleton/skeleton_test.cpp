/*
 * Checks how a skeleton file is parsed, posed and animated, using a small three-bone rig written
 * as JSON in the code. The fixture parses the rig, hangs it on an object in a live engine and
 * steps that engine frame by frame, and the tests compare world poses with values worked out by
 * hand from the rig's numbers. Log events are gathered on the side so that a warning's text can be
 * checked. Parse errors are tested without an engine, through the null result and the error text.
 */
#include "skeleton/skeleton_animation.h"
#include "skeleton/skeleton_data.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An arm on a body: "Idle" swings the arm to 90 degrees over a second, "Jump" lifts the body.
constexpr const char* kRole = R"({
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 1},
    {"name": "arm", "parent": "body", "x": 0.5}
  ],
  "attachments": [
    {"name": "torso", "bone": "body", "sprite": "role_body", "width": 1, "height": 2},
    {"bone": "arm", "sprite": "role_arm", "x": 1, "width": 2, "height": 0.25}
  ],
  "animations": {
    "Idle": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
    "Jump": {"duration": 2, "bones": {
      "body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 0, "y": 2}],
               "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 2, "y": 1}]}}}
  }
})";

// Members are built in declaration order, so the engine exists before the constructor body creates
// objects in it, and it is destroyed after the skeleton data and the logs.
class SkeletonTest : public ::testing::Test {
  protected:
    SkeletonTest() {
        // Console output is cut to errors because one test provokes a warning; that warning still
        // reaches logs_ through the trace listener.
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        listener_ = engine::Trace::AddListener([this](const engine::TraceFields& e) {
            if (e["type"] == "log") {
                logs_.push_back(e["message"].get<std::string>());
            }
        });
        std::string error;
        data_ = skeleton::SkeletonData::Parse(kRole, "role.json", &error);
        // ASSERT cannot be used in a constructor, as it returns from its function, so a failed
        // parse is recorded and setup carries on.
        EXPECT_TRUE(data_ != nullptr) << error;
        engine::GameObject& go = engine::GameObject::Create("Role");
        anim_ = &go.AddComponent<skeleton::SkeletonAnimation>();
        anim_->SetSkeleton(data_);
    }
    ~SkeletonTest() override {
        // The listener captures this and writes to logs_, so it is removed here, before the
        // members are destroyed.
        engine::Trace::RemoveListener(listener_);
        engine::Log::SetConsoleLevel(engine::LogLevel::Info);
    }

    // At the default step 20 frames make one second, and the tests count their times on that.
    void Run(int frames, double dt = 0.05) {
        for (int i = 0; i < frames; ++i) {
            engine_.Frame(dt);
        }
    }
    // The name must be a bone of the rig, because the optional pose is dereferenced without a
    // check.
    engine::Vec2 BonePosition(const char* bone) const {
        return anim_->BoneWorldPose(bone)->position();
    }

    engine::Engine engine_;
    std::shared_ptr<const skeleton::SkeletonData> data_;
    skeleton::SkeletonAnimation* anim_ = nullptr;  // lives as long as the engine of this test
    std::vector<std::string> logs_;

  private:
    int listener_ = 0;
};

void ExpectNear(engine::Vec2 actual, engine::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(SkeletonTest, RestPoseFollowsTheBoneChainAndTheObjectsTransform) {
    ExpectNear(BonePosition("arm"), {0.5f, 1.0f});
    anim_->transform().SetPosition({10, 0, 0});
    anim_->transform().SetLocalScale({2, 2, 1});
    // The rest position (0.5, 1) doubled is (1, 2), then moved by 10 in x. No frame runs in
    // between, so the pose has to follow the transform at once.
    ExpectNear(BonePosition("arm"), {11.0f, 2.0f});
    EXPECT_FALSE(anim_->BoneWorldPose("tail").has_value());
}

TEST_F(SkeletonTest, AnimationsSwitchPosesAndLoop) {
    // Idle states no duration, so its length is the time of its last key, 1 s, and that is where
    // it wraps.
    ASSERT_TRUE(anim_->SetAnimation("Idle", true));
    Run(10);  // 0.5 s
    EXPECT_NEAR(anim_->BoneWorldPose("arm")->rotationDegrees(), 45.0f, 1e-3f);
    Run(15);  // 1.25 s: looped round to 0.25 s
    EXPECT_NEAR(anim_->BoneWorldPose("arm")->rotationDegrees(), 22.5f, 1e-3f);

    ASSERT_TRUE(anim_->SetAnimation("Jump", false));
    EXPECT_EQ(anim_->animationTime(), 0.0f);
    EXPECT_NEAR(anim_->BoneWorldPose("arm")->rotationDegrees(), 0.0f, 1e-3f);  // Idle's swing gone
    // At 0.5 s the body is lifted by 1 on top of its rest y of 1, and its x scale is 1.5, which
    // turns the arm's offset of 0.5 into 0.75.
    Run(10);
    ExpectNear(BonePosition("body"), {0.0f, 2.0f});
    ExpectNear(BonePosition("arm"), {0.75f, 2.0f});  // the body's scale stretches the arm's offset
    Run(60);  // past the end without looping: holds the last pose
    // 3.5 s have been run, but the time stops at Jump's stated duration of 2 s. Its keys end at 1
    // s and hold from there, so the body stays at 1 + 2 = 3.
    EXPECT_FLOAT_EQ(anim_->animationTime(), 2.0f);
    ExpectNear(BonePosition("body"), {0.0f, 3.0f});
}

TEST_F(SkeletonTest, AskingForTheCurrentAnimationAgainDoesNotRestartIt) {
    anim_->SetAnimation("Idle", true);
    Run(10);
    // The loop flag is taken from this second call, although the time carries on from 0.5 s.
    anim_->SetAnimation("Idle", false);
    EXPECT_NEAR(anim_->animationTime(), 0.5f, 1e-4f);
    EXPECT_FALSE(anim_->loop());
}

TEST_F(SkeletonTest, AnUnknownAnimationKeepsTheCurrentOneAndWarns) {
    anim_->SetAnimation("Idle", true);
    Run(10);
    EXPECT_FALSE(anim_->SetAnimation("Dance", true));
    EXPECT_EQ(anim_->animationName(), "Idle");
    EXPECT_NEAR(anim_->animationTime(), 0.5f, 1e-4f);
    ASSERT_EQ(logs_.size(), 1u);
    EXPECT_NE(logs_[0].find("'Dance'"), std::string::npos);
    EXPECT_NE(logs_[0].find("role.json"), std::string::npos);
    EXPECT_NE(logs_[0].find("keeping 'Idle'"), std::string::npos);
}

TEST_F(SkeletonTest, AttachmentsComeInDrawOrderWithTheirWorldPoses) {
    anim_->SetAnimation("Idle", false);
    Run(20);  // the arm ends pointing up
    std::vector<skeleton::AttachmentPose> seen;
    std::vector<std::string> sprites;
    anim_->ForEachAttachment([&](const skeleton::AttachmentPose& p) {
        seen.push_back(p);
        sprites.emplace_back(p.sprite);
    });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(sprites, (std::vector<std::string>{"role_body", "role_arm"}));
    EXPECT_EQ(seen[1].name, "role_arm");  // named after its sprite when unnamed
    EXPECT_EQ(seen[1].drawOrder, 1);
    EXPECT_EQ(seen[1].size, engine::Vec2(2.0f, 0.25f));
    // The arm bone sits at (0.5, 1), and the attachment's x offset of 1, turned by 90 degrees,
    // adds (0, 1).
    ExpectNear(seen[1].world.position(), {0.5f, 2.0f});  // 1 along the arm, which points up now
}

TEST_F(SkeletonTest, WithoutASkeletonNothingIsDrawnAndNothingFails) {
    auto& bare = engine::GameObject::Create("bare").AddComponent<skeleton::SkeletonAnimation>();
    EXPECT_FALSE(bare.SetAnimation("Idle", true));
    Run(2);
    int count = 0;
    bare.ForEachAttachment([&](const skeleton::AttachmentPose&) { ++count; });
    EXPECT_EQ(count, 0);
}

// A malformed skeleton file and a fragment that its error text must contain.
struct BadFile {
    const char* json;
    const char* mentions;
};

TEST(SkeletonDataTest, MalformedFilesAreRefusedNamingTheFileAndTheField) {
    // The first parent case does have a bone "b", but listed after its child: a parent must come
    // earlier in the list. In the last case 1e300 is valid JSON and fits a double, but is too
    // large for a float, so it is refused as not finite.
    const BadFile cases[] = {
        {R"({"bones": [ {"name": "root"} )", "not valid JSON"},
        {R"([1, 2])", "JSON object"},
        {R"({"attachments": []})", "bones: is missing"},
        {R"({"bones": []})", "bones: expected a list"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
         "bones[0].parent: no bone named 'b'"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bones[1].name: a second bone"},
        {R"({"bones": [{"name": "a", "x": "1"}]})", "bones[0].x: expected a number"},
        {R"({"bones": [{"name": ""}]})", "bones[0].name: expected a non-empty text"},
        {R"({"bones": [{"name": "a"}], "attachments": [{"bone": "z", "sprite": "s"}]})",
         "attachments[0].bone: no bone named 'z'"},
        {R"({"bones": [{"name": "a"}], "attachments": [{"bone": "a"}]})",
         "attachments[0].sprite: is missing"},
        {R"({"bones": [{"name": "a"}], "attachments": [{"bone": "a", "sprite": "s", "width": -1}]})",
         "attachments[0]: width and height"},
        {R"({"bones": [{"name": "a"}], "animations": {"Idle": {"bones": {"a": {"spin": []}}}}})",
         "animations.Idle.bones.a.spin: unknown channel"},
        {R"({"bones": [{"name": "a"}], "animations": {"Idle": {"bones": {"b": {}}}}})",
         "animations.Idle.bones.b: no bone named 'b'"},
        {R"({"bones": [{"name": "a"}], "animations": {"Idle": {"bones": {"a": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
         "animations.Idle.bones.a.rotate[1].time: keys must be in time order"},
        {R"({"bones": [{"name": "a"}], "animations": {"Idle": {"bones": {"a": {"rotate": [{"angle": 1}]}}}}})",
         "animations.Idle.bones.a.rotate[0].time: is missing"},
        {R"({"bones": [{"name": "a"}], "animations": {"Idle": {"duration": -1}}})",
         "animations.Idle.duration: must not be negative"},
        {R"({"bones": [{"name": "a", "rotation": 1e300}]})",
         "bones[0].rotation: expected a finite"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_EQ(skeleton::SkeletonData::Parse(c.json, "bad.json", &error), nullptr);
        EXPECT_NE(error.find("skeleton file 'bad.json': "), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(SkeletonDataTest, AMissingFileIsReportedByItsPath) {
    std::string error;
    EXPECT_EQ(skeleton::SkeletonData::Load("/nonexistent/role.json", &error), nullptr);
    EXPECT_NE(error.find("/nonexistent/role.json"), std::string::npos);
}

}  // namespace
