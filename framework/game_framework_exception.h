#pragma once
// The framework's own error, built from a message or a message and the error that caused it.

#include <exception>
#include <stdexcept>
#include <string>

namespace GameFramework {

class GameFrameworkException : public std::runtime_error {
  public:
    GameFrameworkException()
        : std::runtime_error("Exception of type 'GameFrameworkException' was thrown.") {}
    explicit GameFrameworkException(const std::string& message) : std::runtime_error(message) {}
    GameFrameworkException(const std::string& message, std::exception_ptr innerException)
        : std::runtime_error(message), innerException_(std::move(innerException)) {}

    // The error that caused this one, if any.
    const std::exception_ptr& innerException() const { return innerException_; }

  private:
    std::exception_ptr innerException_;
};

}  // namespace GameFramework
