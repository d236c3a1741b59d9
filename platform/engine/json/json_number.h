#pragma once
// Numbers in JSON text, the same on every device: a point as decimal separator, no group
// separators, whatever the user's locale.

#include <string>

namespace engine::json_detail {

// The shortest digits that read back as the same value; a whole number keeps a ".0"
// (1.0f -> "1.0", 0.1f -> "0.1", 1e20f -> "1e+20"). The value must be finite.
void AppendFloat(std::string& out, float value);
void AppendDouble(std::string& out, double value);

}  // namespace engine::json_detail
