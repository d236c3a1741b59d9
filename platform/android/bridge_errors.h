#pragma once
// Errors of the bridge to the phone's classes. Each names what was asked for, so a typo in a
// class, field or method name reads at once.

#include "engine/core/exceptions.h"

namespace android {

class BridgeError : public engine::Exception {
  public:
    using engine::Exception::Exception;
};

class ClassNotFoundError : public BridgeError {
  public:
    using BridgeError::BridgeError;
};

class NoSuchFieldError : public BridgeError {
  public:
    using BridgeError::BridgeError;
};

// Also raised when the method exists but not with the argument types given.
class NoSuchMethodError : public BridgeError {
  public:
    using BridgeError::BridgeError;
};

// A result or field read as another type than it holds.
class ClassCastError : public BridgeError {
  public:
    using BridgeError::BridgeError;
};

// A call on a null object.
class NullObjectError : public BridgeError {
  public:
    using BridgeError::BridgeError;
};

// Arguments of the right types but outside what the method accepts.
class IllegalArgumentError : public BridgeError {
  public:
    using BridgeError::BridgeError;
};

}  // namespace android
