// The first gate's tutorial in the battle: the guides at their waves, each freezing the fight until
// a tap that advances and saves the step; none on other gates or once the tutorial is over.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/VqGameManager.h"
#include "battle/VqGameScene.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqPlayer.h"
#include "battle/rules/VqRageRules.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "menu/VqGuideUi.h"
#include "profile/VqPlayerInfo.h"
#include "profile/VqSaveFile.h"
#include "support/BattleFixture.h"

namespace {

constexpr unsigned kFirstGate = 19201;

class BattleGuidesTest : public BattleFixture {
protected:
    // The guide over the fight and the file it was read from (its member-less root has no name, so
    // the label texts tell the guides apart).
    VqGuideUi* guide() const
    {
        return dynamic_cast<VqGuideUi*>(
            findNode(scene()->getUINode(), [](engine::Node* node) { return dynamic_cast<VqGuideUi*>(node) != nullptr; }));
    }
    unsigned waveNo() const { return VqGameManager::sharedGameManager()->getCurrentWaveNo(); }

    // A fight on the first gate that nothing can end: the post is shielded for good.
    void startShieldedFight(unsigned gateId, int step)
    {
        profile()->setStep(step);
        ASSERT_NE(startSteadyFight(gateId), nullptr);
        player()->raiseShield();
    }
    // Ticks until a guide shows or `seconds` have passed; the wave number when it showed.
    std::optional<unsigned> tickUntilGuide(float seconds)
    {
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            if (guide()) return waveNo();
            tick();
        }
        return guide() ? std::optional<unsigned>(waveNo()) : std::nullopt;
    }
    // The fight stands still under the guide: a second of ticks moves no monster.
    void expectFrozen(const std::string& which)
    {
        EXPECT_TRUE(engine::Director::shared()->isPaused()) << which;
        EXPECT_TRUE(scene()->view().overlayShown) << which;
        std::vector<engine::Vec2> before;
        for (const auto& monster : scene()->getMonsterArray().items()) before.push_back(monster->getPosition());
        tickSeconds(1);
        std::vector<engine::Vec2> after;
        for (const auto& monster : scene()->getMonsterArray().items()) after.push_back(monster->getPosition());
        EXPECT_EQ(after, before) << which;
    }
    int savedStep() const
    {
        PLAYER_LOCAL_INFO stored;
        const auto bytes = engine::FileUtils::shared().getFileData(writableDirectory() + VqSaveFile::kProfileName);
        if (!bytes || !VqSaveFile::decode(*bytes, stored)) return -100;
        return stored.mStep;
    }
};

TEST_F(BattleGuidesTest, TheFirstFightShowsItsGuidesInOrderAtTheirWavesEachSavedWhenClosed)
{
    startShieldedFight(kFirstGate, 0);
    ASSERT_NE(guide(), nullptr) << "the first guide opens the fight";
    expectFrozen("guide 1");
    tap(400, 240);
    EXPECT_EQ(profile()->getStep(), 1);
    EXPECT_EQ(savedStep(), 1);

    // Guides 2, 3 and 4 at the third wave, one after the other; 9 when the fourth wave starts.
    const struct {
        unsigned wave;
        int stepAfter;
    } chain[] = {{3, 2}, {3, 3}, {3, 4}, {4, 5}};
    for (const auto& next : chain) {
        const std::string which = "the guide closed into step " + std::to_string(next.stepAfter);
        const std::optional<unsigned> shownAt = tickUntilGuide(60);
        ASSERT_TRUE(shownAt) << which;
        EXPECT_EQ(*shownAt, next.wave) << which;
        if (next.stepAfter == 2) {
            for (int button = 0; button < 3; ++button)
                EXPECT_TRUE(player()->analysisSkillCondition(button)) << "the skills guide finds button " << button << " ready";
        }
        expectFrozen(which);
        tap(400, 240);
        EXPECT_EQ(guide(), nullptr) << which;
        EXPECT_FALSE(engine::Director::shared()->isPaused()) << which;
        EXPECT_EQ(profile()->getStep(), next.stepAfter);
        EXPECT_EQ(savedStep(), next.stepAfter) << "closing a guide saves the step";
    }
    EXPECT_FALSE(tickUntilGuide(20)) << "the tutorial is over";
}

TEST_F(BattleGuidesTest, TheBannersOfTheThirdWaveWaitUnseenUnderItsGuidesThenPlayWhole)
{
    startShieldedFight(kFirstGate, 1);
    ASSERT_TRUE(tickUntilGuide(60));
    const int tags[] = {2049, 2048};   // the props' and the ally's
    for (const int tag : tags) ASSERT_NE(scene()->getUINode()->getChildByTag(tag), nullptr) << "banner " << tag << " came with the wave";
    // The three guides of the third wave, one after the other.
    for (int shown = 0; shown < 3; ++shown) {
        ASSERT_NE(guide(), nullptr) << "guide " << shown;
        tickSeconds(1);
        for (const int tag : tags)
            EXPECT_EQ(scene()->getUINode()->getChildByTag(tag)->getOpacity(), 0) << "guide " << shown << ": no faint banner behind it";
        tap(400, 240);
        tickUntilGuide(0.1f);
    }
    ASSERT_EQ(guide(), nullptr);
    tickSeconds(0.4f);
    for (const int tag : tags) EXPECT_EQ(scene()->getUINode()->getChildByTag(tag)->getOpacity(), 255) << "then it slams in";
    tickSeconds(2.5f);
    for (const int tag : tags) EXPECT_EQ(scene()->getUINode()->getChildByTag(tag), nullptr) << "and goes once faded";
}

TEST_F(BattleGuidesTest, AFullRageBarShowsTheRageGuideInsteadOfTheWeaponSwitchGuide)
{
    startShieldedFight(kFirstGate, 4);
    ASSERT_EQ(guide(), nullptr);
    for (int kill = 0; kill * kVqRagePerKill < kVqRageFull; ++kill) scene()->addRageForKill(false);
    ASSERT_NE(guide(), nullptr);
    expectFrozen("guide 5");
    tap(400, 240);
    EXPECT_EQ(savedStep(), 5);
    EXPECT_FALSE(tickUntilGuide(60)) << "the fourth wave's guide waited for the same step";
}

TEST_F(BattleGuidesTest, NoGuideOnAnotherGateOrOnceTheTutorialIsOver)
{
    const struct {
        unsigned gate;
        int step;
    } cases[] = {{19202, 1}, {19202, 4}, {kFirstGate, 5}};
    for (const auto& c : cases) {
        startShieldedFight(c.gate, c.step);
        EXPECT_FALSE(tickUntilGuide(70)) << c.gate << " at step " << c.step;
        EXPECT_EQ(profile()->getStep(), c.step);
    }
}

// A first fight that ends before its last guide leaves the tutorial behind it: the next fight on
// the first gate shows none.
TEST_F(BattleGuidesTest, TheEndOfTheFirstFightClosesTheGuidesItDidNotReach)
{
    profile()->setStep(2);
    ASSERT_NE(startSteadyFight(kFirstGate), nullptr);
    player()->setCurrentHP(0);
    tickSeconds(1.5f);
    ASSERT_EQ(scene()->view().result, VqFightView::Result::Lose);
    EXPECT_EQ(profile()->getStep(), 5);
    EXPECT_EQ(savedStep(), 5);
}

// The menus' guides save too: a player who closes the weapon screen's guide and quits does not see it again.
TEST_F(BattleGuidesTest, ClosingAMenuGuideSavesTheStep)
{
    profile()->setStep(-1);
    runScene(engine::Scene::create());
    VqGuideUi* weaponGuide = VqGuideUi::getInstance("ccb/vq_guide6_ui.ccbi");
    ASSERT_NE(weaponGuide, nullptr);
    engine::Director::shared()->getRunningScene()->addChild(weaponGuide);
    tick();
    tap(400, 240);
    EXPECT_EQ(savedStep(), 0);
}

}   // namespace
