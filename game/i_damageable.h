#pragma once
// What an obstacle damages: attackers and the character take damage through this one call.

namespace MyGame {

class IDamageable {
  public:
    virtual ~IDamageable() = default;
    virtual void OnDamage() = 0;

  protected:
    IDamageable() = default;
    IDamageable(const IDamageable&) = default;
    IDamageable& operator=(const IDamageable&) = default;
};

}  // namespace MyGame
