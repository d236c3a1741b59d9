/*
 * Produces repeatable random numbers from a seed, using four words of state. The static Random
 * functions draw from the generator held by the current engine, so every draw there moves the
 * sequence on for the other users too; a separate Generator leaves it alone. Each value costs one
 * Next, except an empty int range, which costs none.
 */
#include "engine/core/random.h"

#include "engine/core/engine.h"

#include <algorithm>

namespace engine {

Random::Generator::Generator(std::uint32_t seed) {
    // Spread the seed over the four words (splitmix-style) so nearby seeds give unrelated runs.
    std::uint64_t s = seed + 0x9E3779B97F4A7C15ull;
    // Each call moves s on, so the order in which the four words are filled is part of what a seed
    // yields.
    auto next = [&s] {
        std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) & 0xFFFFFFFFu);
    };
    x_ = next();
    y_ = next();
    z_ = next();
    w_ = next() | 1u;  // the state must not be all zero
}

std::uint32_t Random::Generator::Next() {
    std::uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

int Random::Generator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Subtracted in 64 bits because the distance can exceed an int. Range(-2, 3) has span 5; a
    // draw of 13 leaves 3 and gives 1.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Next() % span));
}

float Random::Generator::Value() {
    // 24 random bits over [0, 2^24 - 1] so that both 0 and 1 are reachable.
    return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float Random::Generator::Range(float minInclusive, float maxInclusive) {
    float v = minInclusive + (maxInclusive - minInclusive) * Value();
    // Rounding could carry v just past a bound. The min and max put reversed bounds in order,
    // which std::clamp requires.
    return std::clamp(v, std::min(minInclusive, maxInclusive),
                      std::max(minInclusive, maxInclusive));
}

void Random::InitState(std::uint32_t seed) {
    Engine::Current().random() = Generator(seed);
}
int Random::Range(int minInclusive, int maxExclusive) {
    return Engine::Current().random().Range(minInclusive, maxExclusive);
}
float Random::Range(float minInclusive, float maxInclusive) {
    return Engine::Current().random().Range(minInclusive, maxInclusive);
}
float Random::value() {
    return Engine::Current().random().Value();
}

}  // namespace engine
