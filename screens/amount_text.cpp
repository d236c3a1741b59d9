/*
 * Inserts commas into a decimal number, keeping any minus sign in front.
 */
#include "screens/amount_text.h"

#include <cstddef>

namespace MyGame {

std::string AmountText(std::int64_t value) {
    const std::string digits = std::to_string(value);
    const std::size_t sign = value < 0 ? 1 : 0;
    std::string out = digits.substr(0, sign);
    for (std::size_t i = sign; i < digits.size(); ++i) {
        // With -123456 the comma falls where three digits remain; i > sign prevents "-,123,456".
        if (i > sign && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

}  // namespace MyGame
