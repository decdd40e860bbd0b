/*
 * Produces repeatable pseudo-random numbers: a seed is spread over four state words, nextU32
 * advances them, and the int and float draws are derived from its output. The free functions share
 * one generator, so an extra draw anywhere shifts all later results.
 */
#include "base/Random.h"

namespace engine {

namespace {

// k must be 1 to 31, since a shift by 32 is undefined.
uint32_t rotl(uint32_t x, int k)
{
    return (x << k) | (x >> (32 - k));
}

uint32_t splitmix32(uint32_t& x)
{
    uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

} // namespace

Random::Random(uint32_t s)
{
    seed(s);
}

void Random::seed(uint32_t s)
{
    // s advances on each call, so the four words differ and cannot all be 0, a state the generator
    // would never leave.
    for (uint32_t& word : m_state)
        word = splitmix32(s);
}

uint32_t Random::nextU32()
{
    uint32_t result = rotl(m_state[1] * 5u, 7) * 9u;
    uint32_t t = m_state[1] << 9;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = rotl(m_state[3], 11);
    return result;
}

int Random::nextInt(int min, int max)
{
    if (max <= min)
        return min;
    // 64 bits are needed because the full int range spans 2^32 values. For 1 to 6 the span is 6
    // and the limit 4294967292, so the top 4 draws are retried.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    // Rejection sampling keeps every value equally likely.
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t r;
    do {
        r = nextU32();
    } while (r >= limit);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r % span));
}

float Random::nextFloat()
{
    // Keeps the top 24 bits, which a float holds exactly; the largest result is 16777215/16777216,
    // just under 1.
    return static_cast<float>(nextU32() >> 8) * (1.0f / 16777216.0f);
}

float Random::nextFloat(float min, float max)
{
    return min + (max - min) * nextFloat();
}

Random& Random::shared()
{
    static Random instance;
    return instance;
}

void randomSeed(uint32_t seed)
{
    Random::shared().seed(seed);
}

int random(int min, int max)
{
    return Random::shared().nextInt(min, max);
}

float rand_0_1()
{
    return Random::shared().nextFloat();
}

float rand_minus1_1()
{
    return Random::shared().nextFloat(-1.f, 1.f);
}

} // namespace engine
