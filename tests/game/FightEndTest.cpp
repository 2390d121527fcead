// The moments around a fight's result, played through the real battle scene's touches, buttons and
// back key: once the outcome is known nothing the player still holds fires, casts, pauses or costs,
// nothing hurts the post, the ally holds her fire, and the victory is saved whole in one write.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/VqGameScene.h"
#include "battle/actors/VqBullet.h"
#include "battle/actors/VqGirl.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqPlayer.h"
#include "battle/actors/VqSkill.h"
#include "battle/actors/VqWeapon.h"
#include "battle/rules/VqRageRules.h"
#include "battle/screens/VqLoseUi.h"
#include "battle/screens/VqPauseUi.h"
#include "battle/screens/VqWinUi.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/MenuItem.h"
#include "profile/VqPlayerInfo.h"
#include "profile/VqSaveFile.h"
#include "support/BattleFixture.h"

namespace {

using engine::Vec2;

constexpr unsigned kTwoWalkersGate = 19203;   // one walker a road; won once both fall
constexpr unsigned kFlyBossGate = 19205;      // the fly boss alone, on the first frame
constexpr unsigned kAllyGate = 19221;         // the ally parachutes in at 15 s
// Places in the battle view's row of skills, as skillButton uses them.
constexpr int kStrike = 0, kLine = 1, kBomb = 2;
constexpr int kGoldPerPullWeapon = 10009;   // 1 gold a pull, bullet 10110
constexpr int kBurstWeapon = 10004;         // three volleys a pull
constexpr int kVictoryGold = 800;           // an S grade's gold

enum class Outcome { Win, Lose };

class FightEndTest : public BattleFixture {
protected:
    FightEndTest() : BattleFixture(withBattleTables()) {}

    // Each call sets gold, bombs and weapons anew before it starts a fight, so a loop over cases
    // carries nothing from one fight to the next.
    void start(unsigned gate, std::vector<uint32_t> weapons = {10002}, int gold = 2000)
    {
        PLAYER_LOCAL_INFO& info = *profile()->getLocalInfo();
        info.mStep = 5;   // the first gate's guides are behind
        info.mEquipWeapons = std::move(weapons);
        info.mCurWeaponIdx = 0;
        info.mGold = gold;
        info.mNBombNum = 3;
        ASSERT_NE(startSteadyFight(gate), nullptr);
        tick();
    }

    // The outcome comes about as it does in play: the last monster falls, or the last hit point goes.
    void decide(Outcome outcome)
    {
        if (outcome == Outcome::Lose) {
            // The full total is taken, so the blow is enough whatever health is left.
            player()->hurt(player()->getTotalHP());
        } else {
            // Goes over a snapshot because a falling monster may leave the live array during the
            // loop; the counted pointers keep each one valid until its turn.
            for (const engine::Ptr<VqMonster>& monster : scene()->getMonsterArray().snapshot()) monster->destroy();
        }
        tick();
        // Confirms that one tick is enough to decide the fight and that the result screen is not
        // up yet, the moment most tests here are about.
        ASSERT_EQ(scene()->getPhase(), VqFightPhase::Deciding);
    }

    template <class Screen>
    Screen* shown() const
    {
        // Finds a screen by its class anywhere in the scene and gives null when there is none, so
        // it serves for checks of presence and of absence.
        return dynamic_cast<Screen*>(findNode(scene(), [](engine::Node* n) { return dynamic_cast<Screen*>(n) != nullptr; }));
    }

    Vec2 skillButton(int k) const { return view().skills[k].position; }

    // Counts the bullets of one kind in flight at this moment, not those fired so far; a bullet
    // without its info is passed over.
    int bulletsOf(int bulletId) const
    {
        const auto bullets = scene()->getBulletArray().items();
        return int(std::count_if(bullets.begin(), bullets.end(), [&](const engine::Ptr<VqBullet>& bullet) {
            return bullet->getLocalInfo() && bullet->getLocalInfo()->getLocalInfo()->mId == bulletId;
        }));
    }

    // Reads the profile back from disk, so a change made only in memory does not show. If decoding
    // fails, the expectation is recorded and whatever info then holds is returned.
    PLAYER_LOCAL_INFO saved() const
    {
        PLAYER_LOCAL_INFO info{};
        std::ifstream file(writableDirectory() + "user.sys", std::ios::binary);
        EXPECT_TRUE(VqSaveFile::decode({std::istreambuf_iterator<char>(file), {}}, info)) << "a whole profile is saved";
        return info;
    }
};

TEST_F(FightEndTest, AFingerHeldThroughTheDecisionFiresAndPaysNothingMore)
{
    for (const Outcome outcome : {Outcome::Win, Outcome::Lose}) {
        SCOPED_TRACE(outcome == Outcome::Win ? "won" : "lost");
        start(kTwoWalkersGate, {kGoldPerPullWeapon}, 500);
        touchDown(400, 300);
        tickSeconds(1);
        // Without a shot before the decision, the later check that no more are fired would prove
        // nothing.
        ASSERT_GT(view().stats.shots, 0) << "the gun fires while held";
        decide(outcome);
        const int shots = view().stats.shots, gold = profile()->getGoldNum();
        // Eight steps of a quarter second make two seconds, well past the result screen, which
        // comes about one second after the decision.
        for (int step = 0; step < 8; ++step) {   // the finger keeps moving, past the result screen
            touchMove(300.0f + 20.0f * float(step), 320);
            tickSeconds(0.25f);
        }
        touchUp(460, 320);
        EXPECT_TRUE(shown<VqWinUi>() || shown<VqLoseUi>()) << "the result screen came";
        EXPECT_EQ(view().stats.shots, shots) << "no shot after the decision";
        // The gold was read just after the decision, before a win's reward is added. With 490
        // left, a won fight must end at 1290 and a lost one at 490.
        EXPECT_EQ(profile()->getGoldNum(), gold + (outcome == Outcome::Win ? kVictoryGold : 0)) << "no gold spent after the decision";
    }
}

TEST_F(FightEndTest, ASkillArmedBeforeTheDecisionIsNeverCast)
{
    // The line skill is missing from this list because it stays active after the finger lifts; the
    // next test covers it.
    for (const int button : {kStrike, kBomb}) {
        SCOPED_TRACE(button);
        start(kTwoWalkersGate);
        // Cooldowns are cleared and the buttons brought up to date, otherwise the touch might find
        // a skill that is not ready.
        player()->setCDZero();
        scene()->refreshSkillButtons();
        touchDown(skillButton(button).x, skillButton(button).y);
        touchMove(400, 300);
        // The fight is decided between arming and release. The release is what would cast the
        // skill, so it has to come afterwards.
        decide(Outcome::Lose);
        touchUp(400, 300);
        tickSeconds(1.5f);
        EXPECT_EQ(view().stats.strikes + view().stats.bombs, 0);
        EXPECT_TRUE(scene()->getSkillArray().empty()) << "nothing falls on the field";
        EXPECT_EQ(profile()->getLocalInfo()->mNBombNum, 3) << "no bomb is spent";
    }
}

TEST_F(FightEndTest, TheLineBurningAtTheDecisionGoesOutAndLaterTouchesDrawNothing)
{
    start(kTwoWalkersGate);
    player()->setCDZero();
    scene()->refreshSkillButtons();
    // Releasing on the field does not end this skill: it leaves the drawing mode on, and later
    // touches would add points to the line.
    touchDown(skillButton(kLine).x, skillButton(kLine).y);
    touchMove(400, 300);
    touchUp(400, 300);
    ASSERT_TRUE(view().drawingLine);
    decide(Outcome::Lose);
    EXPECT_FALSE(view().drawingLine);
    // The mode is already off, and a fresh stroke across the field must not bring it back or leave
    // points behind.
    touchDown(300, 300);
    touchMove(500, 320);
    touchUp(500, 320);
    EXPECT_TRUE(scene()->getLinePoints().empty());
}

TEST_F(FightEndTest, NoPauseOpensBetweenTheDecisionAndTheResultScreen)
{
    struct Case {
        const char* name;
        unsigned gate;
        Outcome outcome;
        float untilScreen;
    };
    // Each wait is a little longer than the delay before that outcome's screen: 1.1 seconds for
    // the usual one, 3.1 for a boss's three-second fall.
    const Case cases[] = {{"a lost fight's last second", kTwoWalkersGate, Outcome::Lose, 1.1f},
                          {"a won fight's last second", kTwoWalkersGate, Outcome::Win, 1.1f},
                          {"a boss's three-second fall", kFlyBossGate, Outcome::Win, 3.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.gate);
        if (c.gate == kFlyBossGate) {
            // A boss falls by a call of its own, so decide, which uses the ordinary destroy, does
            // not fit this case.
            for (const engine::Ptr<VqMonster>& monster : scene()->getMonsterArray().snapshot()) monster->bossDestroy();
            tick();
        } else {
            decide(c.outcome);
        }
        // Both ways to a pause are tried, the back key and the button's handler. The director is
        // checked besides the screen, since a paused game with no screen would be just as wrong.
        back();
        scene()->onPauseEvent(nullptr);   // the pause button
        tick();
        EXPECT_EQ(shown<VqPauseUi>(), nullptr);
        EXPECT_FALSE(engine::Director::shared()->isPaused());
        // The result screen must still come on time, so the refused pauses have not held up the
        // fight.
        tickSeconds(c.untilScreen);
        EXPECT_TRUE(c.outcome == Outcome::Win ? shown<VqWinUi>() != nullptr : shown<VqLoseUi>() != nullptr) << "its screen comes";
    }
}

TEST_F(FightEndTest, ABossFallSavesTheWholeVictoryAtOnceAndTheBarrageHurtsNoMore)
{
    start(kFlyBossGate);
    tickSeconds(4.5f);   // into the first barrage
    const int hp = player()->getCurrentHP();
    for (const engine::Ptr<VqMonster>& monster : scene()->getMonsterArray().snapshot()) monster->bossDestroy();
    // Read after the boss has fallen but before the tick, so it holds the boss's own gold and not
    // yet the victory's 800. The file must then hold the sum of both.
    const int withTheBossGold = profile()->getGoldNum();
    tick();
    const PLAYER_LOCAL_INFO atTheFall = saved();
    // The lookup throws if the gate has no saved score, so a missing grade fails the test as
    // surely as a wrong one.
    EXPECT_EQ(atTheFall.mGateScores.at(kFlyBossGate), unsigned(view().grade)) << "the grade is saved at the fall";
    EXPECT_EQ(atTheFall.mGold, withTheBossGold + kVictoryGold) << "and the victory's gold with it, before its screen shows";
    tickSeconds(3.1f);
    ASSERT_NE(shown<VqWinUi>(), nullptr);
    EXPECT_EQ(player()->getCurrentHP(), hp) << "the barrage still falling hurts a decided fight no more";
    // Current health alone could hide a hit that was healed later; the lowest value reached
    // cannot.
    EXPECT_EQ(view().stats.lowestHp, hp);
    EXPECT_EQ(saved().mGold, profile()->getGoldNum()) << "what the screen's moment holds is kept";
}

TEST_F(FightEndTest, AWeaponSwitchedWithinAPullFiresNoVolleyItDidNotPayFor)
{
    start(kTwoWalkersGate, {kBurstWeapon, kGoldPerPullWeapon}, 500);
    touchDown(400, 300);
    tick(2);   // the free weapon's pull: its three volleys are due, the first a third of a beat on
    // The pull has been made but no volley has left yet, so the switch below falls between the
    // two.
    ASSERT_EQ(view().stats.shots, 0);
    scene()->nextWeaponEvent(nullptr);
    ASSERT_EQ(view().weaponInHand, unsigned(kGoldPerPullWeapon));
    // Until the gold weapon's first pull is paid, none of its bullets may fly.
    const int gold = profile()->getGoldNum();
    int unpaid = 0;
    // Runs for at most 60 frames and ends with the first payment, which shows as a change in gold.
    for (int frame = 0; frame < 60 && profile()->getGoldNum() == gold; ++frame) {
        const int before = bulletsOf(10110);
        tick();
        // The frame that pays may rightly add bullets, so it is not counted. Bullets that leave
        // the field lower the count, and the floor at 0 keeps them from cancelling unpaid ones:
        // from 2 to 1 adds 0, not -1.
        if (profile()->getGoldNum() == gold) unpaid += std::max(0, bulletsOf(10110) - before);
    }
    // Shows that the loop ended by a payment and not by running out of frames, in which case the
    // next check would say little.
    EXPECT_LT(profile()->getGoldNum(), gold) << "the held finger pulls the new weapon's trigger";
    EXPECT_EQ(unpaid, 0) << "the volleys left of the free weapon's pull are not the gold weapon's";
}

TEST_F(FightEndTest, TheAllyHoldsHerFireOnceTheFightIsDecided)
{
    start(kAllyGate);
    tickSeconds(20);   // she has landed and fires
    ASSERT_FALSE(scene()->getGirlArray().empty());
    const std::size_t bullets = scene()->getBulletArray().size();
    // Her bullets must be in the air first, or an unchanged count after the decision would mean
    // nothing.
    ASSERT_GT(bullets, 0u) << "her bursts fly";
    decide(Outcome::Lose);
    const std::size_t atTheDecision = scene()->getBulletArray().size();
    tickSeconds(0.2f);
    // At most, not equal: bullets already flying may hit or leave during these 0.2 seconds, but
    // none may be added.
    EXPECT_LE(scene()->getBulletArray().size(), atTheDecision) << "no new burst";
}

TEST_F(FightEndTest, TheHitPointLabelShowsWhatDecided)
{
    for (const unsigned gate : {kTwoWalkersGate, kFlyBossGate}) {
        SCOPED_TRACE(gate);
        start(gate);
        player()->hurt(player()->getTotalHP());
        // Long enough for the result screen to be up, so the label is read after the fight has
        // stopped and must not be stuck at an earlier value.
        tickSeconds(1.2f);
        ASSERT_NE(shown<VqLoseUi>(), nullptr);
        auto* label = dynamic_cast<engine::Label*>(findMember(scene(), "pHpLabel"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "0");
    }
}

TEST_F(FightEndTest, ATipShownAgainAfterTheLastOneFadedRemovesNothingThatIsNotThere)
{
    start(kTwoWalkersGate);
    scene()->showDodgeTip();
    scene()->showAntiInjuryTip();
    tickSeconds(1);   // both have faded and gone
    // Drops what the first pair of tips logged, so the check at the end concerns only the tips
    // shown again.
    clearLog();
    scene()->showDodgeTip();
    scene()->showAntiInjuryTip();
    // Here a tip of this kind is still up, so there is something to remove; the two calls before
    // it had nothing to remove.
    scene()->showDodgeTip();   // one still up: replaced
    EXPECT_FALSE(logged("no child with tag")) << (logLines().empty() ? "" : logLines().front());
}

TEST_F(FightEndTest, ThePauseOpenedUnderTheRageCutInTakesItsTouches)
{
    start(kTwoWalkersGate);
    // Fills the rage by counted kills until its button shows; the limit of 100 keeps a gauge that
    // never fills from hanging the test.
    for (int kill = 0; kill < 100 && !view().rageButtonShown; ++kill) scene()->addRageForKill(true);
    ASSERT_TRUE(view().rageButtonShown);
    scene()->onBaoEvent(nullptr);
    tickSeconds(0.5f);   // the cut-in shows
    back();
    tick();
    VqPauseUi* pause = shown<VqPauseUi>();
    ASSERT_NE(pause, nullptr);
    engine::MenuItem* goOn = findButton(pause, "onGoOnEvent");
    ASSERT_NE(goOn, nullptr);
    const engine::Rect box = goOn->worldBoundingBox();
    // A real tap at the button's place, not a call to its handler, because the question is whether
    // the pause or the cut-in receives the touch.
    tap(box.midX(), box.midY());
    tick();
    EXPECT_EQ(shown<VqPauseUi>(), nullptr) << "carry on, pressed over the cut-in, carries on";
    EXPECT_FALSE(engine::Director::shared()->isPaused());
    // Lets the interrupted rage run on. A count of 1 means that the pause neither lost the use nor
    // started a second one.
    tickSeconds(3);
    EXPECT_EQ(view().stats.rageUses, 1) << "and rage mode goes on where it stood";
}

}   // namespace
