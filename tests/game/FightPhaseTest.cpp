// The fight's one phase: what each phase allows, that phases only move forward, and how a real
// fight passes through them.
#include <gtest/gtest.h>

#include "battle/VqFightPhase.h"
#include "battle/VqGameScene.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqPlayer.h"
#include "battle/parts/VqFightOutcome.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/BattleFixture.h"

namespace {

using Phase = VqFightPhase;
using Act = VqFightAct;

// Both lists are kept by hand; a phase or act added to its enum is tested only once it is added
// here as well.
constexpr Phase kPhases[] = {Phase::Countdown, Phase::Running, Phase::Deciding, Phase::Result, Phase::Left};
constexpr Act kActs[] = {Act::Aim, Act::Fire, Act::UseSkill, Act::Rage, Act::SwitchWeapon, Act::Pause, Act::AllyFires, Act::HurtPost};

TEST(FightPhaseTable, TheFightTakesItsPartsOnlyUntilItIsDecided)
{
    // The countdown is a show over a fight that already runs; from the decision on, nobody acts.
    const struct {
        Phase phase;
        bool allowsEverything;
    } rows[] = {{Phase::Countdown, true}, {Phase::Running, true}, {Phase::Deciding, false}, {Phase::Result, false}, {Phase::Left, false}};
    for (const auto& row : rows)
        for (const Act act : kActs) {
            SCOPED_TRACE(testing::Message() << "phase " << int(row.phase) << ", act " << int(act));
            // Five phases by eight acts give 40 checks, so letting a single act through after the
            // decision fails under its own trace.
            EXPECT_EQ(vqPhaseAllows(row.phase, act), row.allowsEverything);
        }
}

TEST(FightPhaseTable, PhasesMoveOnlyForward)
{
    for (const Phase from : kPhases)
        for (const Phase to : kPhases) {
            SCOPED_TRACE(testing::Message() << int(from) << " -> " << int(to));
            // The order is that of the enum's numbers, so moving an enumerator changes the rule.
            // The comparison is strict and a phase may not follow itself: of the 25 pairs, 10 are
            // allowed.
            EXPECT_EQ(vqPhaseMayFollow(from, to), int(to) > int(from));
        }
    EXPECT_TRUE(vqPhaseMayFollow(Phase::Countdown, Phase::Deciding)) << "a fight may be decided during the countdown";
    EXPECT_TRUE(vqPhaseMayFollow(Phase::Running, Phase::Left)) << "a fight may be left from the pause screen";
}

TEST(FightOutcome, TheResultScreenIsDueJustOverASecondAfterTheDecisionAndPhasesNeverGoBack)
{
    VqFightOutcome outcome;
    outcome.decide(VqFightView::Result::Lose);
    EXPECT_TRUE(outcome.isDecided());
    // Counts the calls, including the one that finally returns true. Sixty steps of 1/60 make up
    // one second and are not yet enough; the 61st goes past it.
    int ticks = 1;
    while (!outcome.screenDue(1.0f / 60)) ++ticks;
    EXPECT_EQ(ticks, 61) << "the tick after a whole second";
    outcome.enter(Phase::Result);
    // The late step back is ignored without an error: phase, permissions and result all stay as
    // they were.
    outcome.enter(Phase::Running);   // the countdown's end, come late
    EXPECT_EQ(outcome.phase(), Phase::Result);
    EXPECT_FALSE(outcome.allows(Act::Aim));
    EXPECT_EQ(outcome.result(), VqFightView::Result::Lose);
}

class FightPhaseTest : public BattleFixture {
protected:
    FightPhaseTest() : BattleFixture(withBattleTables()) {}
};

TEST_F(FightPhaseTest, AFightPassesThroughEveryPhaseInTurn)
{
    ASSERT_NE(startSteadyFight(19203), nullptr);
    // The counted pointer keeps the battle alive after another scene has replaced it at the end,
    // so its last phase can still be read.
    engine::Ptr<VqGameScene> battle(scene());
    EXPECT_EQ(battle->getPhase(), Phase::Countdown);
    tickSeconds(4.1f);   // 3, 2, 1 and go
    EXPECT_EQ(battle->getPhase(), Phase::Running);

    player()->hurt(player()->getTotalHP());
    tick();
    EXPECT_EQ(battle->getPhase(), Phase::Deciding) << "the last hit point decides";
    // Full health is given back after the decision but before the screen, to show that the outcome
    // is not worked out again from the hit points.
    player()->setCurrentHP(player()->getTotalHP());
    tickSeconds(1.1f);
    EXPECT_EQ(battle->getPhase(), Phase::Result) << "a heal in the last second changes nothing";
    EXPECT_EQ(view().result, VqFightView::Result::Lose);

    // Replacing the running scene is what makes the battle leave. From here scene() no longer
    // serves, so the check goes through the pointer held above.
    runScene(engine::Scene::create());
    EXPECT_EQ(battle->getPhase(), Phase::Left);
}

}   // namespace
