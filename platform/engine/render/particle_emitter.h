#pragma once
// A small particle effect: sprite particles emitted at the object's position into world space,
// flying at `speed` within a cone around the object's up direction, pulled down by gravity and
// fading from startColor to endColor over their lifetime. It plays while its object is active
// and enabled: enabling starts afresh (with `burst` particles at once), disabling clears it.
// It advances with the scaled clock at the Render stage, whether or not frames are drawn.

#include "engine/assetref/asset_ref.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

#include <random>
#include <vector>

namespace engine {

class ParticleEmitter : public Renderer {
  public:
    ParticleEmitter();

    AssetRef<Sprite> sprite;  // none: plain squares
    float rate = 10.0f;       // particles per second
    int burst = 0;            // particles emitted at once when it starts
    float lifetime = 1.0f;    // seconds
    float speed = 2.0f;       // world units per second
    float spreadDegrees = 360.0f;
    float gravity = 0.0f;    // multiples of 9.81 world units per second squared, downwards
    float startSize = 0.2f;  // world units
    float endSize = 0.2f;
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    int maxParticles = 200;

    std::size_t particleCount() const { return particles_.size(); }
    // Advances the effect by `seconds` (the render stage calls it each frame).
    void Simulate(float seconds);
    void Clear();

    bool GetDrawKey(DrawKey& key) const override;
    void Draw(DrawContext& context) override;
    void VisitFields(FieldVisitor& visitor) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
    };
    void Emit(int count);

    std::vector<Particle> particles_;
    float pending_ = 0.0f;  // fractional particles carried between frames
    int ticker_ = 0;
    // Effects draw their own random numbers so they never shift the game's seeded sequence.
    std::minstd_rand random_;
};

}  // namespace engine
