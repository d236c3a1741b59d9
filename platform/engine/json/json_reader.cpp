/*
 * Parses the text into a document once, then hands out its values as a record's fields are
 * visited. A stack of levels marks the object or array being read, and Take fetches the next value
 * from the top one, by name in an object and by position in an array. BeginList and BeginRecord
 * push a level together with its path, and the matching End call pops both, so the calls must nest
 * properly. The levels point into document_, which therefore has to stay unchanged after parsing.
 */
#include "engine/json/json_reader.h"

#include "engine/json/json_error.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace engine::json_detail {
namespace {

std::string Describe(const nlohmann::json& node) {
    switch (node.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::object:
            return "an object";
        // Leaves the numeric kinds, whose value is worth showing in the message.
        default:
            return "the number " + node.dump();
    }
}

[[noreturn]] void WrongType(const std::string& path, const char* expected,
                            const nlohmann::json& found) {
    throw JsonError(path, fmt::format("expected {}, found {}", expected, Describe(found)));
}

// Doubles at or above this magnitude do not round to a finite float.
constexpr double kFloatOverflow = 0x1.ffffffp+127;

}  // namespace

JsonReader::JsonReader(std::string_view text) {
    try {
        document_ = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw JsonError("", fmt::format("not valid JSON (at byte {})", error.byte));
    } catch (const nlohmann::json::out_of_range&) {
        // Raised for a number such as 1e400, which is valid JSON but too large to store.
        throw JsonError("", "a number in the text is out of range for a double");
    }
    if (!document_.is_object()) {
        WrongType("", "an object", document_);
    }
    // The root level has no entry in path_, so the paths of its fields start with the bare name.
    levels_.push_back({&document_});
}

// In an array the name is ignored and the level's counter moves on by one, so a caller may take no
// more elements than BeginList returned. A member that is present but null is returned as found,
// and the type check of the caller then rejects it.
JsonReader::Value JsonReader::Take(std::string_view name) {
    Level& level = levels_.back();
    if (level.node->is_array()) {
        const std::size_t index = level.next++;
        return {(*level.node)[index], path_.Element(index)};
    }
    std::string path = path_.Child(name);
    const auto found = level.node->find(name);
    if (found == level.node->end()) {
        throw JsonError(path, "missing member");
    }
    return {*found, std::move(path)};
}

// Accepts integers as well as fractions, so 3 is a valid value for a float field.
JsonReader::Value JsonReader::TakeNumber(std::string_view name, const char* expected) {
    Value value = Take(name);
    if (!value.node.is_number()) {
        WrongType(value.path, expected, value.node);
    }
    return value;
}

template <class Int>
Int JsonReader::TakeInteger(std::string_view name, const char* expected) {
    const Value value = Take(name);
    // The parser stores non-negative integers as unsigned and negative ones as signed. The
    // unsigned test comes first because is_number_integer is true for both. For a 32-bit field,
    // 3000000000 exceeds 2147483647 and falls through to the range error, while 1.0 is stored as a
    // float and reported as the wrong type.
    if (value.node.is_number_unsigned()) {
        const auto number = value.node.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
            return static_cast<Int>(number);
        }
    } else if (value.node.is_number_integer()) {
        const auto number = value.node.get<std::int64_t>();
        if (number >= std::numeric_limits<Int>::min() &&
            number <= std::numeric_limits<Int>::max()) {
            return static_cast<Int>(number);
        }
    } else {
        WrongType(value.path, expected, value.node);
    }
    throw JsonError(value.path,
                    fmt::format("{} is out of range for {}", value.node.dump(), expected));
}

void JsonReader::Unsupported(std::string_view name, std::string_view kind) {
    throw JsonError(path_.Child(name),
                    fmt::format("{} fields have no plain-record JSON form", kind));
}

void JsonReader::Visit(std::string_view name, bool& value) {
    const Value found = Take(name);
    if (!found.node.is_boolean()) {
        WrongType(found.path, "a boolean", found.node);
    }
    value = found.node.get<bool>();
}

void JsonReader::Visit(std::string_view name, std::int32_t& value) {
    value = TakeInteger<std::int32_t>(name, "a 32-bit integer");
}

void JsonReader::Visit(std::string_view name, std::int64_t& value) {
    value = TakeInteger<std::int64_t>(name, "a 64-bit integer");
}

void JsonReader::Visit(std::string_view name, float& value) {
    const Value found = TakeNumber(name, "a number");
    const double number = found.node.get<double>();
    // The limit lies halfway between the largest float and 2^128, and a tie there rounds to
    // infinity, hence >= and not >. So 3.4e38 passes and 1e39 is refused.
    if (std::fabs(number) >= kFloatOverflow) {
        throw JsonError(found.path,
                        fmt::format("{} is out of range for a float", found.node.dump()));
    }
    value = static_cast<float>(number);
}

void JsonReader::Visit(std::string_view name, double& value) {
    // The parser has already refused numbers beyond the range of a double.
    value = TakeNumber(name, "a number").node.get<double>();
}

void JsonReader::Visit(std::string_view name, std::string& value) {
    const Value found = Take(name);
    if (!found.node.is_string()) {
        WrongType(found.path, "a string", found.node);
    }
    value = found.node.get<std::string>();
}

// The current size of the caller's list is not needed; the returned count tells it how many
// elements to visit, 0 for an empty array.
std::size_t JsonReader::BeginList(std::string_view name, std::size_t) {
    const Value found = Take(name);
    if (!found.node.is_array()) {
        WrongType(found.path, "an array", found.node);
    }
    path_.Push(found.path);
    // `found` ends with this call, but its node refers into document_, so the stored pointer stays
    // valid.
    levels_.push_back({&found.node});
    return found.node.size();
}

void JsonReader::EndList() {
    levels_.pop_back();
    path_.Pop();
}

// Also serves records inside a list, where Take picks the next element and the pushed path is of
// the form "items[2]".
void JsonReader::BeginRecord(std::string_view name) {
    const Value found = Take(name);
    if (!found.node.is_object()) {
        WrongType(found.path, "an object", found.node);
    }
    path_.Push(found.path);
    levels_.push_back({&found.node});
}

// Returning to the outer level keeps its element counter, so a list of records carries on with the
// next one.
void JsonReader::EndRecord() {
    levels_.pop_back();
    path_.Pop();
}

}  // namespace engine::json_detail
