#pragma once
// Seedable random numbers (xorshift128). Int ranges exclude the upper bound; float ranges include
// both ends.

#include <cstdint>

namespace engine {

class Random {
  public:
    static void InitState(std::uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);  // min when max <= min
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]

    // A generator of its own, for code that must not disturb the shared sequence.
    class Generator {
      public:
        explicit Generator(std::uint32_t seed = 0);
        std::uint32_t Next();
        int Range(int minInclusive, int maxExclusive);
        float Range(float minInclusive, float maxInclusive);
        float Value();

      private:
        std::uint32_t x_, y_, z_, w_;
    };
};

}  // namespace engine
