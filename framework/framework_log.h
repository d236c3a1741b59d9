#pragma once
// The framework's log entry point: five levels over a pluggable writer. The default writer sends
// everything to the engine log (Debug in grey); Fatal raises GameFrameworkException instead.

#include "framework/text_format.h"

#include <memory>
#include <string>

namespace GameFramework {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Fatal = 4 };

class FrameworkLog {
  public:
    class ILogHelper {
      public:
        virtual ~ILogHelper() = default;
        virtual void Log(LogLevel level, const std::string& message) = 0;
    };

    // Installs a writer; nullptr switches logging off.
    static void SetLogHelper(std::shared_ptr<ILogHelper> writer);

    static void Debug(const FormatArg& message) { Write(LogLevel::Debug, message); }
    static void Info(const FormatArg& message) { Write(LogLevel::Info, message); }
    static void Warning(const FormatArg& message) { Write(LogLevel::Warning, message); }
    static void Error(const FormatArg& message) { Write(LogLevel::Error, message); }
    static void Fatal(const FormatArg& message) { Write(LogLevel::Fatal, message); }

  private:
    static void Write(LogLevel level, const FormatArg& message);
};

class DebugLogHelper : public FrameworkLog::ILogHelper {
  public:
    void Log(LogLevel level, const std::string& message) override;
};

}  // namespace GameFramework
