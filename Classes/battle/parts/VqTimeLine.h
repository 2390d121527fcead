#pragma once

// The fight's time line: the 3-2-1 countdown over its first seconds (a show only: the waves run
// from the first frame) and the wave timer that brings each wave once the one before has had its
// time. Plain state; the battle scene shows the numbers and spawns the waves.
class VqTimeLine {
public:
    struct CountdownBeat {
        int number = 0;    // 3, 2 or 1 to show; 0 when none does
        bool go = false;   // the countdown is over
    };
    CountdownBeat countdownBeat();   // one second of the countdown has passed

    bool waveDue(float dt);   // true when the next wave comes now
    void waitForNextWave(float seconds) { m_untilNextWave = seconds; }
    void setAllWavesStarted(bool started) { m_allWavesStarted = started; }
    bool allWavesStarted() const { return m_allWavesStarted; }

private:
    int m_countdown = 3;
    float m_untilNextWave = 0;   // the first wave comes on the first frame
    bool m_allWavesStarted = false;
};
