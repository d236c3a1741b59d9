// Asset fields: what a clone receives and how paths are resolved.
#include "engine/assetref/asset_ref.h"
#include "engine/core/engine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Blob {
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
    auto a = std::make_shared<Blob>(Blob{1});
    auto b = std::make_shared<Blob>(Blob{2});
    h.one = a;
    h.many = {AssetRef<Blob>(b), AssetRef<Blob>(), AssetRef<Blob>(a)};
    auto& copy = Instantiate(h);
    EXPECT_EQ(copy.one.get(), a.get());
    ASSERT_EQ(copy.many.size(), 3u);
    EXPECT_EQ(copy.many[0].get(), b.get());
    EXPECT_EQ(copy.many[1].get(), nullptr);
    EXPECT_EQ(copy.many[2].get(), a.get());
}

TEST(AssetRefTest, PathsGoThroughTheResolverAndUnknownOnesReadEmpty) {
    Engine engine;
    auto loaded = std::make_shared<Blob>(Blob{7});
    int calls = 0;
    AssetTable::SetResolver(typeid(Blob), [&](const std::string& path) -> std::shared_ptr<void> {
        ++calls;
        return path == "Assets/blob.bin" ? loaded : nullptr;
    });
    auto resolved =
        std::static_pointer_cast<Blob>(AssetTable::Resolve(typeid(Blob), "Assets/blob.bin"));
    EXPECT_EQ(resolved.get(), loaded.get());
    // Once known, the live asset answers without asking the resolver again.
    AssetTable::Resolve(typeid(Blob), "Assets/blob.bin");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(AssetTable::Resolve(typeid(Blob), "Assets/missing.bin"), nullptr);
    // A live asset of another type under the same path is not handed out.
    EXPECT_EQ(AssetTable::Resolve(typeid(int), "Assets/blob.bin"), nullptr);
    AssetTable::SetResolver(typeid(Blob), {});
}

}  // namespace
}  // namespace engine
