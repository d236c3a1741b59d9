/*
 * Passes each message to the one installed writer, which starts out as DebugLogHelper. What a
 * level does is up to that writer.
 */
#include "framework/framework_log.h"

#include "engine/core/log.h"

namespace GameFramework {
namespace {
// Created at first use, so logging works without any setup call.
std::shared_ptr<FrameworkLog::ILogHelper>& Writer() {
    static std::shared_ptr<FrameworkLog::ILogHelper> writer = std::make_shared<DebugLogHelper>();
    return writer;
}
}  // namespace

void FrameworkLog::SetLogHelper(std::shared_ptr<ILogHelper> writer) {
    Writer() = std::move(writer);
}

void FrameworkLog::Write(LogLevel level, const FormatArg& message) {
    // With no writer, a Fatal message is dropped as well and nothing is thrown.
    if (const auto& writer = Writer()) {
        writer->Log(level, message.text);
    }
}

void DebugLogHelper::Log(LogLevel level, const std::string& message) {
    switch (level) {
        case LogLevel::Debug:
            engine::Log::Info(
                FrameworkUtility::TextFormat::Format("<color=#888888>{0}</color>", message));
            return;
        case LogLevel::Info:
            engine::Log::Info(message);
            return;
        case LogLevel::Warning:
            engine::Log::Warning(message);
            return;
        case LogLevel::Error:
            engine::Log::Error(message);
            return;
        case LogLevel::Fatal:
            break;
    }
    // Reached by Fatal, and by a value outside the enumeration. The exception goes through Write
    // to whoever logged the message.
    throw GameFrameworkException(message);
}

}  // namespace GameFramework
