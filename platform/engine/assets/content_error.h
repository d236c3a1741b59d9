#pragma once
// Errors in content (bundle entries, prefab and scene files, data assets). The message names where
// the problem is, from the file down to the field, so a content author can find it at once:
//   bundle 'ui', entry 'Assets/GameMain/UI/Home.prefab', object 'Home/Line/P0',
//   component 'Marker', field 'target': no object at path 'Line/P9'

#include <stdexcept>
#include <string>

namespace engine {

struct ContentLocation {
    std::string source;     // "bundle 'ui', entry '...'" or "scene file '...'"; empty when unknown
    std::string object;     // path of names from the root, root included ("Home/Line/P0")
    std::string component;  // type name as files spell it
    std::string field;      // "rows[2].price"
};

class ContentError : public std::runtime_error {
  public:
    ContentError(ContentLocation where, std::string problem);

    const ContentLocation& where() const { return where_; }
    const std::string& problem() const { return problem_; }

    // The same error with `source` set when it was not known where it was raised.
    ContentError WithSource(const std::string& source) const;

  private:
    ContentLocation where_;
    std::string problem_;
};

std::string FormatContentError(const ContentLocation& where, const std::string& problem);

}  // namespace engine
