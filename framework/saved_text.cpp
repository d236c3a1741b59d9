/*
 * Converts integers, floats and bools to and from text without consulting the locale, and tests
 * JSON text for a missing member. The number parsers share ParseWhole, which trims blanks, drops
 * one plus sign and then demands that std::from_chars consume everything left. ReadListText relies
 * on IsObjectWithoutMember to tell an empty list from unreadable text.
 */
#include "framework/saved_text.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <system_error>

namespace GameFramework::saved_detail {
namespace {

// Drops one '+' in front of a digit or a point: std::from_chars accepts only a leading '-'.
std::string_view WithoutPlusSign(std::string_view text) {
    // "+5" becomes "5", but "+-5" keeps its plus so that from_chars rejects it; dropping it would
    // let the text pass as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    return text;
}

template <class Number, class... Format>
std::optional<Number> ParseWhole(std::string_view text, Format... format) {
    text = WithoutPlusSign(TrimBlanks(text));
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, format...);
    // "12a" fails because parsing stops before the end; "3000000000" fails as an std::int32_t
    // through the range error, yet parses as an std::int64_t.
    if (error != std::errc{} || stop != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

bool IsObjectWithoutMember(std::string_view text, std::string_view member) {
    const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, invalid JSON yields a discarded value, which is not an object, so
    // broken text returns false here.
    return document.is_object() && !document.contains(member);
}

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

std::string FormatInt(std::int32_t value) {
    return std::to_string(value);
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    return ParseWhole<std::int32_t>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::string FormatFloat(float value) {
    char buffer[32];
    // std::to_chars writes no terminating zero, so the string is cut at result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseWhole<float>(text, std::chars_format::general);
}

std::string FormatBool(bool value) {
    return value ? "True" : "False";
}

bool ParseBool(std::string_view text) {
    text = TrimBlanks(text);
    constexpr std::string_view kTrue = "true";
    // Equal lengths keep kTrue[i] in range in the loop below.
    if (text.size() != kTrue.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char lower =
            (text[i] >= 'A' && text[i] <= 'Z') ? static_cast<char>(text[i] + 32) : text[i];
        if (lower != kTrue[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace GameFramework::saved_detail
