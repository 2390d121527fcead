/*
 * Checks what the battle scene shows and how it begins, pauses and ends: draw order, health bar,
 * weapon in hand, countdown, tips, pause dialog, guide and the release of its actors. Each test
 * writes what it needs into the profile, starts a fight at a gate and then calls the scene's
 * methods directly or ticks time on. The pause state belongs to the shared director and not to the
 * scene, so a test that pauses has to resume before it starts another fight.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/VqGameManager.h"
#include "battle/VqGameScene.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqPlayer.h"
#include "battle/actors/VqWeapon.h"
#include "battle/screens/VqPauseUi.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "menu/VqGuideUi.h"
#include "profile/VqPlayerInfo.h"
#include "support/BattleFixture.h"

namespace {

constexpr unsigned kTwoRoadGate = 19202;   // map 901: three walkers a road, 1.5 s apart
constexpr unsigned kOneWalkerGate = 19203;

class BattleSceneTest : public BattleFixture {
protected:
    BattleSceneTest() : BattleFixture(withBattleTables()) {}

    // The monsters of the first wave, on the battlefield from the first frame.
    std::vector<engine::Ptr<VqMonster>> monsters() { return scene()->getMonsterArray().snapshot(); }
};

TEST_F(BattleSceneTest, LowerMonstersDrawOverHigherOnesAndEqualHeightsShareADepth)
{
    ASSERT_NE(startFight(kTwoRoadGate), nullptr);
    std::vector<engine::Ptr<VqMonster>> walkers = monsters();
    ASSERT_GE(walkers.size(), 3u);
    // Two walkers share a height at different x, and the third stands lower, so both equal and
    // different depths are covered.
    walkers[0]->setPosition(200, 300);
    walkers[1]->setPosition(500, 300);
    walkers[2]->setPosition(350, 120);
    scene()->setMonsterZorder();

    // Depth follows the lower edge of the monster, its y less half its height. With a height of
    // 80, y 300 gives 1000 - 260 = 740 and y 120 gives 1000 - 80 = 920, so the lower one is drawn
    // later.
    const int half = walkers[0]->getHeight() / 2;
    EXPECT_EQ(walkers[0]->getZOrder(), 1000 - (300 - half));
    EXPECT_EQ(walkers[0]->getZOrder(), walkers[1]->getZOrder());
    EXPECT_GT(walkers[2]->getZOrder(), walkers[0]->getZOrder()) << "the nearer monster is drawn on top";
}

TEST_F(BattleSceneTest, HealthBarIsAShareOfItsFullWidth)
{
    ASSERT_NE(startFight(kOneWalkerGate), nullptr);
    auto* bar = dynamic_cast<engine::Sprite*>(findMember(scene(), "pPlayerBlood"));
    ASSERT_NE(bar, nullptr);
    // With a total of 100 the hit points are also the percentage: 50 of 100 is half of the full
    // width 114, which is 57.
    profile()->getLocalInfo()->mTotalHp = 100;
    const struct {
        int hp;
        float width;
    } cases[] = {{100, 114}, {50, 57}, {0, 0}};
    for (const auto& c : cases) {
        player()->setCurrentHP(c.hp);
        // Called directly, so the bar is brought up to date without a tick in which the fight
        // would go on.
        scene()->setPlayerScale();
        // The width is read from the texture rectangle because the bar is cropped and not scaled.
        EXPECT_FLOAT_EQ(bar->getTextureRect().size.width, c.width) << c.hp << " of 100";
    }
}

TEST_F(BattleSceneTest, TheFightStartsWithTheRememberedWeaponOrTheNearestOneThereIs)
{
    // An index outside the list, below or above it, gives the last weapon, and an empty list gives
    // 10002.
    const struct {
        std::vector<uint32_t> equipped;
        int remembered;
        int inHand;
    } cases[] = {
        {{10002, 10003}, 1, 10003},
        {{10002, 10003}, 4, 10003},   // past the list: the last weapon
        {{10002, 10003}, -1, 10003},
        {{}, 0, 10002},   // nothing equipped: the starting rifle
    };
    for (const auto& c : cases) {
        // The profile is written anew before every start, since one fight follows another within
        // this test.
        PLAYER_LOCAL_INFO& info = *profile()->getLocalInfo();
        info.mEquipWeapons = c.equipped;
        info.mCurWeaponIdx = c.remembered;
        ASSERT_NE(startFight(kOneWalkerGate), nullptr);
        // The list of the fight is an exact copy even when it is empty: the starting rifle in hand
        // is not added to it.
        EXPECT_EQ(info.mFightWeapons, c.equipped);
        EXPECT_EQ(player()->getWeapon()->getLocalInfo()->getLocalInfo()->mId, c.inHand) << "remembered " << c.remembered;
        EXPECT_EQ(info.mCurWeaponIdx, c.remembered) << "the remembered index stays as it was";
    }
}

TEST_F(BattleSceneTest, WeaponSwitchingStopsAtBothEndsOfTheList)
{
    profile()->getLocalInfo()->mEquipWeapons = {10002, 10003};
    // Index 4 lies past the two weapons, so the fight starts with 10003. One step back must then
    // give 10002, which shows that the scene counts from the weapon in hand and not from the
    // stored 4.
    profile()->getLocalInfo()->mCurWeaponIdx = 4;
    ASSERT_NE(startFight(kOneWalkerGate), nullptr);
    scene()->nextWeaponEvent(nullptr);
    EXPECT_EQ(player()->getWeapon()->getLocalInfo()->getLocalInfo()->mId, 10003) << "already the last weapon";
    scene()->previousWeaponEvent(nullptr);
    EXPECT_EQ(player()->getWeapon()->getLocalInfo()->getLocalInfo()->mId, 10002);
    scene()->previousWeaponEvent(nullptr);
    EXPECT_EQ(player()->getWeapon()->getLocalInfo()->getLocalInfo()->mId, 10002) << "no wrap-around";
    // Of the four calls just one changes the weapon, and only that one may sound.
    EXPECT_EQ(timesPlayed("80042.wav"), 1);
}

TEST_F(BattleSceneTest, CountdownSoundsOncePerSecondThenCloses)
{
    // Cleared before the start, because the countdown begins with the fight.
    recordedAudio().clear();
    ASSERT_NE(startFight(kOneWalkerGate), nullptr);
    const std::vector<std::string> countdown = {"80043.wav", "80044.wav", "80045.wav", "80046.wav"};
    std::vector<std::string> heard;
    std::vector<int> frames;
    // Five seconds for four sounds: the last second shows that no further countdown sound follows.
    for (int frame = 1; frame <= 5 * 60; ++frame) {
        // Remembering the count before the tick ties every new sound to the frame that played it.
        // The index is used on playedSounds, so that list has to run in step with effectPlays.
        const std::size_t before = recordedAudio().effectPlays().size();
        tick();
        const std::vector<std::string> played = playedSounds();
        for (std::size_t i = before; i < played.size(); ++i)
            for (const std::string& sound : countdown)
                if (played[i] == sound) {
                    heard.push_back(sound);
                    frames.push_back(frame);
                }
    }
    EXPECT_EQ(heard, countdown);
    ASSERT_EQ(frames.size(), 4u);
    // The sound of second n is due near frame n * 60, the third near 180, with two frames allowed
    // either way.
    for (int second = 1; second <= 4; ++second) EXPECT_NEAR(frames[second - 1], second * 60, 2) << heard[second - 1];
}

TEST_F(BattleSceneTest, ABlowThatDidNoHarmShowsItsTipOverTheSoldier)
{
    // Three calls leave two nodes, one for each tag, because the second dodge tip takes the place
    // of the first.
    ASSERT_NE(startFight(kOneWalkerGate), nullptr);
    scene()->showDodgeTip();
    scene()->showDodgeTip();
    scene()->showAntiInjuryTip();
    int tips = 0;
    for (engine::Node* child : scene()->getUINode()->getChildren())
        if (child->getTag() == 11 || child->getTag() == 12) {
            ++tips;
            EXPECT_NEAR(child->getPositionX(), player()->getPositionX(), 1) << "over the player";
        }
    EXPECT_EQ(tips, 2) << "a new tip replaces the one of its kind";
    tickSeconds(1);
    for (engine::Node* child : scene()->getUINode()->getChildren()) EXPECT_NE(child->getTag(), 12) << "gone after half a second";
}

TEST_F(BattleSceneTest, PauseButtonAndBackKeyFreezeTheFightUnderThePauseDialog)
{
    ASSERT_NE(startFight(kOneWalkerGate), nullptr);
    EXPECT_FALSE(scene()->view().overlayShown) << "the HUD itself is no overlay";
    recordedAudio().clear();
    // The dialog, the pause and the saved profile are all expected at once, without a tick in
    // between.
    back();
    EXPECT_TRUE(engine::Director::shared()->isPaused());
    EXPECT_NE(findNode(scene(), [](engine::Node* node) { return dynamic_cast<VqPauseUi*>(node) != nullptr; }), nullptr);
    EXPECT_EQ(timesPlayed("80003.wav"), 1);
    EXPECT_TRUE(engine::FileUtils::shared().isFileExist(writableDirectory() + "user.sys"));
    EXPECT_TRUE(scene()->view().overlayShown);

    // The position is copied, so it can be compared after a second of ticks that must not move the
    // walker.
    const engine::Vec2 walker = scene()->getMonsterArray().items().front()->getPosition();
    tickSeconds(1);
    EXPECT_EQ(scene()->getMonsterArray().items().front()->getPosition(), walker) << "frozen while paused";

    back();
    // This tick would open the dialog again if the key press that closed it also reached the scene
    // beneath.
    tick();
    EXPECT_FALSE(engine::Director::shared()->isPaused()) << "the back key that closes the dialog does not open it again";
    EXPECT_EQ(findNode(scene(), [](engine::Node* node) { return dynamic_cast<VqPauseUi*>(node) != nullptr; }), nullptr);
    tick();
    back();
    EXPECT_TRUE(engine::Director::shared()->isPaused()) << "and the next one does";
}

TEST_F(BattleSceneTest, TheFirstGateOpensWithItsGuideOnceTheWeaponScreenGuideWasSeen)
{
    // At step 0 the guide opens and pauses the fight; at step 1 the same gate starts without it.
    profile()->setStep(0);
    ASSERT_NE(startFight(19201), nullptr);
    EXPECT_NE(findNode(scene()->getUINode(), [](engine::Node* node) { return dynamic_cast<VqGuideUi*>(node) != nullptr; }), nullptr);
    EXPECT_TRUE(engine::Director::shared()->isPaused());
    EXPECT_TRUE(scene()->view().overlayShown);

    profile()->setStep(1);
    // The guide left the shared director paused, and that would carry over into the second fight.
    engine::Director::shared()->resume();
    ASSERT_NE(startFight(19201), nullptr);
    EXPECT_EQ(findNode(scene()->getUINode(), [](engine::Node* node) { return dynamic_cast<VqGuideUi*>(node) != nullptr; }), nullptr);
}

TEST_F(BattleSceneTest, LeavingTheFightLeavesNoActorAlive)
{
    ASSERT_NE(startFight(kTwoRoadGate), nullptr);
    // The touch is held and not lifted, so that bullets are in the air when the scene is left.
    touchDown(300, 300);
    tickSeconds(1);
    ASSERT_FALSE(scene()->getBulletArray().empty());
    // These pointers keep the objects alive past the scene and hold one reference each, so a count
    // of 1 later means nobody else holds them.
    engine::Ptr<VqGameScene> battle = scene();
    engine::Ptr<VqMonster> monster = scene()->getMonsterArray().items().front();
    engine::Ptr<VqPlayer> soldier = player();

    runScene(engine::Scene::create());
    tick();
    EXPECT_EQ(battle->referenceCount(), 1u) << "no actor or action keeps the battle layer";
    EXPECT_TRUE(battle->getMonsterArray().empty());
    EXPECT_TRUE(battle->getBulletArray().empty());
    // The battle layer has to go first: only then is it certain that its own references to the
    // actors are gone before theirs are counted.
    battle = nullptr;
    EXPECT_EQ(monster->referenceCount(), 1u) << "only this test holds the monster";
    EXPECT_EQ(soldier->referenceCount(), 1u) << "only this test holds the player";
}

}   // namespace
