/*
 * Simulates a particle effect on the CPU and draws it. Enabling registers a ticker with the
 * RenderSystem, and each tick ages, moves and removes particles, then emits new ones from the
 * object's current position. Drawing only reads the particle list and turns each age into a size
 * and a colour. Positions are kept in world space, so particles already in flight don't follow the
 * object when it moves.
 */
#include "engine/render/particle_emitter.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/draw_context.h"
#include "engine/render/render_system.h"

#include <cmath>

namespace engine {

ParticleEmitter::ParticleEmitter()
    : random_(static_cast<std::minstd_rand::result_type>(Drawable::NextSerial())) {
    ComponentRegistry::EnsureRegistered<ParticleEmitter>();
}

void ParticleEmitter::OnEnable() {
    Clear();
    Emit(burst);
    Ref<ParticleEmitter> self(this);
    // The callback goes through a Ref and checks it on each call, so a tick that finds no emitter
    // does nothing.
    ticker_ = Engine::Current().Service<RenderSystem>().AddTicker([self] {
        if (ParticleEmitter* e = self.Get()) {
            e->Simulate(Time::deltaTime());
        }
    });
}

void ParticleEmitter::OnDisable() {
    if (auto* system = Engine::Current().FindService<RenderSystem>()) {
        system->RemoveTicker(ticker_);
    }
    ticker_ = 0;
    Clear();
}

void ParticleEmitter::Clear() {
    particles_.clear();
    pending_ = 0.0f;
}

void ParticleEmitter::Emit(int count) {
    Vec2 origin = transform().position().xy();
    float baseAngle = transform().rotationZ() + 90.0f;  // the object's up direction
    std::uniform_real_distribution<float> spread(-0.5f, 0.5f);
    for (int i = 0; i < count && particles_.size() < static_cast<std::size_t>(maxParticles); ++i) {
        // With no rotation and spreadDegrees 90, the random offset of up to half either way gives
        // angles from 45 to 135 degrees.
        float angle = (baseAngle + spread(random_) * spreadDegrees) * mathf::kDeg2Rad;
        particles_.push_back({origin, Vec2{std::cos(angle), std::sin(angle)} * speed, 0.0f});
    }
}

void ParticleEmitter::Simulate(float seconds) {
    if (seconds <= 0.0f) {
        return;
    }
    Vec2 pull{0.0f, -9.81f * gravity * seconds};
    for (Particle& p : particles_) {
        p.age += seconds;
        // Velocity changes before position, so this step's gravity already affects this step's
        // movement.
        p.velocity += pull;
        p.position += p.velocity * seconds;
    }
    // Expired particles go before Emit runs, which frees their room under maxParticles. New
    // particles start at age 0 and first move on the next step.
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
    pending_ += rate * seconds;
    // At rate 10 and steps of 0.016 s, pending_ grows by 0.16; the seventh step reaches 1.12,
    // emits one particle and carries 0.12 over.
    int whole = static_cast<int>(pending_);
    pending_ -= static_cast<float>(whole);
    Emit(whole);
}

bool ParticleEmitter::GetDrawKey(DrawKey& key) const {
    return !particles_.empty() && Renderer::GetDrawKey(key);
}

void ParticleEmitter::Draw(DrawContext& context) {
    const Affine2D& toScreen = context.worldToScreen();
    for (const Particle& p : particles_) {
        // A lifetime of zero would divide by zero, so it counts as fully aged.
        float t = lifetime > 0.0f ? mathf::Clamp01(p.age / lifetime) : 1.0f;
        float size = mathf::LerpUnclamped(startSize, endSize, t);
        Color color = Color::Lerp(startColor, endColor, t);
        Rect local{p.position.x - size * 0.5f, p.position.y - size * 0.5f, size, size};
        if (sprite) {
            context.DrawSprite(*sprite, toScreen, local, color);
        } else {
            context.FillQuad(DrawContext::Corners(toScreen, local), color);
        }
    }
}

void ParticleEmitter::VisitFields(FieldVisitor& visitor) {
    Renderer::VisitFields(visitor);
    Field(visitor, "sprite", sprite);
    Field(visitor, "rate", rate);
    Field(visitor, "burst", burst);
    Field(visitor, "lifetime", lifetime);
    Field(visitor, "speed", speed);
    Field(visitor, "spreadDegrees", spreadDegrees);
    Field(visitor, "gravity", gravity);
    Field(visitor, "startSize", startSize);
    Field(visitor, "endSize", endSize);
    Field(visitor, "startColor", startColor);
    Field(visitor, "endColor", endColor);
    Field(visitor, "maxParticles", maxParticles);
}

}  // namespace engine
