#pragma once
// Writes a component's (or record's) declared fields as a JSON object, in the forms
// JsonFieldReader reads. Used by the bundler and for round trips.

#include "engine/core/fields.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {

class JsonFieldWriter final : public ValueFieldVisitor<JsonFieldWriter> {
  public:
    // Sets the path by which a file names a referenced object; false when the object lies
    // outside what is being written.
    using PathOf = std::function<bool(ObjectId id, std::string& path)>;

    explicit JsonFieldWriter(PathOf pathOf = {});

    template <class T>
    void VisitValue(std::string_view name, T& value) {
        Put(name, value);
    }
    void VisitValue(std::string_view name, Vec2& value);
    void VisitValue(std::string_view name, Vec3& value);
    void VisitValue(std::string_view name, Color& value);
    void VisitEnum(std::string_view name, std::int32_t& value,
                   const std::vector<std::string_view>& names) override;
    void VisitRef(std::string_view name, ObjectId& id, const RefTarget& target) override;
    void VisitAsset(std::string_view name, std::shared_ptr<Asset>& asset,
                    const std::type_info& type) override;
    std::size_t BeginList(std::string_view name, std::size_t currentSize) override;
    void EndList() override;
    void BeginRecord(std::string_view name) override;
    void EndRecord() override;

    // The fields written so far (complete after VisitFields returns).
    const nlohmann::json& result() const { return stack_.front(); }

    template <class T>
    static nlohmann::json Write(T& source, PathOf pathOf = {}) {
        JsonFieldWriter writer(std::move(pathOf));
        source.VisitFields(writer);
        return writer.result();
    }

  private:
    void Put(std::string_view name, nlohmann::json value);

    std::vector<nlohmann::json> stack_;
    std::vector<std::string> names_;  // member name of each open list or record
    PathOf pathOf_;
};

}  // namespace engine
