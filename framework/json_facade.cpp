/*
 * Forwards conversions to the installed helper and turns its failures into one exception type.
 * Each call first fetches the helper, then runs it inside a try block whose handler passes the
 * error to Rewrap.
 */
#include "framework/json_facade.h"

#include "framework/text_format.h"

namespace GameFramework {
namespace {
// Starts out empty, so a helper must be installed before the first conversion.
std::shared_ptr<JsonFacade::IJsonHelper>& Helper() {
    static std::shared_ptr<JsonFacade::IJsonHelper> helper;
    return helper;
}

JsonFacade::IJsonHelper& RequireHelper() {
    if (!Helper()) {
        throw GameFrameworkException("JSON helper is invalid.");
    }
    return *Helper();
}
}  // namespace

void JsonFacade::SetJsonHelper(std::shared_ptr<IJsonHelper> converter) {
    Helper() = std::move(converter);
}

// Throws on every path; being [[noreturn]], it lets the callers end in a catch block without a
// return.
void JsonFacade::Rewrap(std::exception_ptr error, const char* format) {
    try {
        // Rethrown so that the handlers below can sort the error by type.
        std::rethrow_exception(error);
    } catch (const GameFrameworkException&) {
        // Must come before the std::exception handler, which would also match this type and wrap
        // it a second time.
        throw;
    } catch (const std::exception& e) {
        throw GameFrameworkException(FrameworkUtility::TextFormat::Format(format, e), error);
    } catch (...) {
        // Something thrown that is not a std::exception has no text to show, but it is still kept
        // as the inner exception.
        throw GameFrameworkException(FrameworkUtility::TextFormat::Format(format, "unknown error"),
                                     error);
    }
}

std::string JsonFacade::ToJson(const std::any& obj) {
    IJsonHelper& helper = RequireHelper();
    try {
        return helper.ToJson(obj);
    } catch (...) {
        Rewrap(std::current_exception(), "Can not convert to JSON with exception '{0}'.");
    }
}

std::any JsonFacade::ToObject(const std::type_info* objectType, const std::string& json) {
    IJsonHelper& helper = RequireHelper();
    if (objectType == nullptr) {
        throw GameFrameworkException("Object type is invalid.");
    }
    try {
        return helper.ToObject(*objectType, json);
    } catch (...) {
        Rewrap(std::current_exception(), "Can not convert to object with exception '{0}'.");
    }
}

}  // namespace GameFramework
