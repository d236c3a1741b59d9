/*
 * Formats floats and doubles through one template, so both follow the same rules.
 */
#include "engine/json/json_number.h"

#include <array>
#include <charconv>
#include <string_view>

namespace engine::json_detail {
namespace {

// std::to_chars ignores the locale and gives the shortest round-trip form.
template <class T>
void AppendShortest(std::string& out, T value) {
    // The shortest form of a double needs at most 24 characters, so to_chars cannot run out of
    // room.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(result.ptr - buffer.data()));
    out.append(text);
    // "1e+20" already reads as a floating-point number and stays as it is, while "1" becomes
    // "1.0".
    if (text.find_first_of(".e") == std::string_view::npos) {
        out.append(".0");
    }
}

}  // namespace

void AppendFloat(std::string& out, float value) {
    AppendShortest(out, value);
}
void AppendDouble(std::string& out, double value) {
    AppendShortest(out, value);
}

}  // namespace engine::json_detail
