// Prefab files: loading templates, instantiating them, writing them back, and every way a prefab
// can be wrong.
#include "engine/assets/object_tree.h"
#include "tests/engine_assets/asset_fixture.h"

#include <gmock/gmock.h>

namespace assets_test {
namespace {

using engine::GameObject;
using ::testing::HasSubstr;

// The values use each field kind that Probe declares. Reference paths start below the root, so P0
// is "Line/P0", and an empty path names the root itself. Line is inactive, which keeps the probe
// on P1 from waking in a clone. The tests below check these exact values, so a change here must be
// matched there.
constexpr const char* kScreen = R"({
  "name": "Screen", "tag": "Panel", "layer": 5,
  "transform": {"type": "PaddedTransform", "fields": {"localPosition": [1, 2, 0], "padding": 4}},
  "components": [{"type": "Probe", "fields": {
      "count": -7, "big": 9000000000, "speed": 1.5, "precise": 0.25, "flag": true,
      "label": "hello", "size": [3, 4], "offset": [1, 2, 3], "tint": [0.5, 0.25, 1],
      "mood": "Angry", "target": {"ref": "Line/P0"}, "peer": {"ref": "Line/P1"},
      "art": {"asset": "Assets/T/art.png"},
      "rows": [{"name": "a", "price": 0}, {"name": "b", "price": -1}]}}],
  "children": [
    {"name": "Line", "active": false, "children": [
      {"name": "P0"},
      {"name": "P1", "components": [{"type": "Probe", "fields": {"target": {"ref": ""}}}]}
    ]}
  ]
})";

class PrefabTest : public AssetTest {
  protected:
    // The bundle name "test" and the prefab path are repeated in kEntry, so all of them must
    // change together. The two extra entries serve the asset fields: art.png loads as the
    // BinaryAsset that Probe::art accepts, while note.txt loads as a TextAsset and is there to be
    // refused.
    std::unique_ptr<engine::AssetBundle> Bundle(std::string prefab) {
        return OpenBundle("test", {{"Assets/T/screen.prefab", std::move(prefab)},
                                   {"Assets/T/art.png", "PNG-BYTES"},
                                   {"Assets/T/note.txt", "just text"}});
    }
};

TEST_F(PrefabTest, LoadsAnInertTemplateWhoseCloneHasItsReferencesRemapped) {
    auto bundle = Bundle(kScreen);
    GameObject* tmpl = bundle->LoadAsset<GameObject>("Assets/T/screen.prefab");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_TRUE(tmpl->IsTemplate());
    EXPECT_EQ(Probe::awakeCount, 0) << "templates never run lifecycle steps";
    // A second load gives back the same template, so a template has to stay unchanged when it is
    // cloned.
    EXPECT_EQ(bundle->LoadAsset<GameObject>("Assets/T/screen.prefab"), tmpl);

    GameObject& clone = engine::Instantiate(*tmpl);
    // The prefab holds two probes, but the one on P1 sits under the inactive Line, so its Awake
    // does not run and the count is 1, not 2.
    EXPECT_EQ(Probe::awakeCount, 1) << "only the root's probe is active";
    auto* probe = clone.GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->count, -7);
    // 9000000000 is above the 32-bit limit of 2147483647, so it survives only if the value stays
    // 64-bit all the way from the file into the clone.
    EXPECT_EQ(probe->big, 9000000000);
    EXPECT_FLOAT_EQ(probe->speed, 1.5f);
    EXPECT_DOUBLE_EQ(probe->precise, 0.25);
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->label, "hello");
    EXPECT_EQ(probe->size, engine::Vec2(3, 4));
    EXPECT_EQ(probe->offset, engine::Vec3(1, 2, 3));
    // The file gives three numbers for the tint, and the missing alpha becomes 1.
    EXPECT_EQ(probe->tint, engine::Color(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(probe->mood, Mood::Angry);
    ASSERT_EQ(probe->rows.size(), 2u);
    EXPECT_EQ(probe->rows[1].name, "b");
    EXPECT_EQ(probe->rows[1].price, -1);
    ASSERT_TRUE(probe->art);
    EXPECT_EQ(probe->art->assetPath(), "Assets/T/art.png");
    // The field and a direct load share one asset object; this compares identity, not contents.
    EXPECT_EQ(probe->art, bundle->LoadAsset<engine::BinaryAsset>("Assets/T/art.png"));

    EXPECT_EQ(clone.tag(), "Panel");
    EXPECT_EQ(clone.layer(), 5);
    // The "type" in the file replaces the plain transform with a subtype. The cast fails if either
    // loading or cloning falls back to the base class, which would also lose the padding.
    auto* padded = dynamic_cast<PaddedTransform*>(&clone.transform());
    ASSERT_NE(padded, nullptr);
    EXPECT_FLOAT_EQ(padded->padding, 4);
    EXPECT_EQ(padded->localPosition(), engine::Vec3(1, 2, 0));

    engine::Transform* p0 = clone.transform().Find("Line/P0");
    engine::Transform* p1 = clone.transform().Find("Line/P1");
    ASSERT_NE(p0, nullptr);
    ASSERT_NE(p1, nullptr);
    // P0 has no "active" entry of its own; it is inactive only because its parent Line is. Find
    // still reaches it by path.
    EXPECT_FALSE(p0->gameObject().activeInHierarchy());
    EXPECT_EQ(probe->target.Get(), &p0->gameObject()) << "points into the clone, not the template";
    EXPECT_EQ(probe->peer.Get(), p1->gameObject().GetComponent<Probe>());
    // The empty path on P1 means the root, and after cloning that must be the clone's root.
    EXPECT_EQ(p1->gameObject().GetComponent<Probe>()->target.Get(), &clone);
}

// The second written result is compared with the first, not with kScreen, so the writer is free to
// spell things differently from the hand-written text. The comparison works on JSON values, so
// spacing and member order play no part.
TEST_F(PrefabTest, WritingATemplateAndReadingItBackGivesTheSameFile) {
    auto bundle = Bundle(kScreen);
    GameObject* tmpl = bundle->LoadAsset<GameObject>("Assets/T/screen.prefab");
    ASSERT_NE(tmpl, nullptr);
    nlohmann::json written = engine::WritePrefab(*tmpl);
    // A live reference is turned back into a path from the root, the form in which the loader can
    // read it again.
    EXPECT_EQ(written["components"][0]["fields"]["target"], nlohmann::json({{"ref", "Line/P0"}}));
    EXPECT_EQ(written["components"][0]["fields"]["mood"], "Angry");

    // LoadPrefab asks an AssetSource for the assets it meets, so this adapter passes each path on
    // to the open bundle. Without it the "art" field could not be resolved on the second load.
    struct FromBundle final : engine::AssetSource {
        engine::AssetBundle* bundle;
        std::shared_ptr<engine::Asset> FindAsset(std::string_view path, std::string&) override {
            return bundle->LoadAssetObject(path);
        }
    } source;
    // The pointer has no initial value and does not own the bundle, so it must be set before
    // LoadPrefab runs and the bundle must outlive the call.
    source.bundle = bundle.get();
    GameObject& again = engine::LoadPrefab(written, "round trip", source);
    EXPECT_EQ(engine::WritePrefab(again), written);
}

// Each case: the prefab text and the exact message logged for it.
struct BadPrefab {
    // Shown only in the trace of a failing case; it is not compared with anything.
    const char* what;
    std::string prefab;
    std::string message;
};

const std::string kEntry = "bundle 'test', entry 'Assets/T/screen.prefab'";
// Messages that go on to name an object start with kAt. Those about the JSON as a whole use kEntry
// followed by a colon. This constant is built from kEntry and so must stay below it.
const std::string kAt = kEntry + ", ";

// The argument is pasted in unescaped and must be a complete JSON object. The tree around it is
// fixed: "Line/P0" exists but carries no Probe, and "Line/P9" does not exist, which is what the
// reference cases depend on.
std::string WithProbe(const std::string& fields) {
    return R"({"name": "Screen", "components": [{"type": "Probe", "fields": )" + fields +
           R"(}], "children": [{"name": "Line", "children": [{"name": "P0"}]}]})";
}

// Each case opens its own bundle, expects a null result with exactly one logged error, and checks
// that the number of engine objects is unchanged. The whole message is compared, so any change of
// wording in the loader has to be repeated in the table.
TEST_F(PrefabTest, EveryContentErrorNamesBundleEntryObjectComponentAndFieldAndLeavesNothing) {
    // List positions in field names count from zero, so the misspelt member of the second row is
    // reported as 'rows[1].prise'. Numbers are picked to fall outside a limit: 3000000000 is above
    // 2147483647, layer 40 is above 31, and 200 nested brackets go past 128 levels. Objects below
    // the root are named by a path that includes the root, as in 'Screen/Kid', unlike the paths
    // inside references.
    const std::vector<BadPrefab> cases = {
        {"unknown field", WithProbe(R"({"cuont": 1})"),
         kAt + "object 'Screen', component 'Probe', field 'cuont': unknown field: nothing of this "
               "name is declared"},
        {"unknown field in a list element", WithProbe(R"({"rows": [{"name": "a"}, {"prise": 1}]})"),
         kAt + "object 'Screen', component 'Probe', field 'rows[1].prise': unknown field: nothing "
               "of this name is declared"},
        {"wrong type", WithProbe(R"({"count": "three"})"),
         kAt +
             "object 'Screen', component 'Probe', field 'count': expected an integer, got a text"},
        {"integer too big", WithProbe(R"({"count": 3000000000})"),
         kAt + "object 'Screen', component 'Probe', field 'count': 3000000000 does not fit a "
               "32-bit integer"},
        {"vector of the wrong length", WithProbe(R"({"offset": [1, 2]})"),
         kAt + "object 'Screen', component 'Probe', field 'offset': expected [x, y, z], got a "
               "list"},
        {"bad enum name", WithProbe(R"({"mood": "Sleepy"})"),
         kAt + "object 'Screen', component 'Probe', field 'mood': 'Sleepy' is not one of: Calm, "
               "Angry"},
        {"reference to no object", WithProbe(R"({"target": {"ref": "Line/P9"}})"),
         kAt + "object 'Screen', component 'Probe', field 'target': no object at path 'Line/P9'"},
        {"object without the component", WithProbe(R"({"peer": {"ref": "Line/P0"}})"),
         kAt + "object 'Screen', component 'Probe', field 'peer': the object at path 'Line/P0' has "
               "no Probe component"},
        {"reference of the wrong shape", WithProbe(R"({"target": "Line/P0"})"),
         kAt + "object 'Screen', component 'Probe', field 'target': expected {\"ref\": \"path\"} "
               "or null, got a text"},
        {"missing asset", WithProbe(R"({"art": {"asset": "Assets/T/gone.png"}})"),
         kAt + "object 'Screen', component 'Probe', field 'art': no open bundle holds the asset "
               "'Assets/T/gone.png'"},
        {"asset of another class", WithProbe(R"({"art": {"asset": "Assets/T/note.txt"}})"),
         kAt + "object 'Screen', component 'Probe', field 'art': the asset 'Assets/T/note.txt' is "
               "a TextAsset, not a BinaryAsset"},
        {"prefab as an asset", WithProbe(R"({"art": {"asset": "Assets/T/screen.prefab"}})"),
         kAt + "object 'Screen', component 'Probe', field 'art': 'Assets/T/screen.prefab' is a "
               "prefab; asset fields hold assets"},
        {"unknown component type",
         R"({"name": "Screen", "children": [{"name": "Kid", "components": [{"type": "Nope"}]}]})",
         kAt + "object 'Screen/Kid', component 'Nope': unknown component type: no component of "
               "this name is registered"},
        {"transform among the components",
         R"({"name": "Screen", "components": [{"type": "PaddedTransform"}]})",
         kAt + "object 'Screen', component 'PaddedTransform': a transform type goes in "
               "\"transform\", not in \"components\""},
        {"not a transform as the transform",
         R"({"name": "Screen", "transform": {"type": "Probe"}})",
         kAt + "object 'Screen', component 'Probe': \"transform\" must name a transform type; "
               "list other components under \"components\""},
        {"unknown object member", R"({"name": "Screen", "childs": []})",
         kAt + "object 'Screen': an object entry has an unknown member 'childs' (known: name, "
               "active, "
               "tag, layer, transform, components, children)"},
        {"layer out of range", R"({"name": "Screen", "children": [{"name": "K", "layer": 40}]})",
         kAt + "object 'Screen/K': \"layer\" must be an integer from 0 to 31"},
        {"not an object", R"([1, 2])", kEntry + ": an object entry must be a JSON object"},
        {"too deep", std::string(200, '[') + std::string(200, ']'),
         kEntry + ": JSON nested deeper than 128 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto bundle = Bundle(c.prefab);
        // Taken after the bundle is open and before the load, so the later comparison covers only
        // what the failed load created.
        std::size_t before = engine_.objectCount();
        // The list is shared by all cases; clearing it makes the single error counted below belong
        // to this case.
        errors_.clear();
        EXPECT_EQ(bundle->LoadAsset<GameObject>("Assets/T/screen.prefab"), nullptr);
        EXPECT_EQ(engine_.objectCount(), before) << "nothing half-built is left";
        // Guards the index on the next line. A failed ASSERT leaves the whole test, so the
        // remaining cases are then not run.
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_EQ(errors_[0], c.message);
    }
}

// The text stops after a comma, so the object is never closed. Only the start of the message is
// fixed here; the detail after "malformed JSON: " is left open.
TEST_F(PrefabTest, MalformedJsonNamesTheEntry) {
    auto bundle = Bundle(R"({"name": "Screen",)");
    EXPECT_EQ(bundle->LoadAsset<GameObject>("Assets/T/screen.prefab"), nullptr);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_THAT(errors_[0], ::testing::StartsWith(kEntry + ": malformed JSON: "));
}

// A refers to B, which comes later in the file. The loader cannot settle a reference while it
// reads the field, because the target may not have been built yet.
TEST_F(PrefabTest, ForwardReferencesResolve) {
    auto bundle = Bundle(R"({"name": "R", "children": [
        {"name": "A", "components": [{"type": "Probe", "fields": {"peer": {"ref": "B"}}}]},
        {"name": "B", "components": [{"type": "Probe"}]}]})");
    GameObject* tmpl = bundle->LoadAsset<GameObject>("Assets/T/screen.prefab");
    ASSERT_NE(tmpl, nullptr);
    // The template is examined directly, without Instantiate, so this shows that references are
    // already resolved at load time and not first by cloning.
    auto* a = tmpl->transform().Find("A")->gameObject().GetComponent<Probe>();
    EXPECT_EQ(a->peer.Get(), tmpl->transform().Find("B")->gameObject().GetComponent<Probe>());
}

}  // namespace
}  // namespace assets_test
