#pragma once
// Text formatting with numbered placeholders: "{0}" is the first argument, "{1,5}" the second
// right-aligned in 5 characters ("{1,-5}" left-aligned), "{{" and "}}" are literal braces. A
// formatter can be installed to take over; without one the composite rules above apply.

#include "framework/game_framework_exception.h"

#include <fmt/format.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace GameFramework {

// One argument, already turned into text (numbers as the platform writes them, booleans as
// "True"/"False", a null argument as empty text, an exception as its message).
struct FormatArg {
    std::string text;

    FormatArg(std::nullptr_t) {}                               // NOLINT
    FormatArg(const char* s) : text(s != nullptr ? s : "") {}  // NOLINT
    FormatArg(std::string s) : text(std::move(s)) {}           // NOLINT
    FormatArg(std::string_view s) : text(s) {}                 // NOLINT
    FormatArg(bool b) : text(b ? "True" : "False") {}          // NOLINT
    FormatArg(const std::exception& e) : text(e.what()) {}     // NOLINT
    template <class T,
              class = std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>>
    FormatArg(T v) : text(fmt::format("{}", v)) {}  // NOLINT
};

class FrameworkUtility {
  public:
    class TextFormat {
      public:
        // The pluggable formatter: one operation per argument count (1 to 16), given here as one
        // call with the arguments as a list whose size is that count.
        class ITextFormatter {
          public:
            virtual ~ITextFormatter() = default;
            virtual std::string Format(std::string_view format,
                                       std::span<const FormatArg> args) = 0;
        };

        // Installs a formatter; nullptr uninstalls it.
        static void SetTextFormatter(std::shared_ptr<ITextFormatter> formatter);

        // 1 to 16 arguments. A null format raises "Format is invalid."; a placeholder beyond the
        // arguments or a malformed one raises FormatException.
        template <class... Args>
        static std::string Format(const char* format, Args&&... args) {
            static_assert(sizeof...(Args) >= 1 && sizeof...(Args) <= 16,
                          "Format takes 1 to 16 arguments");
            if (format == nullptr) {
                throw GameFrameworkException("Format is invalid.");
            }
            const FormatArg list[] = {FormatArg(std::forward<Args>(args))...};
            return FormatList(format, list);
        }
        template <class... Args>
        static std::string Format(const std::string& format, Args&&... args) {
            return Format(format.c_str(), std::forward<Args>(args)...);
        }

      private:
        static std::string FormatList(std::string_view format, std::span<const FormatArg> args);
    };
};

// Composite formatting on its own, as used when no formatter is installed.
std::string CompositeFormat(std::string_view format, std::span<const FormatArg> args);

// A malformed format or a placeholder without an argument.
class FormatException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace GameFramework
