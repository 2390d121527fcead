/*
 * Checks how real elapsed time becomes whole ticks of 1/60 second. Each case builds its own clock
 * with a limit of five ticks per call, feeds it loop times and compares the ticks returned. The
 * time a clock carries from one call to the next is the state under test, so the order of calls
 * matters.
 */
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FrameClock.h"

using desktop::FrameClock;

namespace {

constexpr double kTick = 1.0 / 60;

TEST(HostFrameClock, RealTimeBecomesWholeTicks)
{
    struct Case {
        std::string name;
        std::vector<double> elapsed;   // seconds between two loop iterations
        std::vector<int> ticks;        // ticks run after each
    };
    // In the third case 0.01 + 0.01 s is 1.2 ticks: one runs and 0.2 waits for the next call.
    // After the stall the limit lets five run and a single further tick survives.
    const std::vector<Case> cases = {
        {"exactly one tick", {kTick}, {1}},
        {"two ticks at once", {2 * kTick}, {2}},
        {"short frames add up", {0.01, 0.01, 0.0134}, {0, 1, 1}},
        {"a fast screen at 144 Hz", {1 / 144.0, 1 / 144.0, 1 / 144.0}, {0, 0, 1}},
        {"a stall is caught up only a little", {1.0, 0, 0}, {5, 1, 0}},
        {"a clock going back runs nothing and owes nothing", {-1.0, kTick}, {0, 1}},
    };
    for (const Case& c : cases) {
        FrameClock clock(kTick, 5);
        std::vector<int> ticks;
        for (double elapsed : c.elapsed) ticks.push_back(clock.advance(elapsed));
        EXPECT_EQ(ticks, c.ticks) << c.name;
    }
}

TEST(HostFrameClock, OneSecondInSmallStepsIsSixtyTicks)
{
    // Rounding over many small steps must neither lose nor gain a tick.
    for (int steps : {600, 1000, 30, 13}) {
        // Thirteen steps give about 4.6 ticks each. With less than one tick carried over, no call
        // has six due, so the limit of five drops nothing.
        FrameClock clock(kTick, 5);
        int total = 0;
        for (int i = 0; i < steps; ++i) total += clock.advance(1.0 / steps);
        EXPECT_EQ(total, 60) << steps << " steps";
    }
}

TEST(HostFrameClock, AfterAPauseTheBacklogIsGone)
{
    FrameClock clock(kTick, 5);
    EXPECT_EQ(clock.advance(0.016), 0);
    clock.discardBacklog();
    EXPECT_EQ(clock.advance(0.001), 0);   // without the discard this would complete a tick
    EXPECT_EQ(clock.advance(kTick), 1);
}

}   // namespace
