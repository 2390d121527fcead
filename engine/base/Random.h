#pragma once
#include <cstdint>

namespace engine {

// The one random source of the game: a seedable uniform 32-bit generator (xorshift128+ core).
// Every gameplay draw goes through shared(), so one seed reproduces a whole run. Purely cosmetic
// draws (particles, decoration) take cosmetic(), a second stream that seeding shared() reseeds
// from the same seed, so a change of art never changes what happens in a run.
class Random {
public:
    static Random& shared();
    static Random& cosmetic();

    explicit Random(uint32_t seed = 1) { seedState(seed); }
    void setSeed(uint32_t seed);
    uint32_t seed() const { return m_seed; }

    uint32_t next();                        // uniform over all 32-bit values
    uint32_t below(uint32_t bound);         // next() % bound; 0 when bound is 0
    float unit();                           // uniform in [0, 1)
    float between(float low, float high);   // uniform in [low, high)

private:
    void seedState(uint32_t seed);

    uint32_t m_seed = 1;
    uint64_t m_state[2] = {};
};

}   // namespace engine
