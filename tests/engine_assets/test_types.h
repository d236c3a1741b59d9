/*
 * Supplies the types that the prefab and scene tests name in their JSON. Each VisitFields lists a
 * type's fields under the keys used in the files, and RegisterTestTypes ties the type names to the
 * classes, so it has to run before a file naming them is loaded. Probe also counts its Awake calls
 * in a static that all instances share, which lets tests tell live objects from inert templates.
 */
#pragma once
// Component and data asset types the asset tests load from files.

#include "engine/assets/builtin_assets.h"
#include "engine/assets/data_asset.h"
#include "engine/core/engine.h"

#include <memory>
#include <string>
#include <vector>

namespace assets_test {

enum class Mood { Calm, Angry };

// Not a component or an asset: it is read as an element of a "rows" list, and its own VisitFields
// gives the member names allowed there.
struct Row {
    std::string name;
    std::int32_t price = 0;
    void VisitFields(engine::FieldVisitor& v) {
        engine::Field(v, "name", name);
        engine::Field(v, "price", price);
    }
};

class Probe : public engine::ScriptBehaviour {
  public:
    // Tests compare this with absolute numbers, so it must be zero when each of them starts.
    static inline int awakeCount = 0;

    std::int32_t count = 0;
    std::int64_t big = 0;
    float speed = 0;
    double precise = 0;
    bool flag = false;
    std::string label;
    engine::Vec2 size;
    engine::Vec3 offset;
    engine::Color tint;
    Mood mood = Mood::Calm;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Probe> peer;
    std::shared_ptr<engine::BinaryAsset> art;
    std::vector<Row> rows;

    void VisitFields(engine::FieldVisitor& v) override {
        // The base class visits first so that its own fields are handled along with the ones
        // below.
        ScriptBehaviour::VisitFields(v);
        engine::Field(v, "count", count);
        engine::Field(v, "big", big);
        engine::Field(v, "speed", speed);
        engine::Field(v, "precise", precise);
        engine::Field(v, "flag", flag);
        engine::Field(v, "label", label);
        engine::Field(v, "size", size);
        engine::Field(v, "offset", offset);
        engine::Field(v, "tint", tint);
        engine::Field(v, "mood", mood);
        engine::Field(v, "target", target);
        engine::Field(v, "peer", peer);
        engine::Field(v, "art", art);
        engine::Field(v, "rows", rows);
    }

  protected:
    void Awake() override { ++awakeCount; }
};

// A transform subtype with a field of its own.
class PaddedTransform : public engine::Transform {
  public:
    float padding = 0;
    void VisitFields(engine::FieldVisitor& v) override {
        Transform::VisitFields(v);
        engine::Field(v, "padding", padding);
    }
};

// The "next" field holds another asset of the same class, so one config can lead to another.
class TestConfig : public engine::DataAsset {
  public:
    std::vector<Row> rows;
    std::shared_ptr<engine::BinaryAsset> icon;
    std::shared_ptr<TestConfig> next;
    void VisitFields(engine::FieldVisitor& v) override {
        engine::Field(v, "rows", rows);
        engine::Field(v, "icon", icon);
        engine::Field(v, "next", next);
    }
};

// These strings are what a file writes as "type"; a component name that is not registered makes
// the load fail.
inline void RegisterTestTypes() {
    engine::ComponentRegistry::Register<Probe>("Probe");
    engine::ComponentRegistry::Register<PaddedTransform>("PaddedTransform");
    engine::DataAssetRegistry::Register<TestConfig>("TestConfig");
}

}  // namespace assets_test

template <>
struct engine::EnumNames<assets_test::Mood> {
    // The names carry no values, so their order must follow the enumerators: Calm is 0 and Angry
    // is 1. The error for a bad name lists them in this order too.
    static std::vector<std::string_view> Get() { return {"Calm", "Angry"}; }
};
