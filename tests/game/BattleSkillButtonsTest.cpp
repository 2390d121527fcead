// The three skill buttons of the first gate's fight, played through the touch handlers: the strike
// where the finger is lifted, the line the finger draws, the bombs held, and what each upgrade of
// the strike and the bomb changes.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/VqGameScene.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqPlayer.h"
#include "battle/actors/VqSkill.h"
#include "data/VqResourcePaths.h"
#include "engine/base/Ptr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "profile/VqPlayerInfo.h"
#include "profile/VqSaveFile.h"
#include "support/BattleFixture.h"

namespace {

using engine::Vec2;

constexpr unsigned kFirstGate = 19201;
// A tutorial step late enough that the fight runs without the tutorial.
constexpr int kPastTheTutorial = 5;
// Button numbers, which are also the indexes of the player's cooldowns.
constexpr int kStrike = 0, kLine = 1, kBomb = 2;
constexpr float kStrikeCooldown = 15, kLineCooldown = 30, kBombCooldown = 30;   // skills 13001-13003

class BattleSkillButtonsTest : public BattleFixture {
protected:
    // The first gate with the tutorial behind it, every upgrade at `level`, `bombs` held; its own
    // waves stopped and its monsters taken off, so that only the monsters a test places stand there.
    void startFirstGate(int bombs, int level = 1)
    {
        // The profile is filled in before the fight is started, so the fight opens with these
        // bombs and levels.
        PLAYER_LOCAL_INFO& info = *profile()->getLocalInfo();
        info.mStep = kPastTheTutorial;
        info.mNBombNum = bombs;
        std::fill(std::begin(info.mUpLevels), std::end(info.mUpLevels), level);
        ASSERT_NE(startSteadyFight(kFirstGate), nullptr);
        scene()->unschedule(&VqGameScene::updateWave);
        // The loop runs over a snapshot because its body takes monsters out of the array itself.
        // The snapshot's pointers also hold each monster between its leaving the array and its
        // leaving the scene.
        for (const engine::Ptr<VqMonster>& monster : scene()->getMonsterArray().snapshot()) {
            scene()->getMonsterArray().remove(monster);
            monster->removeFromParent();
        }
    }

    // A monster that stands where it is put and never strikes: its hit points count the damage.
    VqMonster* standing(Vec2 at, int hp = 100000)
    {
        // Value initialisation zeroes the fields that are not set below. The default hit points
        // are far above what a test deals, at most some thousands, so the target survives and the
        // loss can be read as a sum.
        MONSTER_LOCAL_INFO r{};
        r.mId = 12001, r.mResId = 12001, r.mHeight = 72, r.mHitSize = 44, r.mHp = hp, r.mAttackRange = 0;
        r.mDieEffId = 20001, r.mSkillId = -1, r.mGold = 8;
        return placeMonster(r, at);
    }

    // Finds the button by the scene's member name, so these strings have to follow any renaming
    // there. A missing button fails the test but still returns a point, which spares the callers a
    // null check.
    Vec2 button(int k) const
    {
        const char* names[3] = {"pSkillOne", "pSkillTwo", "pSkillThree"};
        engine::Node* node = findMember(scene(), names[k]);
        EXPECT_NE(node, nullptr) << names[k];
        return node ? node->getPosition() : Vec2{};
    }
    auto* buttonSprite(int k) const
    {
        const char* names[3] = {"pSkillOne", "pSkillTwo", "pSkillThree"};
        return dynamic_cast<engine::Sprite*>(findMember(scene(), names[k]));
    }
    // The HUD's shown sprite of that picture; null when it is hidden or missing.
    engine::Sprite* shown(const char* picture) const
    {
        for (engine::Node* child : scene()->getUINode()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // The picture is looked for as a part of the texture's name, so a path in front of it
            // does not matter. Sprites without a texture are passed over.
            if (sprite && sprite->isVisible() && sprite->getTexture() && sprite->getTexture()->getName().find(picture) != std::string::npos)
                return sprite;
        }
        return nullptr;
    }
    engine::ProgressTimer* bar(int k) const
    {
        // The three bars take the places of the cooldown pictures, in the HUD, in button order.
        std::vector<engine::ProgressTimer*> bars;
        for (engine::Node* child : scene()->getUINode()->getChildren())
            if (auto* progress = dynamic_cast<engine::ProgressTimer*>(child)) bars.push_back(progress);
        // Anything but exactly three bars gives null, since the index would then no longer stand
        // for the button.
        return bars.size() == 3 ? bars[std::size_t(k)] : nullptr;
    }

    // Press the button, slide to the point and let go there.
    void castAt(int k, Vec2 at)
    {
        const Vec2 from = button(k);
        touchDown(from.x, from.y);
        touchMove(at.x, at.y);
        touchUp(at.x, at.y);
    }

    // Gathers the skills of one id that are in the scene's list at this moment; the plain pointers
    // are for use before the next tick, which may end a skill.
    std::vector<VqSkill*> skillsOf(int skillId) const
    {
        std::vector<VqSkill*> found;
        for (const engine::Ptr<VqSkill>& skill : scene()->getSkillArray().items())
            if (skill->getLocalInfo() && skill->getLocalInfo()->getLocalInfo()->mId == skillId) found.push_back(skill);
        return found;
    }

    // Reads the count back from the profile file on disk and decodes it, so it shows what was
    // really saved and not what the profile holds in memory.
    int savedBombs() const
    {
        std::ifstream file(writableDirectory() + VqSaveFile::kProfileName, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        PLAYER_LOCAL_INFO saved;
        EXPECT_TRUE(VqSaveFile::decode(bytes, saved));
        return saved.mNBombNum;
    }
};

// Upgrade item 1 lengthens the strike to its derived value: 3.5 s at level 1, 17 s at level 10.
TEST_F(BattleSkillButtonsTest, AfterItsCooldownTheStrikeBurnsUnderTheLiftedFingerForTheUpgradesSeconds)
{
    struct Case {
        int level;
        float seconds;
    };
    // The two levels are the ends of the range under test, and each runs in a freshly started
    // fight.
    for (const Case& c : {Case{1, 3.5f}, Case{10, 17.0f}}) {
        SCOPED_TRACE(c.level);
        startFirstGate(0, c.level);
        // 20 from the point of the cast, well inside the reach.
        VqMonster* under = standing({420, 300});
        VqMonster* beside = standing({400, 300 + 81});   // just out of the strike's reach of 80
        // 13.5 s have passed at the early press, and the 1.6 s after it bring the total to 15.1,
        // just past the cooldown.
        tickSeconds(kStrikeCooldown - 1.5f);
        touchDown(button(kStrike).x, button(kStrike).y);
        EXPECT_EQ(timesPlayed("80031.ogg"), 1) << "still cooling shortly before the end";
        EXPECT_EQ(shown(VqResourcePaths::kSmallAimMark), nullptr);
        touchUp(button(kStrike).x, button(kStrike).y);
        tickSeconds(1.6f);

        const Vec2 from = button(kStrike);
        touchDown(from.x, from.y);
        // A first stop away from the target shows that the mark follows the finger and that
        // nothing is cast before the lift.
        touchMove(300, 200);
        engine::Sprite* mark = shown(VqResourcePaths::kSmallAimMark);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->getPosition(), Vec2(300, 200)) << "the aiming mark follows the finger";
        touchMove(400, 300);
        touchUp(400, 300);
        EXPECT_FALSE(mark->isVisible());
        EXPECT_EQ(timesPlayed("80023.ogg"), 1);
        const std::vector<VqSkill*> strikes = skillsOf(13001);
        ASSERT_EQ(strikes.size(), 1u);
        EXPECT_EQ(strikes[0]->getPosition(), Vec2(400, 300));
        EXPECT_EQ(strikes[0]->getParent(), scene()->getGameNode());
        EXPECT_EQ(strikes[0]->getZOrder(), 1026);
        EXPECT_FALSE(player()->analysisSkillCondition(kStrike)) << "cooling again";

        const int hp = under->getHp();
        // Looks 0.1 s before and 0.1 s after the expected end, which pins the burning time from
        // both sides.
        tickSeconds(c.seconds - 0.1f);
        EXPECT_EQ(skillsOf(13001).size(), 1u) << "still burning";
        tickSeconds(0.2f);
        EXPECT_TRUE(skillsOf(13001).empty()) << "gone after " << c.seconds << " s";
        const int damage = hp - under->getHp();
        // At 60 frames a second, 3.5 s give about 210 points of damage and 17 s about 1020; the
        // margin of 2 covers the first and last frame.
        EXPECT_NEAR(damage, c.seconds * 60, 2) << "one a frame for the strike's whole time";
        tickSeconds(1);
        // A further second without any loss shows that the damage ended together with the strike.
        EXPECT_EQ(hp - under->getHp(), damage);
        EXPECT_EQ(beside->getHp(), 100000);
    }
}

TEST_F(BattleSkillButtonsTest, LettingGoOverTheBottomStripCastsNothing)
{
    startFirstGate(1);
    // With the cooldowns cleared, a refused cast can only come from where the finger was lifted.
    player()->setCDZero();
    for (int k : {kStrike, kBomb}) {
        SCOPED_TRACE(k);
        // Height 79 lies within the strip where lifting the finger cancels the cast.
        castAt(k, {400, 79});
        EXPECT_TRUE(scene()->getSkillArray().items().empty());
        EXPECT_TRUE(player()->analysisSkillCondition(k)) << "still ready";
    }
    EXPECT_EQ(profile()->getLocalInfo()->mNBombNum, 1);
    // Not even the not-ready sound is heard, as the skill was ready and only the place was
    // refused.
    EXPECT_TRUE(playedSounds().empty());
}

TEST_F(BattleSkillButtonsTest, TheLineBurnsWhatTheFingerCrossesUntilItsTimeRunsOut)
{
    startFirstGate(0);
    VqMonster* crossed = standing({300, 300});
    // 100 above the stroke, so it shows that the line does not burn the whole field.
    VqMonster* passedBy = standing({300, 400});
    tickSeconds(kLineCooldown);
    ASSERT_TRUE(player()->analysisSkillCondition(kLine));

    touchDown(button(kLine).x, button(kLine).y);
    EXPECT_TRUE(scene()->isDrawingLine()) << "the line starts with the press";
    EXPECT_FALSE(player()->analysisSkillCondition(kLine));
    // 21 steps of 8, with a frame after each, take the finger through the monster at 300 as a real
    // stroke would, and not in one jump.
    for (float x = 220; x <= 380; x += 8) {
        touchMove(x, 300);
        tick();
    }
    EXPECT_GT(scene()->getLinePoints().size(), 0u) << "the trail of the stroke";
    // The finger stays down but rests, which is enough for the trail to run out.
    tickSeconds(0.5f);
    const int burnt = 100000 - crossed->getHp();
    EXPECT_GT(burnt, 0);
    EXPECT_GE(timesPlayed("80039.ogg"), 1);
    EXPECT_EQ(passedBy->getHp(), 100000) << "only where the finger was";
    EXPECT_TRUE(scene()->getLinePoints().empty()) << "the trail shrinks away once the finger stops";

    // A walker held under the finger burns to death.
    VqMonster* held = standing({500, 300}, 30);
    // Keeps the monster's object alive after the fight has dropped it, so that its state can still
    // be read.
    engine::Ptr<VqMonster> keep(held);
    touchMove(500, 300);
    tickSeconds(1);
    EXPECT_FALSE(held->getIsAlive());
    touchUp(500, 300);
    EXPECT_TRUE(scene()->isDrawingLine()) << "letting go keeps the line running";
    // About 1.85 s have gone by since the press, so a cooldown started only by the lift would
    // still stand at its full 30.
    const int cooldown = player()->getSkillCD(kLine);
    EXPECT_LT(cooldown, int(kLineCooldown)) << "and its cooldown counts from the press";
    // This touch begins on the battlefield and not on the button: while the line runs, any stroke
    // draws and does not fire.
    touchDown(240, 300);
    touchMove(300, 300);
    EXPECT_EQ(timesPlayed("80031.ogg"), 0) << "a new stroke draws on, without the not-ready sound";
    EXPECT_FALSE(player()->isFiring());
    tick();
    EXPECT_FALSE(skillsOf(13017).empty()) << "and burns what it crosses";
    touchUp(300, 300);

    // Waits the whole line time on top of the seconds already spent, so the line must have ended
    // whichever moment of the stroke it is counted from.
    tickSeconds(profile()->getLocalInfo()->mUpValue1);
    EXPECT_FALSE(scene()->isDrawingLine()) << "the line lasts the profile's line time";
    touchDown(300, 300);
    touchMove(300, 301);
    EXPECT_TRUE(player()->isFiring()) << "the finger fires again";
    // Gives burns left from the last stroke time to go before the list is checked.
    tickSeconds(0.5f);
    EXPECT_TRUE(skillsOf(13017).empty()) << "and burns nothing";
}

TEST_F(BattleSkillButtonsTest, WithNoBombHeldOneComesBackAfterTheBombsCooldownAndEveryCountIsSaved)
{
    startFirstGate(0);
    auto* count = dynamic_cast<engine::Label*>(findMember(scene(), "pHeDanCountLabel"));
    ASSERT_NE(count, nullptr);
    // Lets one frame pass before the label and the hint are read.
    tick();
    EXPECT_EQ(count->getString(), "0");
    // The picture alone is not enough: the hint has to stand exactly on the bomb button.
    const auto hintShown = [&] {
        engine::Sprite* hint = shown(VqResourcePaths::kTapHint);
        return hint && hint->getPosition() == button(kBomb);
    };
    EXPECT_TRUE(hintShown()) << "the tap-here hint pulses over the empty bomb button";

    tickSeconds(10);
    touchDown(button(kBomb).x, button(kBomb).y);
    touchUp(button(kBomb).x, button(kBomb).y);
    EXPECT_EQ(timesPlayed("80031.ogg"), 1);
    // Brings the wait to 28.8 s, and the 1.3 s below to 30.1. Had the touch at 10 s restarted it,
    // the bomb would not come back before 40 s.
    tickSeconds(kBombCooldown - 10 - 1.2f);
    EXPECT_EQ(profile()->getLocalInfo()->mNBombNum, 0) << "a touch does not restart the wait";
    tickSeconds(1.3f);
    EXPECT_EQ(profile()->getLocalInfo()->mNBombNum, 1) << "back after the bomb's cooldown";
    EXPECT_EQ(count->getString(), "1");
    EXPECT_FALSE(hintShown());
    EXPECT_EQ(savedBombs(), 1);
    EXPECT_TRUE(player()->analysisSkillCondition(kBomb));

    castAt(kBomb, {400, 300});
    EXPECT_EQ(timesPlayed("80025.ogg"), 1);
    EXPECT_EQ(profile()->getLocalInfo()->mNBombNum, 0);
    EXPECT_EQ(savedBombs(), 0) << "a thrown bomb is gone from the save at once";
    const std::vector<VqSkill*> bombs = skillsOf(13003);
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(bombs[0]->getPosition(), Vec2(400, 480)) << "it falls from the top edge";
    // Read before any tick, so the full wait is still there.
    EXPECT_EQ(player()->getSkillCD(kBomb), int(kBombCooldown)) << "the last bomb: the long wait again";
    tick();
    EXPECT_TRUE(hintShown());
}

// Upgrade item 3 adds its derived value ((level + 1)^2 + 1) to the bomb's 7 a frame.
TEST_F(BattleSkillButtonsTest, TheBombHurtsHarderWithItsUpgrade)
{
    struct Case {
        int level;
        int perFrame;
    };
    // Level 1 gives 7 + (2 * 2 + 1) = 12 a frame, level 10 gives 7 + (11 * 11 + 1) = 129.
    for (const Case& c : {Case{1, 12}, Case{10, 129}}) {
        SCOPED_TRACE(c.level);
        startFirstGate(3, c.level);
        VqMonster* target = standing({400, 300});
        // Just over the 2 s that the bomb needs between throws while some are held.
        tickSeconds(2.1f);
        castAt(kBomb, {400, 300});
        EXPECT_EQ(profile()->getLocalInfo()->mNBombNum, 2);
        int frames = 0, hp = target->getHp();
        std::vector<int> blows;
        // Three seconds of single frames, longer than the fall, the blast and the short cooldown
        // together.
        for (; frames < 180; ++frames) {
            tick();
            // Frames without a loss are left out, so the number of blows is the number of frames
            // in which the bomb hurt.
            if (target->getHp() != hp) blows.push_back(hp - target->getHp());
            hp = target->getHp();
        }
        ASSERT_FALSE(blows.empty());
        EXPECT_TRUE(std::all_of(blows.begin(), blows.end(), [&](int blow) { return blow == c.perFrame; }));
        // From 1 s to 1.6 s there are 0.6 * 60 = 36 frames; the margin allows for rounding at both
        // ends.
        EXPECT_NEAR(int(blows.size()), 36, 3) << "about 0.6 s: from its arming at 1 s to the end of its 1.6 s blast";
        EXPECT_EQ(player()->getSkillCD(kBomb), 0) << "with bombs held, ready again 2 s after the throw";
    }
}

// The player's cooldown alone decides; the button, its bar and its sparkles only show it.
TEST_F(BattleSkillButtonsTest, AButtonLooksReadyExactlyWhenItIsReady)
{
    startFirstGate(0);
    const engine::Color3B grey{80, 80, 80};
    tickSeconds(kStrikeCooldown + 0.1f);
    castAt(kStrike, {400, 300});
    // Below any percentage, so the first comparison passes even with an empty bar.
    float last = -1;
    int frames = 0;
    // The limit of 20 s only ends the loop if the cooldown never does. Each round checks the look
    // before it ticks, so every waiting frame is compared with the player's own answer.
    while (!player()->analysisSkillCondition(kStrike) && frames < 20 * 60) {
        EXPECT_EQ(buttonSprite(kStrike)->getColor(), grey) << frames;
        ASSERT_NE(bar(kStrike), nullptr);
        EXPECT_TRUE(bar(kStrike)->isVisible()) << frames;
        EXPECT_GE(bar(kStrike)->getPercentage(), last) << frames;
        EXPECT_LT(bar(kStrike)->getPercentage(), 100) << frames;
        last = bar(kStrike)->getPercentage();
        tick();
        ++frames;
    }
    // More than 840 and at most 900 frames: the cooldown may end a little early by rounding, but
    // not late.
    EXPECT_GT(frames, (kStrikeCooldown - 1) * 60);
    EXPECT_LE(frames, kStrikeCooldown * 60);
    EXPECT_GT(last, 99) << "the bar is full when the cooldown ends";
    // No tick comes between the end of the loop and this check, so the button must have changed in
    // the very frame that ended the cooldown.
    EXPECT_EQ(buttonSprite(kStrike)->getColor(), engine::Color3B::white()) << "ready, and looking it in the same frame";
    EXPECT_FALSE(bar(kStrike)->isVisible());

    // Cooldowns cleared at once (as the tutorial does) show at once, the bomb given back with them.
    player()->setCDZero();
    // Refreshes the buttons directly, without a frame in between.
    scene()->refreshSkillButtons();
    for (int k : {kLine, kBomb}) EXPECT_EQ(buttonSprite(k)->getColor(), engine::Color3B::white()) << k;
    // The fight began with no bomb, so this one was handed out when the cooldowns were cleared.
    EXPECT_EQ(profile()->getLocalInfo()->mNBombNum, 1);
}

}   // namespace
