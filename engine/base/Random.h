#pragma once

#include <cstdint>

namespace engine {

// Seeded pseudo-random generator (xoshiro128**), identical on every platform for a seed.
// Random::shared() is the process-wide generator the game seeds at start-up; tests reseed it.
class Random {
public:
    explicit Random(uint32_t seed = 5489u);

    void seed(uint32_t seed);
    uint32_t nextU32();
    // Uniform in [min, max] (inclusive); min when max < min.
    int nextInt(int min, int max);
    // Uniform in [0, 1).
    float nextFloat();
    // Uniform in [min, max).
    float nextFloat(float min, float max);

    static Random& shared();

private:
    uint32_t m_state[4];
};

// Shorthands on Random::shared().
void randomSeed(uint32_t seed);
int random(int min, int max);
float rand_0_1();
float rand_minus1_1();

} // namespace engine
