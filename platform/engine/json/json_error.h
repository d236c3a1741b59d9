#pragma once

#include "engine/core/exceptions.h"

#include <string>

namespace engine {

// JSON text that does not fit the record it is read into, or a record value that has no JSON
// form. `field` is the path of the field concerned ("value[2].key"), empty for the whole text.
class JsonError : public Exception {
  public:
    JsonError(std::string field, const std::string& problem);
    const std::string& field() const { return field_; }

  private:
    std::string field_;
};

}  // namespace engine
