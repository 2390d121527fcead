/*
 * Checks how waves bring monsters onto the battlefield, how a fight ends in victory or defeat, and
 * how the marker on the time line follows the waves. The tests start gates whose waves differ in
 * kind, tick to moments just before and just after an expected change, and compare both sides. For
 * a victory the monsters are first destroyed and ticked out of the scene's list, because the
 * second until the result counts from the moment the list is empty.
 */
#include <vector>

#include <gtest/gtest.h>

#include "app/VqGameManager.h"
#include "battle/VqGameScene.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqPlayer.h"
#include "battle/screens/VqLoseUi.h"
#include "battle/screens/VqWinUi.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "profile/VqPlayerInfo.h"
#include "support/BattleFixture.h"

namespace {

constexpr unsigned kTwoRoadGate = 19202;       // three slots a road: 12001, 12001, 12002, 1.5 s apart
constexpr unsigned kOneWalkerGate = 19203;     // one walker a road, the gate's only wave
constexpr unsigned kAreaGate = 19204;          // two monsters from the one spawn area
constexpr unsigned kBossGate = 19205;          // one boss wave
constexpr unsigned kMissingWaveGate = 19206;   // the walker wave, then a wave the table lacks
constexpr unsigned kSixWaveGate = 19221;       // six walker waves of 5 s each

class BattleSceneWavesTest : public BattleFixture {
protected:
    BattleSceneWavesTest() : BattleFixture(withBattleTables()) {}

    // Looks for the result screen among the direct children of the UI node. Null means that it has
    // not opened yet.
    template <class Screen>
    Screen* resultScreen()
    {
        for (engine::Node* child : scene()->getUINode()->getChildren())
            if (auto* screen = dynamic_cast<Screen*>(child)) return screen;
        return nullptr;
    }

    void killAll()
    {
        // Loops over a copy, since destroying a monster may change the scene's own list.
        for (const engine::Ptr<VqMonster>& monster : scene()->getMonsterArray().snapshot()) monster->destroy();
    }

    // Ticks until the last monster has left the list (dying may take a few frames).
    void tickUntilNoMonsterLeft()
    {
        // The limit of 600 frames, ten seconds, turns a monster that never leaves into a failed
        // check instead of an endless loop.
        for (int frame = 0; frame < 10 * 60 && !scene()->getMonsterArray().empty(); ++frame) tick();
        ASSERT_TRUE(scene()->getMonsterArray().empty());
    }
};

TEST_F(BattleSceneWavesTest, RoadWaveSpawnsEverySlotOnEveryRoadStaggeredByTheInterval)
{
    ASSERT_NE(startFight(kTwoRoadGate), nullptr);
    const std::vector<engine::Ptr<VqMonster>> monsters = scene()->getMonsterArray().snapshot();
    ASSERT_EQ(monsters.size(), 6u) << "two roads times three slots";
    // The list holds the first road's three slots and then the second's, so i % 3 is the slot and
    // i + 3 is the same slot on the other road.
    const int slotIds[] = {12001, 12001, 12002};
    for (std::size_t i = 0; i < monsters.size(); ++i)
        EXPECT_EQ(monsters[i]->getLocalInfo()->getLocalInfo()->mId, slotIds[i % 3]) << "road by road, slot by slot";

    auto activeSlots = [&] {
        std::vector<bool> active;
        // An entry is true only when the slot's monster is active on both roads.
        for (std::size_t i = 0; i < 3; ++i) active.push_back(monsters[i]->isActive() && monsters[i + 3]->isActive());
        return active;
    };
    tick();   // the first slot starts at once: the frame after the wave
    EXPECT_EQ(activeSlots(), (std::vector<bool>{true, false, false}));
    // Slot n starts after n * 1.5 s. The ticks add up to about 1.45, 1.55, 2.95 and 3.05 s, so the
    // checks stand on either side of 1.5 s and 3 s.
    tickSeconds(1.43f);
    EXPECT_EQ(activeSlots(), (std::vector<bool>{true, false, false}));
    tickSeconds(0.1f);
    EXPECT_EQ(activeSlots(), (std::vector<bool>{true, true, false}));
    tickSeconds(1.4f);
    EXPECT_EQ(activeSlots(), (std::vector<bool>{true, true, false})) << "slot 2 waits 3 s";
    tickSeconds(0.1f);
    EXPECT_EQ(activeSlots(), (std::vector<bool>{true, true, true}));
}

TEST_F(BattleSceneWavesTest, AreaWaveSpawnsFromTheAreaAndBossWaveSpawnsItsBossOnce)
{
    ASSERT_NE(startFight(kAreaGate), nullptr);
    EXPECT_EQ(scene()->getMonsterArray().size(), 2u) << "one spawn area, two slots";

    // The second fight replaces the first, and scene() then gives the new one.
    ASSERT_NE(startFight(kBossGate), nullptr);
    ASSERT_EQ(scene()->getMonsterArray().size(), 1u) << "one boss, not one a road";
    EXPECT_EQ(scene()->getMonsterArray().items()[0]->getLocalInfo()->getLocalInfo()->mId, 12017);
}

TEST_F(BattleSceneWavesTest, VictoryComesOneSecondAfterTheLastMonsterAndIsSaved)
{
    ASSERT_NE(startFight(kOneWalkerGate), nullptr);
    tickSeconds(12);
    EXPECT_EQ(resultScreen<VqWinUi>(), nullptr) << "a living monster keeps the fight going";
    // The walkers may have hurt the player in twelve seconds; full hit points keep that out of the
    // grade expected below.
    player()->setCurrentHP(player()->getTotalHP());
    killAll();
    tickUntilNoMonsterLeft();
    recordedAudio().clear();
    // 0.95 s is still too early and 1.05 s is late enough, which brackets the delay of one second.
    tickSeconds(0.95f);
    EXPECT_EQ(resultScreen<VqWinUi>(), nullptr);
    tickSeconds(0.1f);
    VqWinUi* win = resultScreen<VqWinUi>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->getZOrder(), 1028);
    EXPECT_EQ(win->getGateScore(), GATE_SCORE_S);
    EXPECT_EQ(timesPlayed("80004.wav"), 1);

    const VqFightView view = scene()->view();
    EXPECT_EQ(view.result, VqFightView::Result::Win);
    EXPECT_EQ(view.grade, 1);
    EXPECT_EQ(view.goldReward, 800);
    // One walker on each of the two roads makes two kills.
    EXPECT_EQ(view.kills, 2);
    EXPECT_EQ(profile()->getScoreByGateId(kOneWalkerGate), GATE_SCORE_S);
    EXPECT_TRUE(engine::FileUtils::shared().isFileExist(writableDirectory() + "user.sys"));
}

TEST_F(BattleSceneWavesTest, DefeatComesOneSecondAfterTheLastHitPoint)
{
    ASSERT_NE(startFight(kOneWalkerGate), nullptr);
    tickSeconds(1);
    // Setting the hit points to zero is enough: the scene notices it on a later tick and needs no
    // blow from a monster.
    player()->setCurrentHP(0);
    recordedAudio().clear();
    tickSeconds(0.95f);
    EXPECT_EQ(resultScreen<VqLoseUi>(), nullptr);
    tickSeconds(0.1f);
    VqLoseUi* lose = resultScreen<VqLoseUi>();
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->getZOrder(), 1028);
    EXPECT_EQ(timesPlayed("80005.wav"), 1);
    EXPECT_EQ(scene()->view().result, VqFightView::Result::Lose);
    // The score of a gate that was never won reads -1.
    EXPECT_EQ(profile()->getScoreByGateId(kOneWalkerGate), -1) << "a defeat records nothing";
}

TEST_F(BattleSceneWavesTest, AGateWhoseLastWaveIsMissingCanStillBeWon)
{
    // The missing wave must not be waited for: once the walkers are gone, victory has to follow as
    // at any other gate.
    ASSERT_NE(startFight(kMissingWaveGate), nullptr);
    tickSeconds(6);
    killAll();
    tickUntilNoMonsterLeft();
    tickSeconds(1.1f);
    EXPECT_NE(resultScreen<VqWinUi>(), nullptr);
}

TEST_F(BattleSceneWavesTest, TheMarkerCrossesTheTimeLineEvenlyOverTheSumOfTheWaveTimes)
{
    ASSERT_NE(startSteadyFight(kSixWaveGate), nullptr);
    profile()->getLocalInfo()->mDodgeRate = 1;   // the walkers' blows all miss: the fight runs its course
    engine::Node* marker = findMember(scene(), "monsterProgressBar");
    ASSERT_NE(marker, nullptr);
    constexpr float kLayoutX = 207, kLineEndX = 593, kGateSeconds = 6 * 5;   // where the HUD layout puts it; the line's end
    const float y = marker->getPositionY();
    // Counts frames since the start of the fight, not since the last check, so the ticks of each
    // round build on those before.
    int frames = 1;   // the start's own frame
    for (float seconds : {1 / 60.0f, 5.0f, 15.0f, 29.5f}) {
        // Adding 0.5 rounds to the nearest frame, so 1 / 60 s cannot fall to 0 through float
        // error. It gives frame 1, already run by the start, and 29.5 s gives frame 1770.
        for (; frames < int(seconds * 60 + 0.5f); ++frames) tick();
        // After 15 of the 30 seconds, frame 900, the marker is halfway: 207 + 386 * 0.5 = 400. The
        // float factor comes first, so the divisions are not integer ones.
        EXPECT_NEAR(marker->getPositionX(), kLayoutX + (kLineEndX - kLayoutX) * frames / 60 / kGateSeconds, 0.5f)
            << "at " << seconds << " s";
        EXPECT_EQ(marker->getPositionY(), y);
    }
    // Brings the fight to about 30.1 s, just past the last wave's time.
    tickSeconds(0.6f);
    // The fight must still be running, so that the marker stands still because the line has ended
    // and not because the fight has.
    ASSERT_EQ(scene()->view().result, VqFightView::Result::Running);
    EXPECT_EQ(marker->getPosition(), engine::Vec2(kLineEndX, y)) << "at the end of the line when the last wave's time is up";
    tickSeconds(2);
    EXPECT_EQ(marker->getPosition(), engine::Vec2(kLineEndX, y)) << "and there it stays";
}

}   // namespace
