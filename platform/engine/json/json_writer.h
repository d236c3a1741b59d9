#pragma once
// Writes a record's fields as compact JSON: one member per field, named after it, in the order
// the record visits them, no whitespace.

#include "engine/json/field_path.h"
#include "engine/json/plain_record_visitor.h"

#include <string>
#include <vector>

namespace engine::json_detail {

class JsonWriter final : public PlainRecordVisitor {
  public:
    JsonWriter();
    // The finished text once the record's fields have been visited.
    std::string Finish();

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
        bool isList = false;
        std::size_t count = 0;  // members or elements written so far
    };

    // Writes the separator and member name of the next value; returns its path for errors.
    std::string BeginValue(std::string_view name);
    void AppendString(const std::string& path, std::string_view text);
    [[noreturn]] void Unsupported(std::string_view name, std::string_view kind) override;

    std::string out_;
    std::vector<Level> levels_;
    FieldPath path_;
};

}  // namespace engine::json_detail
