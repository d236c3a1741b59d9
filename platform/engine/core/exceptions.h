#pragma once
// Typed engine errors. Programming errors are raised as these; content and outside-data errors are
// logged and fall back instead (see log.h).

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class Exception : public std::runtime_error {
  public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// An argument outside its allowed range. Names the parameter and carries the offending value.
class ArgumentOutOfRangeException : public Exception {
  public:
    ArgumentOutOfRangeException(std::string paramName, std::string actualValue,
                                std::string_view message =
                                    "Specified argument was out of the range "
                                    "of valid values.");
    const std::string& paramName() const { return paramName_; }
    const std::string& actualValue() const { return actualValue_; }

  private:
    std::string paramName_;
    std::string actualValue_;
};

class ArgumentException : public Exception {
  public:
    using Exception::Exception;
};

// A key looked up in a collection that does not hold it.
class KeyNotFoundException : public Exception {
  public:
    using Exception::Exception;
};

// A key added to a collection that already holds it.
class DuplicateKeyException : public ArgumentException {
  public:
    using ArgumentException::ArgumentException;
};

// A handle or pointer used after its object is gone, or that never pointed anywhere.
class NullReferenceException : public Exception {
  public:
    using Exception::Exception;
};

class NotSupportedException : public Exception {
  public:
    using Exception::Exception;
};

// A call made at a moment the engine does not allow it (the message names the right call).
class InvalidOperationException : public Exception {
  public:
    using Exception::Exception;
};

// An object found under a name is not of the class asked for.
class InvalidCastException : public Exception {
  public:
    using Exception::Exception;
};

}  // namespace engine
