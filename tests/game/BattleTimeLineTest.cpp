// The fight's time line as plain state: the countdown's beats and the wave timer.
#include <string>

#include <gtest/gtest.h>

#include "battle/parts/VqTimeLine.h"

namespace {

TEST(BattleTimeLine, TheCountdownShowsThreeTwoOneThenGo)
{
    VqTimeLine line;
    std::string beats;
    // Asking for a beat also moves the count on, so each round asks once and keeps the answer for
    // both the number and the go flag.
    for (int second = 0; second < 4; ++second) {
        const VqTimeLine::CountdownBeat beat = line.countdownBeat();
        beats += std::to_string(beat.number) + (beat.go ? "go" : "") + " ";
    }
    EXPECT_EQ(beats, "3 2 1 0go ");
}

TEST(BattleTimeLine, TheFirstWaveComesAtOnceAndTheNextWhenItsTimeHasRun)
{
    VqTimeLine line;
    EXPECT_TRUE(line.waveDue(1.0f / 60)) << "the first frame";
    line.waitForNextWave(0.5f);
    // The call that ends the loop adds nothing to the count, so it starts at 1: 29 refusals and
    // then the wave make 30.
    int ticks = 1;
    while (!line.waveDue(1.0f / 60)) ++ticks;
    EXPECT_EQ(ticks, 30) << "thirty ticks of 1/60 s make half a second, float steps or not";
}

}   // namespace
