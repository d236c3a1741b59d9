/*
 * Puts the field's path into the exception message and also keeps it separately for callers; an
 * empty path drops the field part.
 */
#include "engine/json/json_error.h"

#include <fmt/format.h>

namespace engine {
namespace {

std::string Describe(const std::string& field, const std::string& problem) {
    if (field.empty()) {
        return "JSON record: " + problem;
    }
    return fmt::format("JSON record, field '{}': {}", field, problem);
}

}  // namespace

JsonError::JsonError(std::string field, const std::string& problem)
    : Exception(Describe(field, problem)), field_(std::move(field)) {}

}  // namespace engine
