/*
 * Builds each path from the full path on top of the stack: below "items[2]", Child("name") gives
 * "items[2].name", while at the root it gives plain "name".
 */
#include "engine/json/field_path.h"

#include <fmt/format.h>

namespace engine::json_detail {

const std::string& FieldPath::current() const {
    static const std::string root;
    return segments_.empty() ? root : segments_.back();
}

std::string FieldPath::Child(std::string_view name) const {
    const std::string& base = current();
    return base.empty() ? std::string(name) : fmt::format("{}.{}", base, name);
}

std::string FieldPath::Element(std::size_t index) const {
    return fmt::format("{}[{}]", current(), index);
}

}  // namespace engine::json_detail
