#pragma once
// Where a JSON visitor stands inside a record, for error messages: "items[2].name".

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json_detail {

class FieldPath {
  public:
    // The path of the field `name` (or of element `index` when inside a list) below the current
    // position.
    std::string Child(std::string_view name) const;
    std::string Element(std::size_t index) const;

    void Push(std::string segment) { segments_.push_back(std::move(segment)); }
    void Pop() { segments_.pop_back(); }
    const std::string& current() const;

  private:
    std::vector<std::string> segments_;  // each the full path of one level
};

}  // namespace engine::json_detail
