// Asset fields: what a clone receives.
#include "engine/assetref/asset_ref.h"
#include "engine/core/engine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Checks that cloning a component hands the copy the very same asset objects, compared by address,
// both for a single reference field and for a list that includes an empty reference.
struct Blob : Asset {
    explicit Blob(int v) : value(v) {}
    int value = 0;
};

class BlobHolder : public Component {
  public:
    BlobHolder() { ComponentRegistry::EnsureRegistered<BlobHolder>(); }
    AssetRef<Blob> one;
    std::vector<AssetRef<Blob>> many;
    void VisitFields(FieldVisitor& v) override {
        Field(v, "one", one);
        Field(v, "many", many);
    }
};

TEST(AssetRefTest, ClonesGetTheSameAssetsAlsoInLists) {
    Engine engine;
    GameObject& go = GameObject::Create("holder");
    auto& h = go.AddComponent<BlobHolder>();
    auto a = std::make_shared<Blob>(1);
    auto b = std::make_shared<Blob>(2);
    h.one = a;
    // The empty middle entry must survive as an empty slot: dropping it would leave two entries
    // and shift a from index 2 to index 1.
    h.many = {AssetRef<Blob>(b), AssetRef<Blob>(), AssetRef<Blob>(a)};
    auto& copy = Instantiate(h);
    EXPECT_EQ(copy.one.get(), a.get());
    ASSERT_EQ(copy.many.size(), 3u);
    EXPECT_EQ(copy.many[0].get(), b.get());
    EXPECT_EQ(copy.many[1].get(), nullptr);
    EXPECT_EQ(copy.many[2].get(), a.get());
}

}  // namespace
}  // namespace engine
