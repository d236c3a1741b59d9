#pragma once
// The engine log: info, warning and error lines to stderr and to the trace as `log` events.

#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Lines below this level are not printed to stderr (they still reach the trace).
    static void SetConsoleLevel(LogLevel level);
};

const char* ToString(LogLevel level);

}  // namespace engine
