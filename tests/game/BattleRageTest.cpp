// Rage in a real fight: kills fill the bar, a full bar gives way to the button, and the button's
// rage mode freezes the field under its cut-in, shields the post and rains strikes before the fight
// goes on; a fight decided under the cut-in stays decided.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "app/VqGameManager.h"
#include "battle/VqGameScene.h"
#include "battle/actors/VqBullet.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqPlayer.h"
#include "battle/actors/VqSkill.h"
#include "battle/fx/VqClutchTime.h"
#include "battle/rules/VqRageRules.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "support/BattleFixture.h"

namespace {

// The height of the full bar's picture, which the shown part is measured against.
constexpr float kRageBarHeight = 179;
constexpr float kCutInTime = 3.0f;     // the cut-in shows 2.5 s and fades 0.5 s
constexpr float kStrikesTime = 3.2f;   // ten strikes, one every 0.3 s, the last after 3 s

// Reaches into the running scene for what rage shows: the bar and its button are found by their
// layout names, the cut-in and the dark layer by their types.
class BattleRageTest : public BattleFixture {
protected:
    // Adds the fewest plain kills that fill the bar. At 6 points a kill and 80 for a full bar that
    // is 14, since 13 kills reach 78.
    void fillRage()
    {
        for (int kill = 0; kill * kVqRagePerKill < kVqRageFull; ++kill) scene()->addRageForKill(false);
    }
    engine::MenuItem* rageButton() const { return findButton(scene(), "onBaoEvent"); }
    engine::Sprite* rageBar() const { return dynamic_cast<engine::Sprite*>(findMember(scene(), "pBaoBar")); }
    VqClutchTime* cutIn() const
    {
        return dynamic_cast<VqClutchTime*>(
            findNode(scene(), [](engine::Node* node) { return dynamic_cast<VqClutchTime*>(node) != nullptr; }));
    }
    // Looks for a visible colour layer under the game node. A layer that is kept but hidden does
    // not count as dark.
    bool fieldIsDark() const
    {
        return findNode(scene()->getGameNode(),
                        [](engine::Node* node) { return dynamic_cast<engine::LayerColor*>(node) && node->isVisible(); }) != nullptr;
    }
    // The positions come in the array's order, so comparing two results shows any monster that
    // moved, came or went.
    std::vector<engine::Vec2> monsterPositions() const
    {
        std::vector<engine::Vec2> positions;
        for (const auto& monster : scene()->getMonsterArray().items()) positions.push_back(monster->getPosition());
        return positions;
    }
    int rageStrikesOnField() const
    {
        // One local list, so that begin and end belong to the same container.
        const auto skills = scene()->getSkillArray().items();
        return int(std::count_if(skills.begin(), skills.end(), [](const engine::Ptr<VqSkill>& skill) {
            return skill->getLocalInfo() && skill->getLocalInfo()->getLocalInfo()->mId == 13015;
        }));
    }
};

// The bar grows by cropping its picture. After one plain kill the shown height is 6 / 80 x 179 =
// 13.425 and the crop starts at 165.575, so that its lower edge stays at 179.
TEST_F(BattleRageTest, KillsFillTheBarFromItsBottomAHeadshotTwiceAsMuch)
{
    ASSERT_NE(startSteadyFight(19201), nullptr);
    engine::Sprite* bar = rageBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible()) << "the empty bar shows from the start";
    EXPECT_FLOAT_EQ(bar->getTextureRect().size.height, 0);

    VqGameManager* fight = VqGameManager::sharedGameManager();
    int points = 0;
    // A snapshot, because destroying a walker may change the live array during the loop. Its
    // references also keep the walkers alive.
    const std::vector<engine::Ptr<VqMonster>> walkers = scene()->getMonsterArray().snapshot();
    ASSERT_GE(walkers.size(), 3u);
    for (const engine::Ptr<VqMonster>& walker : walkers) {
        // Whether a kill counts as a headshot is settled inside destroy(). A streak that grew
        // across the call tells the test which number of points to expect.
        const int streak = fight->m_headshotStreak;
        walker->destroy();
        points += fight->m_headshotStreak > streak ? kVqRagePerHeadshot : kVqRagePerKill;
        const engine::Rect shown = bar->getTextureRect();
        EXPECT_FLOAT_EQ(shown.size.height, float(points) / kVqRageFull * kRageBarHeight) << points;
        EXPECT_FLOAT_EQ(shown.origin.y + shown.size.height, kRageBarHeight) << "the lower part of the picture";
    }
    // Holds as long as the walkers are worth fewer than 80 points together. Six headshots make 72,
    // a seventh would fill the bar.
    EXPECT_FALSE(rageButton()->isVisible()) << "a bar below full keeps its button hidden";
}

TEST_F(BattleRageTest, AFullBarShowsTheButtonAndItsSparklesAndSoundsOnce)
{
    ASSERT_NE(startSteadyFight(19201), nullptr);
    fillRage();
    EXPECT_FALSE(rageBar()->isVisible());
    EXPECT_TRUE(rageButton()->isVisible());
    auto* sparkles = dynamic_cast<engine::ParticleSystem*>(findMember(scene(), "pBaoFx"));
    ASSERT_NE(sparkles, nullptr) << "the layout's sparkles are real particle systems";
    EXPECT_TRUE(sparkles->isVisible());
    EXPECT_TRUE(sparkles->isActive());
    EXPECT_EQ(timesPlayed("80029.ogg"), 1);

    // More kills and a second of drawing on a bar that is already full: neither may count as a new
    // fill or repeat the sound.
    for (int kill = 0; kill < 5; ++kill) scene()->addRageForKill(kill % 2 == 0);
    tickSeconds(1);
    EXPECT_EQ(timesPlayed("80029.ogg"), 1) << "however often a full bar is drawn again";
    EXPECT_EQ(scene()->view().rageFills, 1);
    EXPECT_TRUE(scene()->view().rageButtonShown);
}

// Follows rage mode through its phases in order: the cut-in with the field frozen, the strikes
// under the shield, then the ordinary fight. The waits add up, so changing one shifts the checks
// after it.
TEST_F(BattleRageTest, RageFreezesTheFieldShieldsThePostThenRainsStrikesAndTheFightGoesOn)
{
    ASSERT_NE(startSteadyFight(19201), nullptr);
    // Until a walker strikes the post once a second.
    for (int second = 0; second < 40 && player()->getCurrentHP() == player()->getTotalHP(); ++second) tickSeconds(1);
    ASSERT_LT(player()->getCurrentHP(), player()->getTotalHP()) << "a walker reached the post";
    fillRage();
    // Taken while a walker is already striking the post. Hit points that stay the same from here
    // on therefore show the shield at work, not a lack of attackers.
    const int hp = player()->getCurrentHP();
    const std::vector<engine::Vec2> frozen = monsterPositions();

    rageButton()->activate();
    EXPECT_EQ(timesPlayed("80040.ogg"), 1);
    EXPECT_NE(cutIn(), nullptr);
    EXPECT_TRUE(scene()->view().overlayShown) << "the cut-in holds the touches";
    EXPECT_FALSE(scene()->view().rageButtonShown);
    EXPECT_TRUE(rageBar()->isVisible()) << "the bar is back, empty";
    EXPECT_FLOAT_EQ(rageBar()->getTextureRect().size.height, 0);
    EXPECT_TRUE(fieldIsDark());
    EXPECT_TRUE(player()->isShield());
    EXPECT_FALSE(scene()->isScheduled(&VqGameScene::updateWave));

    tap(400, 300);
    // Stops 0.1 s before the cut-in ends. The 0.2 s step further down then crosses that end.
    tickSeconds(kCutInTime - 0.1f);
    EXPECT_EQ(monsterPositions(), frozen) << "nothing walks under the cut-in";
    EXPECT_EQ(player()->getCurrentHP(), hp);
    EXPECT_TRUE(scene()->getBulletArray().empty()) << "the tap under the cut-in fired nothing";
    EXPECT_EQ(timesPlayed("80028.ogg"), 0);

    tickSeconds(0.2f);
    EXPECT_EQ(cutIn(), nullptr);
    EXPECT_EQ(timesPlayed("80028.ogg"), 1) << "the strikes begin";
    EXPECT_TRUE(scene()->isScheduled(&VqGameScene::updateWave));
    touchDown(400, 300);   // rage mode still ignores the battlefield
    // The strikes are counted from here, so that earlier plays of the same sound do not matter.
    const int strikesBefore = timesPlayed("80023.ogg");
    // Long enough for the first strike, which comes 0.3 s after the strikes begin.
    tickSeconds(0.5f);
    EXPECT_FALSE(player()->isFiring());
    EXPECT_TRUE(scene()->getBulletArray().empty());
    EXPECT_GT(rageStrikesOnField(), 0);
    // Completes 3.2 s from the count above, past the last strike at 3 s, which also takes the
    // shield and the darkness away.
    tickSeconds(kStrikesTime - 0.5f);
    EXPECT_EQ(timesPlayed("80023.ogg") - strikesBefore, 10) << "about ten strikes in three seconds";
    EXPECT_EQ(player()->getCurrentHP(), hp) << "the shield held until the strikes ended";
    EXPECT_FALSE(player()->isShield());
    EXPECT_FALSE(fieldIsDark());

    // The finger put down during rage mode is lifted first, so that it is a fresh press that
    // starts the firing.
    touchUp(400, 300);
    touchDown(400, 300);
    tickSeconds(0.5f);
    EXPECT_TRUE(player()->isFiring()) << "the battlefield answers again";
    EXPECT_TRUE(scene()->isScheduled(&VqGameScene::updateLayer));
}

TEST_F(BattleRageTest, RageModeEarnsNoRage)
{
    ASSERT_NE(startSteadyFight(19201), nullptr);
    fillRage();
    rageButton()->activate();
    // Twenty headshots would be worth 240 points, three full bars, yet nothing may be added while
    // rage mode runs.
    for (int kill = 0; kill < 20; ++kill) scene()->addRageForKill(true);
    EXPECT_FLOAT_EQ(rageBar()->getTextureRect().size.height, 0);
    rageButton()->activate();
    EXPECT_EQ(timesPlayed("80040.ogg"), 1) << "the hidden button does nothing in rage mode";
}

// A fixture of its own, because it hands the battle tables to BattleFixture, while BattleRageTest
// runs on the default setup.
class BattleRageEndTest : public BattleFixture {
protected:
    BattleRageEndTest() : BattleFixture(withBattleTables()) {}
};

// The cut-in outlives the fight: its end must not restart the waves, the HUD or the monsters.
TEST_F(BattleRageEndTest, AFightDecidedUnderTheCutInStaysDecided)
{
    ASSERT_NE(startSteadyFight(19203), nullptr);   // one wave, one walker a road
    for (int kill = 0; kill * kVqRagePerKill < kVqRageFull; ++kill) scene()->addRageForKill(false);
    findButton(scene(), "onBaoEvent")->activate();
    // The gate has a single wave, so killing its walkers decides the fight while the cut-in is
    // still up.
    for (const engine::Ptr<VqMonster>& walker : scene()->getMonsterArray().snapshot()) walker->destroy();
    // Enough for the victory to be declared, and well short of the cut-in's 3 s.
    tickSeconds(1.2f);
    ASSERT_EQ(scene()->view().result, VqFightView::Result::Win);

    // 4.2 s after the button the cut-in has been over for more than a second. Had the strikes
    // begun, several would have sounded by now.
    tickSeconds(kCutInTime);
    EXPECT_FALSE(scene()->isScheduled(&VqGameScene::updateWave));
    EXPECT_FALSE(scene()->isScheduled(&VqGameScene::updateLayer));
    EXPECT_EQ(timesPlayed("80028.ogg"), 0) << "no strikes after the victory";
    EXPECT_EQ(timesPlayed("80023.ogg"), 0);
    EXPECT_FALSE(player()->isShield());
    // A wave timer that was started again would show as a changed number after another second.
    const unsigned waveNo = VqGameManager::sharedGameManager()->getCurrentWaveNo();
    tickSeconds(1);
    EXPECT_EQ(VqGameManager::sharedGameManager()->getCurrentWaveNo(), waveNo) << "the wave timer stays stopped";
}

}   // namespace
