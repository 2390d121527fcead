#pragma once

// When the field's own events come: the map's props drop with the third wave, its allies
// parachute in halfway through the gate's waves, each once a fight. Plain state; the battle scene
// places them.
class VqFieldEvents {
public:
    struct Due {
        bool props = false;
        bool allies = false;
    };

    // The wave number has risen to `waveNo` of a gate of `waveCount` waves: what comes now.
    Due onWave(unsigned waveNo, unsigned waveCount);

private:
    bool m_propsPending = true;
    bool m_alliesPending = true;
};
