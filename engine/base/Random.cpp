/*
 * Expands a 32-bit seed into two 64-bit state words and steps them with next(). The draws below(),
 * unit() and between() are built on next(), so the order and number of calls decide the later
 * results; below(0) spends no draw.
 */
#include "engine/base/Random.h"

namespace engine {

namespace {
uint64_t splitMix(uint64_t& x)
{
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}   // namespace

Random& Random::shared()
{
    static Random random;
    return random;
}

Random& Random::cosmetic()
{
    // The complement of the default seed 1, the pairing setSeed() also makes.
    static Random random(~1u);
    return random;
}

void Random::setSeed(uint32_t seed)
{
    seedState(seed);
    if (this == &shared()) cosmetic().seedState(~seed);
}

void Random::seedState(uint32_t seed)
{
    m_seed = seed;
    uint64_t x = seed;
    m_state[0] = splitMix(x);
    m_state[1] = splitMix(x);
}

uint32_t Random::next()
{
    uint64_t s1 = m_state[0];
    const uint64_t s0 = m_state[1];
    m_state[0] = s0;
    s1 ^= s1 << 23;
    m_state[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return static_cast<uint32_t>((m_state[1] + s0) >> 32);
}

uint32_t Random::below(uint32_t bound)
{
    return bound == 0 ? 0 : next() % bound;
}

float Random::unit()
{
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is
    // 16777215/16777216 and does not round up to 1.
    return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f);
}

float Random::between(float low, float high)
{
    return low + (high - low) * unit();
}

}   // namespace engine
