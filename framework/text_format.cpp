/*
 * Builds text from a format with numbered placeholders such as "{0}" or "{1,-8}". FormatList hands
 * the work to an installed formatter, or to CompositeFormat when there is none. CompositeFormat
 * makes one pass over the format, and ReadPlaceholder and ReadNumber advance its index past what
 * they consume. Bad input raises FormatException, so no partial text is returned.
 */
#include "framework/text_format.h"

namespace GameFramework {
namespace {

// The holder is made on first use and returned by reference, so SetTextFormatter can replace its
// content; it starts out null.
std::shared_ptr<FrameworkUtility::TextFormat::ITextFormatter>& Formatter() {
    static std::shared_ptr<FrameworkUtility::TextFormat::ITextFormatter> formatter;
    return formatter;
}

[[noreturn]] void Malformed() {
    throw FormatException("Input string was not in a correct format.");
}

// The decimal number at `i`, at least one digit and at most a million; `i` moves past it.
std::size_t ReadNumber(std::string_view format, std::size_t& i) {
    std::size_t number = 0;
    bool digits = false;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        number = number * 10 + static_cast<std::size_t>(format[i] - '0');
        digits = true;
        ++i;
        // Checking after every digit keeps the arithmetic from overflowing: the value never
        // exceeds 10,000,009 before it is rejected.
        if (number > 1'000'000) {
            Malformed();
        }
    }
    if (!digits) {
        Malformed();
    }
    return number;
}

// "{index[,alignment]}": a positive alignment pads on the left, a negative one on the right.
struct Placeholder {
    std::size_t index = 0;
    long alignment = 0;
};

// The placeholder whose text starts at `i`, just after its '{'; `i` moves past its '}'.
Placeholder ReadPlaceholder(std::string_view format, std::size_t& i) {
    Placeholder placeholder;
    placeholder.index = ReadNumber(format, i);
    // "{0,-6}" gives index 0 and alignment -6. Blanks are not skipped, so "{0, 6}" is malformed.
    if (i < format.size() && format[i] == ',') {
        ++i;
        bool negative = i < format.size() && format[i] == '-';
        if (negative) {
            ++i;
        }
        auto width = static_cast<long>(ReadNumber(format, i));
        placeholder.alignment = negative ? -width : width;
    }
    if (i >= format.size() || format[i] != '}') {
        Malformed();
    }
    ++i;
    return placeholder;
}

void AppendAligned(std::string& out, const std::string& text, long alignment) {
    auto width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    // The comparison prevents unsigned wrap-around and leaves longer text uncut: "ab" at width 5
    // gets 3 spaces, at width 1 none. Width counts bytes.
    std::size_t pad = width > text.size() ? width - text.size() : 0;
    if (alignment > 0) {
        out.append(pad, ' ');
    }
    out += text;
    if (alignment < 0) {
        out.append(pad, ' ');
    }
}

}  // namespace

void FrameworkUtility::TextFormat::SetTextFormatter(std::shared_ptr<ITextFormatter> formatter) {
    // Passing null brings back the built-in CompositeFormat.
    Formatter() = std::move(formatter);
}

std::string FrameworkUtility::TextFormat::FormatList(std::string_view format,
                                                     std::span<const FormatArg> args) {
    if (const auto& formatter = Formatter()) {
        return formatter->Format(format, args);
    }
    return CompositeFormat(format, args);
}

std::string CompositeFormat(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if (c == '}') {
            // ReadPlaceholder consumes its own closing brace, so a '}' seen here is literal text
            // and must be doubled.
            if (!doubled) {
                Malformed();
            }
            out.push_back('}');
            i += 2;
        } else if (c != '{') {
            out.push_back(c);
            // Doubled braces are tested before placeholders: with the argument 7, "{{0}}" gives
            // "{0}" and "{{{0}}}" gives "{7}".
            ++i;
        } else if (doubled) {
            out.push_back('{');
            i += 2;
        } else {
            ++i;
            Placeholder placeholder = ReadPlaceholder(format, i);
            // With one argument "{1}" raises, whereas arguments that no placeholder uses are
            // ignored.
            if (placeholder.index >= args.size()) {
                throw FormatException(
                    "Index (zero based) must be greater than or equal to zero and less than the "
                    "size of the argument list.");
            }
            AppendAligned(out, args[placeholder.index].text, placeholder.alignment);
        }
    }
    return out;
}

}  // namespace GameFramework
