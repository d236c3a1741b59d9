#pragma once
// Converts objects to and from JSON through a pluggable converter. Without one, every call raises
// "JSON helper is invalid."; a converter's own errors come back wrapped in GameFrameworkException.

#include "framework/game_framework_exception.h"

#include <any>
#include <memory>
#include <string>
#include <typeinfo>

namespace GameFramework {

class JsonFacade {
  public:
    class IJsonHelper {
      public:
        virtual ~IJsonHelper() = default;
        virtual std::string ToJson(const std::any& obj) = 0;
        // The typed form ToObject<T> arrives here with T's type, and must return a T.
        virtual std::any ToObject(const std::type_info& objectType, const std::string& json) = 0;
    };

    // Installs a converter; nullptr uninstalls it.
    static void SetJsonHelper(std::shared_ptr<IJsonHelper> converter);

    static std::string ToJson(const std::any& obj);
    template <class T>
    static T ToObject(const std::string& json) {
        std::any result = ToObject(&typeid(T), json);
        try {
            return std::any_cast<T>(std::move(result));
        } catch (const std::bad_any_cast&) {
            Rewrap(std::current_exception(), "Can not convert to object with exception '{0}'.");
        }
    }
    // `objectType` null raises "Object type is invalid." (after the converter check).
    static std::any ToObject(const std::type_info* objectType, const std::string& json);

  private:
    [[noreturn]] static void Rewrap(std::exception_ptr error, const char* format);
};

}  // namespace GameFramework
