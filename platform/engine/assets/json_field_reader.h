#pragma once
// Fills a component's (or record's) declared fields from a JSON object: one member per field,
// named after it. Fields the file leaves out keep their values; a member that names no declared
// field is an error, and so is a value of the wrong kind, an enum name the type does not have, or
// a reference that does not resolve. Errors are ContentError naming the field.
//
// Value forms: bool, numbers (integers must fit), text, Vec2 [x, y], Vec3 [x, y, z], Color
// [r, g, b] or [r, g, b, a] (0..1), enums by name (by number when the type has no names), object
// references {"ref": "path/from/root"}, assets {"asset": "Assets/..."}, lists as arrays, records
// as objects, and null for no reference or asset.

#include "engine/assets/asset_source.h"
#include "engine/assets/content_error.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace engine {

class JsonFieldReader final : public FieldVisitor {
  public:
    // `fields` must outlive the reader; `objects` may be null when the file may hold no object
    // references (data assets).
    JsonFieldReader(const nlohmann::json& fields, ContentLocation where, ObjectLookup* objects,
                    AssetSource& assets);

    void Visit(std::string_view name, bool& value) override;
    void Visit(std::string_view name, std::int32_t& value) override;
    void Visit(std::string_view name, std::int64_t& value) override;
    void Visit(std::string_view name, float& value) override;
    void Visit(std::string_view name, double& value) override;
    void Visit(std::string_view name, std::string& value) override;
    void Visit(std::string_view name, Vec2& value) override;
    void Visit(std::string_view name, Vec3& value) override;
    void Visit(std::string_view name, Color& value) override;
    void VisitEnum(std::string_view name, std::int32_t& value,
                   const std::vector<std::string_view>& names) override;
    void VisitRef(std::string_view name, ObjectId& id, const RefTarget& target) override;
    void VisitAsset(std::string_view name, std::shared_ptr<Asset>& asset,
                    const std::type_info& type) override;
    std::size_t BeginList(std::string_view name, std::size_t currentSize) override;
    void EndList() override;
    void BeginRecord(std::string_view name) override;
    void EndRecord() override;

    // Call after VisitFields: raises for members no field consumed.
    void Finish();

    // Fills `target`'s fields from `fields` and checks the result, all in one: the read, the
    // unknown-member check and the asset class check.
    template <class T>
    static void Fill(T& target, const nlohmann::json& fields, const ContentLocation& where,
                     ObjectLookup* objects, AssetSource& assets);

    // Assets the file named, in visit order, to check their classes after the read.
    struct NamedAsset {
        std::string field;
        std::string path;
        std::shared_ptr<Asset> asset;
    };
    const std::vector<NamedAsset>& namedAssets() const { return namedAssets_; }

  private:
    enum class FrameKind { Object, List, Absent };
    struct Frame {
        FrameKind kind;
        const nlohmann::json* node;
        std::string label;                  // field path of this frame
        std::vector<std::string> consumed;  // Object: member names read
        std::size_t next = 0;               // List: next element
    };

    // The JSON value for the next field, or null when the file does not give it.
    const nlohmann::json* Next(std::string_view name);
    std::string FieldLabel(std::string_view name) const;
    [[noreturn]] void Fail(const std::string& problem) const;
    void CheckUnconsumed(const Frame& frame) const;
    float ReadFloat(const nlohmann::json& node, const char* what) const;

    std::vector<Frame> frames_;
    std::string current_;  // label of the field being read
    ContentLocation where_;
    ObjectLookup* objects_;
    AssetSource& assets_;
    std::vector<NamedAsset> namedAssets_;
};

// Second walk after a read: a field whose asset the file named but which came out empty holds an
// asset of another class than the field's. Raises ContentError naming the field.
class AssetClassCheck final : public IgnoringFieldVisitor {
  public:
    AssetClassCheck(const std::vector<JsonFieldReader::NamedAsset>& named, ContentLocation where)
        : named_(named), where_(std::move(where)) {}

    void VisitAsset(std::string_view name, std::shared_ptr<Asset>& asset,
                    const std::type_info& type) override;

  private:
    const std::vector<JsonFieldReader::NamedAsset>& named_;
    ContentLocation where_;
    std::size_t next_ = 0;
};

template <class T>
void JsonFieldReader::Fill(T& target, const nlohmann::json& fields, const ContentLocation& where,
                           ObjectLookup* objects, AssetSource& assets) {
    JsonFieldReader reader(fields, where, objects, assets);
    target.VisitFields(reader);
    reader.Finish();
    AssetClassCheck check(reader.namedAssets(), where);
    target.VisitFields(check);
}

}  // namespace engine
