/*
 * Turns visited fields into nested JSON with a stack of open containers, whose bottom entry is the
 * result object. Values go into the innermost container. Opening a list or record pushes an empty
 * container, and closing it moves the finished one into its parent. Nested content therefore
 * reaches the result only after its end call, so begin and end calls must pair up.
 */
#include "engine/assets/json_field_writer.h"

#include "engine/core/exceptions.h"

namespace engine {

JsonFieldWriter::JsonFieldWriter(PathOf pathOf) : pathOf_(std::move(pathOf)) {
    stack_.emplace_back(nlohmann::json::object());
}

// In a list the name is ignored and visit order becomes element order. In an object, a name put
// twice keeps the later value.
void JsonFieldWriter::Put(std::string_view name, nlohmann::json value) {
    nlohmann::json& top = stack_.back();
    if (top.is_array()) {
        top.push_back(std::move(value));
    } else {
        top[std::string(name)] = std::move(value);
    }
}

void JsonFieldWriter::VisitValue(std::string_view name, Vec2& value) {
    Put(name, nlohmann::json::array({value.x, value.y}));
}

void JsonFieldWriter::VisitValue(std::string_view name, Vec3& value) {
    Put(name, nlohmann::json::array({value.x, value.y, value.z}));
}

void JsonFieldWriter::VisitValue(std::string_view name, Color& value) {
    Put(name, nlohmann::json::array({value.r, value.g, value.b, value.a}));
}

void JsonFieldWriter::VisitEnum(std::string_view name, std::int32_t& value,
                                const std::vector<std::string_view>& names) {
    // With the names {"Off", "On"}, 1 is written as "On" and 2 throws. An enum without names
    // writes its plain number, negative ones included.
    if (value >= 0 && static_cast<std::size_t>(value) < names.size()) {
        Put(name, std::string(names[static_cast<std::size_t>(value)]));
    } else if (names.empty()) {
        Put(name, value);
    } else {
        throw ArgumentOutOfRangeException(std::string(name), std::to_string(value),
                                          "The enum value has no name to write.");
    }
}

void JsonFieldWriter::VisitRef(std::string_view name, ObjectId& id, const RefTarget&) {
    std::string path;
    // An id that no longer finds an object is written as null, like an empty reference. A live
    // object without a path throws, which is the case for every live object when no pathOf_ was
    // given.
    if (id.IsNone() || Object::Find(id) == nullptr) {
        Put(name, nullptr);
    } else if (pathOf_ && pathOf_(id, path)) {
        Put(name, nlohmann::json{{"ref", path}});
    } else {
        throw InvalidOperationException("The field '" + std::string(name) +
                                        "' refers to an object outside what is being written.");
    }
}

void JsonFieldWriter::VisitAsset(std::string_view name, std::shared_ptr<Asset>& asset,
                                 const std::type_info&) {
    if (!asset) {
        Put(name, nullptr);
    } else if (asset->assetPath().empty()) {
        throw InvalidOperationException("The field '" + std::string(name) +
                                        "' holds an asset made in code, which has no asset path.");
    } else {
        Put(name, nlohmann::json{{"asset", asset->assetPath()}});
    }
}

std::size_t JsonFieldWriter::BeginList(std::string_view name, std::size_t currentSize) {
    names_.emplace_back(name);
    stack_.emplace_back(nlohmann::json::array());
    return currentSize;
}

void JsonFieldWriter::EndList() {
    // The container has to leave the stack before Put, which writes into stack_.back(). Its name
    // is popped last because Put still reads it.
    nlohmann::json done = std::move(stack_.back());
    stack_.pop_back();
    Put(names_.back(), std::move(done));
    names_.pop_back();
}

void JsonFieldWriter::BeginRecord(std::string_view name) {
    names_.emplace_back(name);
    stack_.emplace_back(nlohmann::json::object());
}

void JsonFieldWriter::EndRecord() {
    EndList();
}

}  // namespace engine
