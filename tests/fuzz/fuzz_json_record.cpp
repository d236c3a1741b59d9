// Fuzzes the JSON record reader with a record of every field kind: any text gives a record or a
// JsonError, and a record read writes back to text that reads as the same record.
#include "engine/json/json_record.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using engine::Field;
using engine::FieldVisitor;

struct Inner {
    std::string name;
    std::int32_t count = 0;
    void VisitFields(FieldVisitor& v) {
        Field(v, "name", name);
        Field(v, "count", count);
    }
};

struct Record {
    bool flag = false;
    std::int32_t small = 0;
    std::int64_t big = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string text;
    Inner inner;
    std::vector<Inner> rows;
    std::vector<std::int64_t> numbers;
    void VisitFields(FieldVisitor& v) {
        Field(v, "flag", flag);
        Field(v, "small", small);
        Field(v, "big", big);
        Field(v, "ratio", ratio);
        Field(v, "precise", precise);
        Field(v, "text", text);
        Field(v, "inner", inner);
        Field(v, "rows", rows);
        Field(v, "numbers", numbers);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Record record;
    try {
        record = engine::FromJson<Record>(text);
    } catch (const engine::JsonError&) {
        return 0;
    }
    std::string written = engine::ToJson(record);
    if (engine::ToJson(engine::FromJson<Record>(written)) != written) {
        std::abort();  // a record read must write back to text that reads the same
    }
    return 0;
}
