/*
 * Builds one record's JSON text in `out_`, with the outer braces coming from the constructor and
 * Finish. A value goes through BeginValue first, which writes what must precede it, and then
 * appends its own text. BeginList and BeginRecord push a level and a path step that the matching
 * End call pops, so calls must nest. A JsonError leaves the text cut off midway.
 */
#include "engine/json/json_writer.h"

#include "engine/json/json_error.h"
#include "engine/json/json_number.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace engine::json_detail {
namespace {

template <class Int>
void AppendInteger(std::string& out, Int value) {
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

}  // namespace

JsonWriter::JsonWriter() {
    out_.push_back('{');
    // The root level has no matching path step, which is why Finish pops neither.
    levels_.push_back({});
}

std::string JsonWriter::Finish() {
    out_.push_back('}');
    // Moves the text out, so call this once, after the last field.
    return std::move(out_);
}

std::string JsonWriter::BeginValue(std::string_view name) {
    Level& level = levels_.back();
    if (level.count > 0) {
        out_.push_back(',');
    }
    // Takes the old count as the index: the first element gets 0 and needs no comma.
    const std::size_t index = level.count++;
    if (level.isList) {
        return path_.Element(index);
    }
    std::string path = path_.Child(name);
    // Names are escaped and checked like any other text.
    AppendString(path, name);
    out_.push_back(':');
    return path;
}

void JsonWriter::AppendString(const std::string& path, std::string_view text) {
    try {
        // -1 keeps the output on one line, false leaves non-ASCII characters unescaped, and strict
        // makes invalid UTF-8 throw.
        out_.append(
            nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::strict));
    } catch (const nlohmann::json::type_error&) {
        throw JsonError(path, "the text is not valid UTF-8");
    }
}

void JsonWriter::Unsupported(std::string_view name, std::string_view kind) {
    // BeginValue has not run for this field, so the count is still its own index.
    const std::string path =
        levels_.back().isList ? path_.Element(levels_.back().count) : path_.Child(name);
    throw JsonError(path, fmt::format("{} fields have no plain-record JSON form", kind));
}

void JsonWriter::Visit(std::string_view name, bool& value) {
    BeginValue(name);
    out_.append(value ? "true" : "false");
}

void JsonWriter::Visit(std::string_view name, std::int32_t& value) {
    BeginValue(name);
    AppendInteger(out_, value);
}

void JsonWriter::Visit(std::string_view name, std::int64_t& value) {
    BeginValue(name);
    AppendInteger(out_, value);
}

void JsonWriter::Visit(std::string_view name, float& value) {
    const std::string path = BeginValue(name);
    if (!std::isfinite(value)) {
        throw JsonError(path, fmt::format("{} has no JSON form", value));
    }
    AppendFloat(out_, value);
}

void JsonWriter::Visit(std::string_view name, double& value) {
    const std::string path = BeginValue(name);
    if (!std::isfinite(value)) {
        throw JsonError(path, fmt::format("{} has no JSON form", value));
    }
    AppendDouble(out_, value);
}

void JsonWriter::Visit(std::string_view name, std::string& value) {
    AppendString(BeginValue(name), value);
}

std::size_t JsonWriter::BeginList(std::string_view name, std::size_t currentSize) {
    // The separator and name belong to the enclosing level, so BeginValue must run before the new
    // level is pushed.
    path_.Push(BeginValue(name));
    out_.push_back('[');
    levels_.push_back({true, 0});
    return currentSize;
}

void JsonWriter::EndList() {
    out_.push_back(']');
    levels_.pop_back();
    path_.Pop();
}

void JsonWriter::BeginRecord(std::string_view name) {
    path_.Push(BeginValue(name));
    out_.push_back('{');
    levels_.push_back({false, 0});
}

void JsonWriter::EndRecord() {
    out_.push_back('}');
    levels_.pop_back();
    path_.Pop();
}

}  // namespace engine::json_detail
