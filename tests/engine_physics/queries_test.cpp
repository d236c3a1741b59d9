// Ray and point queries: masks, the "Ignore Raycast" layer, rays from inside, what is never hit;
// and the layer names.

#include "physics_fixture.h"

namespace physics_test {
namespace {

class QueriesTest : public PhysicsTest {
  protected:
    // Three boxes in a row along +x at x = 2, 4 and 6 on the layers given.
    void Row(int layer2, int layer4, int layer6) {
        int layers[] = {layer2, layer4, layer6};
        for (int i = 0; i < 3; ++i) {
            // The names follow the positions: Box2, Box4 and Box6. With a width of 1 their near
            // faces are at 1.5, 3.5 and 5.5, which are the hit positions expected below.
            GameObject& go =
                Make("Box" + std::to_string(2 * (i + 1)), {2.0f * static_cast<float>(i + 1), 0});
            go.SetLayer(layers[i]);
            Box(go, {1, 1});
        }
    }
};

TEST_F(QueriesTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    // Layer 7 is in range but has no name, and 40 is out of range; reading either gives an empty
    // string, while naming a layer out of range throws.
    EXPECT_EQ(LayerMask::LayerToName(7), "");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // Bits 0 and 5, so 1 + 32 = 33. The unknown name adds no bit and does not spoil the rest.
    EXPECT_EQ(LayerMask::GetMask("Default", "UI", "Nope"), 0b100001);
    LayerMask::SetLayerName(9, "Attackers");
    EXPECT_EQ(LayerMask::GetMask("Attackers"), 1 << 9);
    // The name already belongs to layer 9; a second owner would make NameToLayer ambiguous.
    EXPECT_THROW(LayerMask::SetLayerName(10, "Attackers"), ArgumentException);
    // A mask has 32 bits, so 31 is the last layer.
    EXPECT_THROW(LayerMask::SetLayerName(32, "Far"), ArgumentOutOfRangeException);
    EXPECT_EQ(Physics2D::kDefaultRaycastLayers & LayerMask::Bit(2), 0);
    EXPECT_NE(Physics2D::kDefaultRaycastLayers & LayerMask::Bit(0), 0);
}

TEST(LayerNameTableTest, EachEngineNamesItsOwnLayers) {
    {
        // The inner block ends this engine before the next lookup, so the name has to go with it.
        Engine first;
        LayerMask::SetLayerName(9, "Attackers");
        EXPECT_EQ(LayerMask::NameToLayer("Attackers"), 9);
    }
    EXPECT_EQ(LayerMask::NameToLayer("Attackers"), -1) << "no engine: the built-in names";
    Engine second;
    EXPECT_EQ(LayerMask::NameToLayer("Attackers"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
}

struct RayCase {
    const char* name;
    int layers[3];
    std::int32_t mask;
    float distance;
    const char* expected;  // "" for no hit
    // The rays start at the origin along +x, so this one number is both the x of the hit and its
    // distance. It is not read when no hit is expected.
    float hitX;
};

// QueriesTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RayTest : public QueriesTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayTest, FirstHitAlongPlusX) {
    const RayCase& c = GetParam();
    Row(c.layers[0], c.layers[1], c.layers[2]);
    // The direction has length 3 on purpose. Distances must still come out in world units, 1.5 and
    // not 0.5 for the nearest box.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {3, 0}, c.distance, c.mask);
    if (std::string(c.expected).empty()) {
        EXPECT_FALSE(hit);
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
    EXPECT_NEAR(hit.point.x, c.hitX, 1e-4f);
    EXPECT_NEAR(hit.distance, c.hitX, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
}

constexpr float kInf = std::numeric_limits<float>::infinity();

// The lengths 1.4 and 1.6 lie on either side of the first face at 1.5. An empty mask hits nothing,
// and a mask naming layer 2 outright does hit "Ignore Raycast".
INSTANTIATE_TEST_SUITE_P(
    Masks, RayTest,
    ::testing::Values(
        RayCase{"Nearest", {0, 0, 0}, Physics2D::kDefaultRaycastLayers, kInf, "Box2", 1.5f},
        RayCase{"IgnoreRaycastSkipped",
                {2, 0, 0},
                Physics2D::kDefaultRaycastLayers,
                kInf,
                "Box4",
                3.5f},
        RayCase{"IgnoreRaycastHitWhenAsked", {2, 0, 0}, LayerMask::Bit(2), kInf, "Box2", 1.5f},
        RayCase{"OnlyMaskedLayer", {0, 8, 9}, LayerMask::Bit(9), kInf, "Box6", 5.5f},
        RayCase{"AllLayers", {2, 2, 2}, Physics2D::kAllLayers, kInf, "Box2", 1.5f},
        RayCase{"TooShort", {0, 0, 0}, Physics2D::kDefaultRaycastLayers, 1.4f, "", 0},
        RayCase{"JustLongEnough", {0, 0, 0}, Physics2D::kDefaultRaycastLayers, 1.6f, "Box2", 1.5f},
        RayCase{"NothingInMask", {0, 0, 0}, 0, kInf, "", 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(QueriesTest, RayFromInsideReportsThatColliderAtDistanceZero) {
    Row(0, 0, 0);
    RaycastHit2D hit = Physics2D::Raycast({2.2f, 0.1f}, {1, 0}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "Box2");
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, Vec2(2.2f, 0.1f));
    // The origin is inside the box, so no face was crossed. The normal is the reversed ray
    // direction, although the nearest face is the one on the +x side.
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-6f);
}

TEST_F(QueriesTest, InvalidRaysHitNothing) {
    Row(0, 0, 0);
    // Zero direction, NaN in direction or origin, zero length and NaN length must each give a
    // plain miss. The row of boxes is there so that a ray let through would have something to hit.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {std::nanf(""), 0}));
    EXPECT_FALSE(Physics2D::Raycast({std::nanf(""), 0}, {1, 0}));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 0.0f));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, std::nanf("")));
    EXPECT_EQ(Physics2D::OverlapPoint({std::nanf(""), 0}), nullptr);
}

TEST_F(QueriesTest, OverlapPointMasksTriggersAndWhatIsNeverHit) {
    // Box4 goes on layer 2, which the default mask of OverlapPoint leaves out; naming the layer
    // finds it.
    Row(0, 2, 0);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0})->gameObject().name(), "Box2");
    EXPECT_EQ(Physics2D::OverlapPoint({4, 0}), nullptr);  // Ignore Raycast
    EXPECT_NE(Physics2D::OverlapPoint({4, 0}, LayerMask::Bit(2)), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);  // between boxes

    GameObject& zone = Make("Zone", {0, 5});
    Circle(zone, 1).SetTrigger(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), zone.GetComponent<Collider2D>());  // triggers count

    zone.GetComponent<CircleCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), nullptr);

    GameObject& parked = Make("Parked", {0, -5});
    // Switched off before the collider is added, so the collider joins a body that is already out
    // of the simulation. The ray below would otherwise meet the box after 2.5 units.
    parked.AddComponent<Rigidbody2D>().SetSimulated(false);
    Box(parked, {1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0, -5}), nullptr);
    EXPECT_FALSE(Physics2D::Raycast({0, -8}, {0, 1}, 10));

    GameObject& off = Make("Off", {-3, 0});
    Box(off, {1, 1});
    off.SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({-3, 0}), nullptr);
    // The ray points away from the row, so the inactive box at -3 is the only thing it could meet.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
}

TEST_F(QueriesTest, TemplatesAreNotInTheWorld) {
    GameObject& tpl = GameObject::CreateTemplate("Template");
    tpl.AddComponent<Rigidbody2D>();
    Box(tpl, {1, 1});
    // Asks at the origin, where the template's box would be if it were in the world.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

}  // namespace
}  // namespace physics_test
