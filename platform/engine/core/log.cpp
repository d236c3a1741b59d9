/*
 * Sends messages to the trace and, if their level reaches one process-wide threshold, to stderr
 * too.
 */
#include "engine/core/log.h"

#include "engine/core/trace.h"

#include <fmt/format.h>

#include <cstdio>

namespace engine {
namespace {
LogLevel g_consoleLevel = LogLevel::Info;
}

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value that is not an enumerator, such as one made by a cast.
    return "info";
}

void Log::Write(LogLevel level, std::string_view message) {
    // Levels compare in declaration order: with the threshold at Warning, Info is skipped here and
    // Error is printed.
    if (level >= g_consoleLevel) {
        fmt::print(stderr, "[{}] {}\n", ToString(level), message);
    }
    Trace::Emit("log", {{"level", ToString(level)}, {"message", message}});
}

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}
void Log::SetConsoleLevel(LogLevel level) {
    g_consoleLevel = level;
}

}  // namespace engine
