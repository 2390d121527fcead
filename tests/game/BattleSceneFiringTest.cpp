/*
 * Plays short fights through simulated touches and timed ticks, then checks what firing and
 * switching weapons do to bullets, sounds, gold, icons and effects. Most tests begin with
 * startWith, which puts the equipment into the profile, starts the fight and empties the sound
 * recorder, so later sound counts cover what the test itself set off. The fixture's small readers
 * look into the running scene at each call, which lets a test compare the state before and after
 * an action. A touch stays down until touchUp, so ticking after touchDown plays a held press.
 */
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/VqGameScene.h"
#include "battle/actors/VqBullet.h"
#include "battle/actors/VqPlayer.h"
#include "battle/actors/VqWeapon.h"
#include "battle/fx/VqEffect.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "profile/VqPlayerInfo.h"
#include "support/BattleFixture.h"

namespace {

constexpr unsigned kOneWalkerGate = 19203;

// The readers below follow scene() or player() without a null check, so they may be called only
// after a fight has started.
class BattleSceneFiringTest : public BattleFixture {
protected:
    BattleSceneFiringTest() : BattleFixture(withBattleTables()) {}

    // A fight with the given weapons equipped, the first in hand, the countdown's first second over.
    void startWith(std::vector<uint32_t> weapons, int gold = 2000)
    {
        // The profile has to be filled before startFight, because the scene takes its weapon list
        // and the weapon in hand from it at the start.
        PLAYER_LOCAL_INFO& info = *profile()->getLocalInfo();
        info.mEquipWeapons = std::move(weapons);
        info.mCurWeaponIdx = 0;
        info.mGold = gold;
        // An ASSERT macro returns from the function it stands in, so this helper has to stay void.
        ASSERT_NE(startFight(kOneWalkerGate), nullptr);
        // At 60 frames a second this is about 66 frames, past the first countdown sound near frame
        // 60. Clearing the recorder afterwards drops that sound and everything else the start
        // played.
        tickSeconds(1.1f);
        recordedAudio().clear();
    }

    int weaponInHand() const { return player()->getWeapon()->getLocalInfo()->getLocalInfo()->mId; }
    std::size_t bullets() const { return scene()->getBulletArray().size(); }

    engine::Label* speechBubble() const { return player()->getWeapon()->getDialogueLabel(); }

    // The frames of the weapon-change effects now playing on the weapon in hand.
    std::vector<std::string> changeEffectFrames() const
    {
        // Only effect children holding exactly one node count. An effect whose node is no sprite,
        // or has no frame, is still listed as "(none)", so it cannot pass for no effect at all.
        std::vector<std::string> frames;
        for (engine::Node* child : player()->getWeapon()->getChildren()) {
            if (!dynamic_cast<VqEffect*>(child) || child->getChildrenCount() != 1) continue;
            auto* sprite = dynamic_cast<engine::Sprite*>(child->getChildren().front());
            frames.push_back(sprite && sprite->displayFrame() ? sprite->displayFrame()->getName() : "(none)");
        }
        return frames;
    }

    // Gives the texture name of the icon in the holder. The result is empty unless the holder has
    // exactly one child, so an old icon left beside the new one makes the name checks fail.
    std::string smallIcon() const
    {
        engine::Node* holder = findMember(scene(), "pCurWeaponIcon");
        if (!holder || holder->getChildrenCount() != 1) return "";
        auto* icon = dynamic_cast<engine::Sprite*>(holder->getChildren().front());
        return icon && icon->getTexture() ? icon->getTexture()->getName() : "";
    }
};

// Touches at height 59 belong to the strip and those at 60 to the battlefield, so the two presses
// pin the border from both sides.
TEST_F(BattleSceneFiringTest, TheBottomStripNeitherAimsNorFires)
{
    startWith({10002});
    const float sin = player()->getSin(), cos = player()->getCos();
    touchDown(300, 59);
    tickSeconds(0.5f);
    EXPECT_FALSE(player()->isFiring());
    EXPECT_EQ(bullets(), 0u);
    EXPECT_FLOAT_EQ(player()->getSin(), sin);
    EXPECT_FLOAT_EQ(player()->getCos(), cos);
    // Dragging within the strip must not start the gun either, as a move could otherwise count as
    // aiming.
    touchMove(250, 59);
    EXPECT_FALSE(player()->isFiring());
    touchUp(250, 59);

    // One unit higher the same x both aims and fires. A negative cosine means the aim points to
    // smaller x.
    touchDown(300, 60);
    EXPECT_TRUE(player()->isFiring());
    EXPECT_LT(player()->getCos(), 0) << "turned towards the left";
    tickSeconds(0.5f);
    EXPECT_GT(bullets(), 0u);
    EXPECT_GE(timesPlayed("80016.wav"), 1) << "the rifle's shot (80014 + its sound index 2)";
}

TEST_F(BattleSceneFiringTest, ASkillButtonOnCooldownOnlyAnswersWithItsSound)
{
    startWith({10002});
    touchDown(400, 300);
    // The gun has to be firing first, otherwise the check that a button press stops it would prove
    // nothing.
    ASSERT_TRUE(player()->isFiring());
    for (const char* button : {"pSkillOne", "pSkillTwo", "pSkillThree"}) {
        engine::Node* skill = findMember(scene(), button);
        ASSERT_NE(skill, nullptr) << button;
        // Cleared for each button, so that the count of one belongs to this press alone.
        recordedAudio().clear();
        touchDown(skill->getPositionX(), skill->getPositionY());
        EXPECT_EQ(timesPlayed("80031.wav"), 1) << button;
        EXPECT_FALSE(player()->isFiring()) << button;
        touchUp(skill->getPositionX(), skill->getPositionY());
    }
}

TEST_F(BattleSceneFiringTest, APressHeldStillAfterAQuickTapKeepsFiring)
{
    startWith({10002});
    // The tap leaves a timer that will stop the gun, and the held press starts before that timer
    // has run out.
    tap(400, 300);
    touchDown(400, 300);
    tickSeconds(1);
    EXPECT_TRUE(player()->isFiring()) << "the tap's stop timer does not end the held press";
    // Nothing clears the recorder between the two reads, so a larger count means new sounds. The
    // half second lies at roughly 2.1 to 2.6 s of the fight, between the countdown sounds near 2 s
    // and 3 s, which therefore do not add to it.
    const std::size_t shotsBefore = recordedAudio().effectPlays().size();
    tickSeconds(0.5f);
    EXPECT_GT(recordedAudio().effectPlays().size(), shotsBefore);

    touchUp(400, 300);
    tickSeconds(0.5f);
    EXPECT_FALSE(player()->isFiring()) << "one interval after the release the gun stops";
}

TEST_F(BattleSceneFiringTest, SwitchingWeaponsChangesTheIconAndTheShot)
{
    startWith({10002, 10003});
    const std::string rifleIcon = smallIcon();
    // Only a part of the texture's name is searched for, so a folder or an extension around it
    // does not matter.
    EXPECT_NE(rifleIcon.find("sicon_10002"), std::string::npos) << rifleIcon;

    // The handler is called directly with no sender, which skips finding and pressing the button.
    scene()->nextWeaponEvent(nullptr);
    EXPECT_EQ(weaponInHand(), 10003);
    EXPECT_EQ(timesPlayed("80042.wav"), 1);
    EXPECT_NE(smallIcon().find("sicon_10003"), std::string::npos) << smallIcon();
    EXPECT_EQ(profile()->getLocalInfo()->mCurWeaponIdx, 1) << "remembered for the next fight";

    touchDown(400, 300);
    tickSeconds(0.6f);
    EXPECT_GE(timesPlayed("80017.wav"), 1) << "the fan gun's shot (sound index 3)";
    EXPECT_EQ(timesPlayed("80016.wav"), 0);
    // Zero bullets would pass this check too; the shot sound counted above is what shows that the
    // gun fired.
    EXPECT_EQ(bullets() % 3, 0u) << "the fan gun fires three at a time";
}

TEST_F(BattleSceneFiringTest, AGoldWeaponWithoutGoldGivesWayToTheFirstFreeOne)
{
    // 10016 stands before 10002 in the list and is passed over, so the replacement is not simply
    // the next weapon.
    startWith({10009, 10016, 10002, 10003}, 0);
    ASSERT_EQ(weaponInHand(), 10009);
    touchDown(400, 300);
    tickSeconds(0.2f);
    EXPECT_EQ(weaponInHand(), 10002) << "the first weapon of the list that costs nothing";
    EXPECT_EQ(timesPlayed("80042.wav"), 1);
    EXPECT_EQ(bullets(), 0u) << "the pull that found no gold fires nothing";
    EXPECT_EQ(profile()->getGoldNum(), 0);
}

TEST_F(BattleSceneFiringTest, AGoldWeaponPaysForEveryPull)
{
    // Each pull costs 1, so the 3 gold become 2 after the first pull and 0 within the next two
    // seconds. The list holds no other weapon, which leads to the fallback checked at the end.
    startWith({10009}, 3);
    touchDown(400, 300);
    tick();
    tick();
    EXPECT_EQ(profile()->getGoldNum(), 2);
    EXPECT_NE(findNode(scene()->getUINode(),
                       [](engine::Node* node) {
                           auto* label = dynamic_cast<engine::LabelBMFont*>(node);
                           return label && label->getString() == "-1$";
                       }),
              nullptr)
        << "the cost jumps off the soldier";
    tickSeconds(2);
    EXPECT_EQ(profile()->getGoldNum(), 0);
    EXPECT_EQ(weaponInHand(), 10002) << "without gold and without a free weapon, the starting rifle";
}

TEST_F(BattleSceneFiringTest, TheCostsOfPullsLeapOffToEitherSideAndNeverOverlap)
{
    // A quick gun that costs gold, the fire rate upgraded to its best and sped up: its costs fly
    // close behind each other.
    profile()->getLocalInfo()->mUpLevels[7] = 10;
    // Called after the level is written, so that it works with the new value, and before the fight
    // starts.
    profile()->updateInfo();
    startWith({10012}, 400);
    player()->setSpeedUp(true);
    auto costs = [&] {
        std::vector<engine::Rect> boxes;   // of each cost figure in flight: its coin and its figure
        for (engine::Node* child : scene()->getUINode()->getChildren()) {
            // A cost is recognised by its shape: two children, the first a bitmap font label whose
            // text starts with a minus. Other nodes of the UI layer are skipped.
            if (child->getChildren().size() != 2) continue;
            auto* label = dynamic_cast<engine::LabelBMFont*>(child->getChildren()[0]);
            if (!label || label->getString().front() != '-') continue;
            const engine::Rect figure = label->worldBoundingBox(), coin = child->getChildren()[1]->worldBoundingBox();
            // The box spans figure and coin from left to right but takes its height from the
            // figure alone.
            const float minX = std::min(figure.minX(), coin.minX()), maxX = std::max(figure.maxX(), coin.maxX());
            engine::Rect box{minX, figure.minY(), maxX - minX, figure.size.height};
            // Cuts a fifth off the bottom and a fifth off the top: a box at y 100 with height 20
            // becomes one at y 104 with height 12. The origin has to move first, while the height
            // is still the full one.
            box.origin.y += box.size.height * 0.2f, box.size.height *= 0.6f;   // less the font's empty line space
            boxes.push_back(box);
        }
        return boxes;
    };
    // Guards the overlap check against passing idly: with never more than one cost in flight there
    // would be no pair to compare.
    std::size_t most = 0;
    touchDown(400, 300);
    // Three seconds, looked at frame by frame, since an overlap might last only a few frames.
    for (int frame = 0; frame < 180; ++frame) {
        tick();
        const std::vector<engine::Rect> boxes = costs();
        most = std::max(most, boxes.size());
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b)
                ASSERT_FALSE(boxes[a].intersectsRect(boxes[b])) << "frame " << frame << ": two costs overlap";
    }
    EXPECT_GE(most, 2u) << "two costs were in flight at once";
}

TEST_F(BattleSceneFiringTest, TheWeaponsLineShowsFiveSecondsAfterItIsTakenInHandForTwoSeconds)
{
    // The fight is set up by hand here because startWith would use up 1.1 s of the five seconds
    // being measured.
    PLAYER_LOCAL_INFO& info = *profile()->getLocalInfo();
    info.mEquipWeapons = {10002, 10003};
    info.mCurWeaponIdx = 0;
    ASSERT_NE(startFight(kOneWalkerGate), nullptr);   // its first frame has run
    info.mDodgeRate = 1;                              // the walkers' blows all miss: the fight outlasts the test
    // The label is fetched once and read after every switch, so the test relies on one label
    // serving all weapons while its text changes.
    engine::Label* bubble = speechBubble();
    EXPECT_EQ(bubble->getParent(), scene()->getGameNode());
    EXPECT_EQ(bubble->getPosition(), engine::Vec2(400, 130));
    EXPECT_EQ(bubble->getString(), "守住哨所，一个也别放过来！") << "the rifle's line";

    // Each step: the seconds to tick on, and whether the bubble then shows.
    auto expectBubble = [&](std::initializer_list<std::pair<float, bool>> steps, const char* after) {
        float elapsed = 0;
        for (const auto& [seconds, shows] : steps) {
            tickSeconds(seconds);
            elapsed += seconds;
            EXPECT_EQ(bubble->isVisible(), shows) << elapsed << " s after " << after;
        }
    };
    // The steps add up to 4.9, 5.1, 6.8, 7.0 and 10.0 s: hidden just before five seconds, shown
    // from then on, gone by seven and not coming back.
    expectBubble({{4.9f, false}, {0.2f, true}, {1.7f, true}, {0.2f, false}, {3, false}}, "the start");

    scene()->nextWeaponEvent(nullptr);
    EXPECT_EQ(bubble->getString(), "散开打，一枪扫一片！") << "the fan gun's line";
    expectBubble({{4.9f, false}, {0.2f, true}, {1.7f, true}, {0.2f, false}}, "the switch");

    // A switch before the line showed starts its wait again: the earlier wait shows nothing.
    scene()->previousWeaponEvent(nullptr);
    tickSeconds(3);
    scene()->nextWeaponEvent(nullptr);
    // 2.1 s after this switch is 5.1 s after the one before, just when the earlier wait would have
    // shown the line. The next steps reach 4.9 and 5.1 s of the new wait.
    expectBubble({{2.1f, false}, {2.8f, false}, {0.2f, true}, {1.7f, true}, {0.2f, false}}, "the second switch");
}

TEST_F(BattleSceneFiringTest, EverySwitchPlaysTheChangeEffectOnTheWeaponOnce)
{
    startWith({10002, 10003});
    EXPECT_TRUE(changeEffectFrames().empty()) << "none left from the fight's start";
    scene()->nextWeaponEvent(nullptr);
    tick();
    EXPECT_EQ(changeEffectFrames(), (std::vector<std::string>{"20013_00.png"}));
    // Six frames in 0.3 s last 0.05 s each, so about 0.27 s after the switch the last one, number
    // 05, is showing. The 0.1 s ticked further down passes the end of the effect.
    tickSeconds(0.25f);
    ASSERT_EQ(changeEffectFrames().size(), 1u);
    EXPECT_EQ(changeEffectFrames().front(), "20013_05.png") << "six frames in 0.3 s";
    tickSeconds(0.1f);
    EXPECT_TRUE(changeEffectFrames().empty()) << "gone once played";

    scene()->nextWeaponEvent(nullptr);   // already the last weapon: no switch
    tick();
    EXPECT_TRUE(changeEffectFrames().empty());
}

}   // namespace
