#pragma once
#include <cstdint>

namespace engine {

// The one random source of the game: a seedable uniform 32-bit generator (xorshift128+ core).
// Every draw goes through shared(), so one seed reproduces a whole run.
class Random {
public:
    static Random& shared();

    explicit Random(uint32_t seed = 1) { setSeed(seed); }
    void setSeed(uint32_t seed);
    uint32_t seed() const { return m_seed; }

    uint32_t next();                         // uniform over all 32-bit values
    uint32_t below(uint32_t bound);          // next() % bound; 0 when bound is 0
    float unit();                            // uniform in [0, 1)
    float between(float low, float high);    // uniform in [low, high)

private:
    uint32_t m_seed = 1;
    uint64_t m_state[2] = {};
};

} // namespace engine
