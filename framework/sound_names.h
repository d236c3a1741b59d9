/*
 * Names the button effect; the text must match SoundHelper's registration.
 */
#pragma once

namespace GameFramework {

class SoundNames {
  public:
    static constexpr const char* ButtonName = "Button";
};

}  // namespace GameFramework
