#include "framework/text_format.h"

namespace GameFramework {
namespace {

std::shared_ptr<FrameworkUtility::TextFormat::ITextFormatter>& Formatter() {
    static std::shared_ptr<FrameworkUtility::TextFormat::ITextFormatter> formatter;
    return formatter;
}

[[noreturn]] void Malformed() {
    throw FormatException("Input string was not in a correct format.");
}

}  // namespace

void FrameworkUtility::TextFormat::SetTextFormatter(std::shared_ptr<ITextFormatter> formatter) {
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
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            Malformed();
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // {index[,alignment]}
        ++i;
        std::size_t index = 0;
        bool digits = false;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<std::size_t>(format[i] - '0');
            digits = true;
            ++i;
            if (index > 1'000'000)
                Malformed();
        }
        if (!digits)
            Malformed();
        long alignment = 0;
        if (i < format.size() && format[i] == ',') {
            ++i;
            bool negative = i < format.size() && format[i] == '-';
            if (negative)
                ++i;
            bool alignDigits = false;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
                alignment = alignment * 10 + (format[i] - '0');
                alignDigits = true;
                ++i;
                if (alignment > 1'000'000)
                    Malformed();
            }
            if (!alignDigits)
                Malformed();
            if (negative)
                alignment = -alignment;
        }
        if (i >= format.size() || format[i] != '}')
            Malformed();
        ++i;
        if (index >= args.size()) {
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size "
                "of the argument list.");
        }
        const std::string& text = args[index].text;
        auto width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        std::size_t pad = width > text.size() ? width - text.size() : 0;
        if (alignment > 0)
            out.append(pad, ' ');
        out += text;
        if (alignment < 0)
            out.append(pad, ' ');
    }
    return out;
}

}  // namespace GameFramework
