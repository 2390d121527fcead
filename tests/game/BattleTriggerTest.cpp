// The trigger's rhythm as plain state: the gun's last interval after a release, and a pull's volleys.
#include <gtest/gtest.h>

#include "battle/parts/VqTrigger.h"

namespace {

TEST(BattleTrigger, AReleasedGunFiresOnForOneIntervalCountedFromTheRelease)
{
    VqTrigger trigger;
    // Starts at 1 because the frame that ends the release is not counted in the loop: 14 frames
    // return false and the 15th returns true.
    int frames = 1;
    while (!trigger.releaseEnds(1.0f / 60, 0.25f)) ++frames;
    EXPECT_EQ(frames, 15) << "a quarter second of 1/60 s ticks";
    // Reaching the interval must also reset the count. If the quarter second just counted were
    // kept, these 0.2 s would end the release at once.
    EXPECT_FALSE(trigger.releaseEnds(0.2f, 0.25f)) << "the next release counts from nothing";
    // The call above left 0.2 s counted. Without this wipe the next 0.2 s would make 0.4 s, past
    // the interval of 0.25 s.
    trigger.forgetRelease();   // a press before the gun stopped
    EXPECT_FALSE(trigger.releaseEnds(0.2f, 0.25f)) << "the press wiped what the release had counted";
}

TEST(BattleTrigger, APullFiresItsVolleysAndAnotherPullStartsAfresh)
{
    const struct {
        unsigned volleys, fired;
    } weapons[] = {{3, 3}, {1, 1}, {0, 1}};   // a record of no volleys still fires one
    for (const auto& weapon : weapons) {
        VqTrigger trigger;
        // The volley that ends the pull is not counted in the loop, hence the 1. Three volleys
        // give false, false, true; a record of 0 gives true on the first call.
        unsigned fired = 1;
        while (!trigger.volleyEndsPull(weapon.volleys)) ++fired;
        EXPECT_EQ(fired, weapon.fired) << weapon.volleys;
    }
    VqTrigger trigger;
    trigger.volleyEndsPull(3);
    trigger.cancelPull();
    EXPECT_FALSE(trigger.volleyEndsPull(3)) << "a cancelled pull's volleys are gone: the next pull has all three";
}

TEST(BattleTrigger, APullIsUnderWayUntilItsLastVolleyOrItsCancel)
{
    VqTrigger trigger;
    EXPECT_FALSE(trigger.pullUnderWay());
    trigger.startPull();
    EXPECT_TRUE(trigger.pullUnderWay()) << "its first volley is still due";
    trigger.volleyEndsPull(2);
    EXPECT_TRUE(trigger.pullUnderWay());
    trigger.volleyEndsPull(2);
    EXPECT_FALSE(trigger.pullUnderWay()) << "its last volley fired";
    trigger.startPull();
    trigger.cancelPull();
    EXPECT_FALSE(trigger.pullUnderWay());
}

}   // namespace
