#pragma once
// Reads JSON text into a record's fields. Every declared field must be present with a value of
// its type; members the record does not declare are passed over.

#include "engine/json/field_path.h"
#include "engine/json/plain_record_visitor.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

namespace engine::json_detail {

class JsonReader final : public PlainRecordVisitor {
  public:
    // Parses the whole text; JsonError when it is not one JSON object.
    explicit JsonReader(std::string_view text);

    using PlainRecordVisitor::Visit;
    void Visit(std::string_view name, bool& value) override;
    void Visit(std::string_view name, std::int32_t& value) override;
    void Visit(std::string_view name, std::int64_t& value) override;
    void Visit(std::string_view name, float& value) override;
    void Visit(std::string_view name, double& value) override;
    void Visit(std::string_view name, std::string& value) override;
    std::size_t BeginList(std::string_view name, std::size_t currentSize) override;
    void EndList() override;
    void BeginRecord(std::string_view name) override;
    void EndRecord() override;

  private:
    struct Level {
        const nlohmann::json* node;
        std::size_t next = 0;  // next element, inside a list
    };
    struct Value {
        const nlohmann::json& node;
        std::string path;
    };

    // The value for the next field (or list element); JsonError when the member is missing.
    Value Take(std::string_view name);
    Value TakeNumber(std::string_view name, const char* expected);
    template <class Int>
    Int TakeInteger(std::string_view name, const char* expected);
    [[noreturn]] void Unsupported(std::string_view name, std::string_view kind) override;

    nlohmann::json document_;
    std::vector<Level> levels_;
    FieldPath path_;
};

}  // namespace engine::json_detail
