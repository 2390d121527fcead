/*
 * Checks how the shared fight manager answers for a gate: its waves, its length, when its enemies
 * are over, whether it counts as a boss gate and what a restart clears. The tests pick a gate with
 * setGateId, and the wave, boss and map answers then follow the held gate, while getTotalTime
 * takes a gate id of its own. The manager is one shared object, so a test sets the gate it needs
 * before it asks.
 */
#include <gtest/gtest.h>

#include "app/VqGameManager.h"
#include "support/GameFixture.h"

namespace {

class FightStateTest : public GameFixture {
protected:
    FightStateTest() : GameFixture(withTables("fight", {"copy", "gate", "wave"})) {}
    VqGameManager& fight = *VqGameManager::sharedGameManager();
};

TEST_F(FightStateTest, WavesComeFromTheGateRecordAndStopAtItsCount)
{
    fight.setGateId(19201);
    ASSERT_NE(fight.getGateInfo(), nullptr);
    EXPECT_EQ(fight.getCurGateTotalWaveNum(), 3u);
    ASSERT_NE(fight.getCurrentWaveInfo(0), nullptr);
    EXPECT_EQ(fight.getCurrentWaveInfo(1)->getLocalInfo()->mId, 2);
    // The total of 3 counts this slot too, so an index below the count can still give null and a
    // caller has to check the pointer.
    EXPECT_EQ(fight.getCurrentWaveInfo(2), nullptr) << "slot 2 names a wave the table lacks";
    EXPECT_EQ(fight.getCurrentWaveInfo(3), nullptr) << "past the wave count";
    EXPECT_FLOAT_EQ(fight.getTotalTime(fight.getGateId()), 30.5f);
    EXPECT_FLOAT_EQ(fight.getTotalTime(19250), 9 * 10 + 20.5f) << "another gate's time line, whatever gate is held";
    EXPECT_EQ(fight.getTotalTime(19999), 0) << "a gate without a record";
    EXPECT_EQ(fight.getMapId(), 101);
}

TEST_F(FightStateTest, AGateClaimingTwelveWavesHasTenAndEndsAtTwelve)
{
    fight.setGateId(19250);
    EXPECT_NE(fight.getCurrentWaveInfo(9), nullptr);
    EXPECT_EQ(fight.getCurrentWaveInfo(10), nullptr);
    EXPECT_EQ(fight.getCurrentWaveInfo(11), nullptr);
    // The sum ends with the tenth slot: nine times 10 plus 20.5 is 110.5, and the two further
    // waves claimed add nothing.
    EXPECT_FLOAT_EQ(fight.getTotalTime(fight.getGateId()), 9 * 10 + 20.5f);
    // The end is judged by the claimed count of 12, not by the slots: waves 10 and 11 have no
    // record, yet the enemies are not over.
    for (unsigned wave : {0u, 10u, 11u}) {
        fight.setCurrentWaveNo(wave);
        EXPECT_FALSE(fight.getIsEnemyOver()) << wave;
    }
    fight.setCurrentWaveNo(12);
    EXPECT_TRUE(fight.getIsEnemyOver());

    // A damaged record claiming billions of waves still has the ten slots, and adds up at once.
    fight.setGateId(19251);
    EXPECT_FLOAT_EQ(fight.getTotalTime(fight.getGateId()), 9 * 10 + 20.5f);
}

TEST_F(FightStateTest, AGateWithoutWavesIsOverAtOnceAndAnUnknownGateHasNoRecord)
{
    fight.setGateId(19207);
    EXPECT_TRUE(fight.getIsEnemyOver());
    EXPECT_EQ(fight.getTotalTime(fight.getGateId()), 0);
    fight.setGateId(19999);
    EXPECT_EQ(fight.getGateInfo(), nullptr);
    // The id is kept even when no record is found, so a held id does not prove that getGateInfo
    // gives one.
    EXPECT_EQ(fight.getGateId(), 19999u);
    EXPECT_EQ(fight.getCurrentWaveInfo(0), nullptr);
    EXPECT_TRUE(logged("ERROR: Gate not found..."));
}

TEST_F(FightStateTest, ABossGateIsOneWhoseWavesBringABoss)
{
    const struct {
        unsigned gate;
        bool boss;
    } cases[] = {
        {19236, true},    // its one wave is a boss wave
        {19201, false},   // road and area waves, and a wave the table lacks
        {19207, false},   // no waves
        {19272, false},   // not in the table
    };
    // The boss gate comes first, so an answer carried over from it would show up in the next
    // cases.
    for (const auto& c : cases) {
        fight.setGateId(c.gate);
        EXPECT_EQ(fight.isBossGate(), c.boss) << c.gate;
    }
}

TEST_F(FightStateTest, RestartClearsTheCountersAndKeepsTheGate)
{
    fight.setGateId(19201);
    fight.m_killNum = 37;
    fight.m_headshotStreak = 4;
    fight.setCurrentWaveNo(3);
    fight.reStartFight();
    EXPECT_EQ(fight.m_killNum, 0);
    EXPECT_EQ(fight.m_headshotStreak, 0);
    EXPECT_EQ(fight.getCurrentWaveNo(), 0u);
    EXPECT_EQ(fight.getGateId(), 19201u);
    EXPECT_NE(fight.getGateInfo(), nullptr);
}

}   // namespace
