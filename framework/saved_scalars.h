#pragma once
// The persisted scalars: an integer, a bool (stored as the integer 1 or 0), a text and a float.
// Each loads once in its constructor; a key that holds nothing leaves the default. SetValue
// writes through at once with auto-save, unless the new value counts as no change, in which case
// nothing at all happens (nothing is marked, nothing is written).

#include "framework/saved_value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace GameFramework {

class SavedInt final : public SavedValue {
  public:
    // An empty key skips loading; writes still go under it.
    SavedInt(std::string key, std::int32_t defaultValue, bool autoSave);

    std::int32_t Value() const { return m_Value; }
    void SetValue(std::int32_t value);

  protected:
    void Load() override;
    void Save() override;

  private:
    const std::string m_Key;
    std::int32_t m_Value;
};

class SavedBool final : public SavedValue {
  public:
    // An empty key skips loading; writes still go under it.
    SavedBool(std::string key, bool defaultValue, bool autoSave);

    bool Value() const { return m_Value; }
    void SetValue(bool value);

  protected:
    void Load() override;
    void Save() override;

  private:
    const std::string m_Key;
    bool m_Value;
};

// A text that may be absent (std::nullopt). Absent and the empty text are different values, but
// the store has no absent text: an absent value is written as the empty text, so the next run
// reads it back as "". A stored entry of another type also reads as "".
class SavedString final : public SavedValue {
  public:
    // An empty key skips loading; writes still go under it.
    SavedString(std::string key, std::optional<std::string> defaultValue, bool autoSave);

    const std::optional<std::string>& Value() const { return m_Value; }
    // No change when both are absent or both hold the same bytes.
    void SetValue(std::optional<std::string> value);

  protected:
    void Load() override;
    void Save() override;

  private:
    const std::string m_Key;
    std::optional<std::string> m_Value;
};

class SavedFloat final : public SavedValue {
  public:
    // Differences up to this much are dropped, not accumulated.
    static constexpr float kChangeTolerance = 0.0001f;

    // An empty key still loads (reading the default), but then nothing is ever written.
    SavedFloat(std::string key, float defaultValue, bool autoSave);

    float Value() const { return m_Value; }
    void SetValue(float value);

  protected:
    void Load() override;
    void Save() override;

  private:
    const std::string m_Key;
    float m_Value;
};

}  // namespace GameFramework
