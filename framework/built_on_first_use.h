#pragma once
// A value made at its first use and dropped by Reset, so the next use makes it again: the saved
// holders read the store only when the game first needs them, and tests start afresh. Main
// thread only.

#include <memory>

namespace GameFramework {

template <class T>
class BuiltOnFirstUse {
  public:
    // Default-constructs the value when there is none.
    T& Get() {
        if (!m_Value) {
            m_Value = std::make_unique<T>();
        }
        return *m_Value;
    }
    // Moves `make()` in when there is none.
    template <class Make>
    T& Get(Make make) {
        if (!m_Value) {
            m_Value = std::make_unique<T>(make());
        }
        return *m_Value;
    }
    void Reset() { m_Value.reset(); }

  private:
    std::unique_ptr<T> m_Value;
};

}  // namespace GameFramework
