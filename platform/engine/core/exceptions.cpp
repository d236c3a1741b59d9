/*
 * Formats an out-of-range error's text and stores the parameter name and value it reports.
 */
#include "engine/core/exceptions.h"

#include <fmt/format.h>

namespace engine {

// The base is built before the members, so the message reads both strings before they are moved
// from.
ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string paramName,
                                                         std::string actualValue,
                                                         std::string_view message)
    : Exception(fmt::format("{} (Parameter '{}')\nActual value was {}.", message, paramName,
                            actualValue)),
      paramName_(std::move(paramName)),
      actualValue_(std::move(actualValue)) {}

}  // namespace engine
