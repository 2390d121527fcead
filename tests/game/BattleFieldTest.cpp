// The field's wave events: the map's props parachute in at the third wave and explode when shot,
// chaining to their neighbours; the ally parachutes in halfway through the waves, fires her bursts
// for ten seconds and leaves the field and the scene's lists.
#include <algorithm>
#include <cmath>
#include <functional>
#include <list>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/VqGameScene.h"
#include "battle/actors/VqBullet.h"
#include "battle/actors/VqGirl.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqProp.h"
#include "battle/actors/VqSkill.h"
#include "battle/fx/VqEffect.h"
#include "data/VqResourcePaths.h"
#include "engine/scene/NodeDescription.h"
#include "engine/scene/Sprite.h"
#include "support/BattleFixture.h"

namespace {

// Map 902: six waves 5 s apart; props at (300, 240) and (380, 240) (17001: blast 110, 30 a frame)
// and alone at (500, 100) (17003: blast 90, 40 a frame); the ally's place (700, 400), facing left.
constexpr unsigned kFieldGate = 19221;
// Two gaps of 5 s after the first wave, then three.
constexpr float kThirdWave = 10, kFourthWave = 15;
// Comes to 4.8 s, for a prop that waits the full second first; one that does not wait is down a
// second sooner.
constexpr float kLongestDrop = 1 + 1 + 2 + 0.5f + 0.3f;   // the wait, the sways, the landing, the blinks
const engine::Vec2 kLoneProp{500, 100};
const engine::Vec2 kPairedProp{300, 240};
const engine::Vec2 kAllyPlace{700, 400};
constexpr int kBruteHp = 420;

// Names what a node shows: its frame if it has one, else its texture, else an empty string.
std::string pictureOf(engine::Node* node)
{
    engine::NodeDescription description;
    node->describe(description);
    return description.frame.value_or(description.texture.value_or(""));
}

class BattleFieldTest : public BattleFixture {
protected:
    BattleFieldTest() : BattleFixture(withBattleTables()) {}

    // A fatal failure here makes gtest skip the test body, so no test runs on without a scene.
    void SetUp() override { ASSERT_NE(startSteadyFight(kFieldGate), nullptr); }

    // The props have landed; the ally is still on her way and the walkers are taken off.
    void landProps()
    {
        // Stops at 10 + 4.8 + 0.1 = 14.9 s, just short of the fourth wave at 15 s that brings the
        // ally.
        tickSeconds(kThirdWave + kLongestDrop + 0.1f);
        // The loop runs over a snapshot because its body takes monsters out of the live array.
        for (const engine::Ptr<VqMonster>& monster : scene()->getMonsterArray().snapshot()) {
            scene()->getMonsterArray().remove(monster);
            monster->removeFromParent();
        }
        // Sounds counted after this belong to the test alone, not to the waves and the drop.
        recordedAudio().clear();
    }

    // Looks a prop up by its landing point, not its present position, so it is found while still
    // in the air too. Null when no prop lands there or it has already left the array.
    VqProp* propAt(engine::Vec2 at)
    {
        for (const engine::Ptr<VqProp>& prop : scene()->getPropArray().items())
            if (prop->getLandPoint() == at) return prop;
        return nullptr;
    }

    // Puts a bullet straight onto a point without a weapon. It must join both the scene's bullet
    // array and the game node, as the real lists do: the tests ask the first whether a bullet is
    // still in play and the second whether it is still on the field.
    VqBullet* shoot(engine::Vec2 at, int attack, int bulletId = 10102, int owner = VqBullet::kOwnerPlayer)
    {
        VqBullet* bullet = VqBullet::createBullet(scene(), bulletId);
        bullet->setOwner(owner);
        bullet->setAttackValue(attack);
        bullet->setSinCos(1, 0);
        bullet->updatePtDir();
        bullet->setPosition(at);
        scene()->getBulletArray().add(bullet);
        scene()->getGameNode()->addChild(bullet, 1028);
        return bullet;
    }

    // The same for a skill, which goes into the skill array and onto the game node.
    VqSkill* strike(int skillId, engine::Vec2 at)
    {
        VqSkill* skill = VqSkill::createSkill(scene(), skillId);
        skill->setPosition(at);
        scene()->getSkillArray().add(skill);
        scene()->getGameNode()->addChild(skill, 1026);
        return skill;
    }

    // A brute that stands where it is put (it has no route).
    VqMonster* brute(engine::Vec2 at)
    {
        // The braces zero every field not set below.
        MONSTER_LOCAL_INFO r{};
        r.mId = 12011, r.mResId = 12011, r.mHeight = 96, r.mHitSize = 64, r.mAttack = 22, r.mHp = kBruteHp;
        r.mSpeed = 24, r.mAttackRange = 130, r.mDieEffId = 20003, r.mSkillId = -1, r.mGold = 90, r.mMissionType = 2;
        return placeMonster(r, at);
    }

    // Counts the effects directly on the game node whose first child shows a picture with this
    // name prefix; rfind from position 0 matches only at the start of the name. Effects without
    // children are passed over.
    int effectsShowing(const std::string& framePrefix)
    {
        int count = 0;
        for (engine::Node* child : scene()->getGameNode()->getChildren())
            if (dynamic_cast<VqEffect*>(child) && !child->getChildren().empty() &&
                pictureOf(child->getChildren().front()).rfind(framePrefix, 0) == 0)
                ++count;
        return count;
    }

    // The first girl in the scene's list, or null before she comes and after she has left.
    VqGirl* ally() { return scene()->getGirlArray().empty() ? nullptr : scene()->getGirlArray().items().front().get(); }
};

TEST_F(BattleFieldTest, TheThirdWaveDropsTheMapsPropsUnderTheirBannerAndTheyLandWhereTheMapSays)
{
    // Checks at 9.9 s and again at 10.1 s, so the props must come between the two.
    tickSeconds(kThirdWave - 0.1f);
    EXPECT_TRUE(scene()->getPropArray().empty());
    EXPECT_EQ(scene()->getUINode()->getChildByTag(2049), nullptr);

    tickSeconds(0.2f);
    engine::Node* banner = scene()->getUINode()->getChildByTag(2049);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(pictureOf(banner), VqResourcePaths::kSupplyBanner);
    ASSERT_EQ(scene()->getPropArray().size(), 3u);
    VqProp* lone = propAt(kLoneProp);
    ASSERT_NE(lone, nullptr);
    EXPECT_EQ(lone->getState(), VqProp::kDropping);
    EXPECT_GT(lone->getPositionY(), 300) << "high over its landing point";
    EXPECT_EQ(lone->getZOrder(), 1024) << "over the field while it drops";

    // What drops cannot be hit: a bullet on it flies on.
    tickSeconds(2.2f);
    ASSERT_EQ(lone->getState(), VqProp::kDropping);
    ASSERT_LT(lone->getPositionY(), 440) << "on the screen by now";
    // An attack of 5 would use up all of a standing prop's hit points, so unchanged points show
    // that the drop shields it. By now the prop is through its first sway even after a wait of 1
    // s, and so below 550 - 105 = 445.
    VqBullet* through = shoot(lone->getPosition(), 5);
    tick();
    EXPECT_TRUE(scene()->getBulletArray().contains(through));
    EXPECT_EQ(lone->getHp(), VqProp::kHitPoints);

    // Brings the time since the wave to about 4.9 s, past the longest drop.
    tickSeconds(kLongestDrop - 2.2f);
    for (const engine::Ptr<VqProp>& prop : scene()->getPropArray().items()) {
        EXPECT_EQ(prop->getState(), VqProp::kStanding);
        // The lower a prop stands, the further in front it is drawn: the lone one at y 100 gets
        // 1000 - 65 = 935, the pair at y 240 gets 1000 - 205 = 795.
        EXPECT_EQ(prop->getZOrder(), int(1000 - (prop->getPositionY() - 35))) << "sorted by where it stands";
    }
    EXPECT_EQ(lone->getPosition(), kLoneProp);
    EXPECT_EQ(scene()->getUINode()->getChildByTag(2049), nullptr) << "the banner has faded and gone";
}

// Records every prop's position and state frame by frame, then checks the whole path against its
// timetable, counted from the frame in which the prop starts to move: first sway until 1 s, second
// until 3 s, landing until 3.5 s, blinking until 3.8 s.
TEST_F(BattleFieldTest, APropSwaysDownItsParachutePathAndLandsOnItsPointAfterItsWait)
{
    tickSeconds(kThirdWave - 0.1f);
    // Single ticks stop on the very frame of the drop, so that path.front() is the starting point.
    // The limit of 30 keeps a drop that never comes from looping for ever.
    for (int frame = 0; frame < 30 && scene()->getPropArray().empty(); ++frame) tick();
    // The snapshot keeps the same props in the same order for the whole recording, so index i
    // means one prop throughout.
    const std::vector<engine::Ptr<VqProp>> props = scene()->getPropArray().snapshot();
    ASSERT_EQ(props.size(), 3u);
    // Where each prop was after every frame, from the frame it was dropped in.
    std::vector<std::vector<engine::Vec2>> paths(props.size());
    std::vector<std::vector<int>> states(props.size());
    // About 300 samples, enough for a wait of 60 frames and the last check 231 frames later.
    for (int frame = 0; frame <= int((kLongestDrop + 0.2f) * 60); ++frame) {
        for (std::size_t i = 0; i < props.size(); ++i) {
            paths[i].push_back(props[i]->getPosition());
            states[i].push_back(props[i]->getState());
        }
        tick();
    }

    for (std::size_t i = 0; i < props.size(); ++i) {
        const engine::Vec2 land = props[i]->getLandPoint();
        const std::vector<engine::Vec2>& path = paths[i];
        const std::string which = std::to_string(int(land.x)) + "," + std::to_string(int(land.y));
        // For a landing point at y 240 this is 280 * 0.25 = 70: the prop is at 480 after the first
        // sway and at 550 - 210 = 340 after the second. At y 100 it is 105, giving 445 and 235.
        const float sway = float(int((520 - land.y) * 0.25f));   // the fall of the first sway; the second falls twice as far
        EXPECT_LE(path.front().distance({land.x, 550}), 0.5f) << which << ": dropped from above the screen over its point";

        // Counts the leading samples equal to the first. One frame of slack either way allows for
        // the frame in which the movement begins.
        std::size_t still = 0;   // the last frame before it moves
        while (still + 1 < path.size() && path[still + 1] == path.front()) ++still;
        EXPECT_TRUE(still <= 1 || (still >= 59 && still <= 61)) << which << ": waits 0 or 1 s, not " << still << " frames";
        // Turns seconds since the first movement into a sample at 60 frames a second, held to the
        // last one so that a late start cannot read past the end.
        auto at = [&](double seconds) { return path[std::min(path.size() - 1, still + std::size_t(seconds * 60))]; };
        EXPECT_LE(at(1).distance({land.x - 20, 550 - sway}), 1.0f) << which << ": after the first sway";
        EXPECT_LE(at(3).distance({land.x + 20, 550 - 3 * sway}), 1.0f) << which << ": after the second sway";
        EXPECT_EQ(at(3.6), engine::Vec2(land.x, land.y + 35)) << which << ": blinking over its point";
        // 225 frames are 3.75 s, just before the landing is complete; the 231 below are 3.85 s,
        // just after it.
        EXPECT_EQ(states[i][std::min(states[i].size() - 1, still + 225)], VqProp::kDropping) << which;
        EXPECT_EQ(at(3.85), land) << which << ": landed 3.8 s after its wait";
        EXPECT_EQ(states[i][std::min(states[i].size() - 1, still + 231)], VqProp::kStanding) << which;
        for (std::size_t f = 1; f < path.size(); ++f) {
            EXPECT_LE(path[f].y, path[f - 1].y) << which << ": never rises, frame " << f;
            // The extra 0.01 is for float rounding.
            EXPECT_LE(std::fabs(path[f].x - land.x), 20.01f) << which << ": sways at most 20 to a side, frame " << f;
        }
    }
}

TEST_F(BattleFieldTest, FiveHitsBlowAPropUpOnceAndItsBlastHurtsTheMonstersWithinIt)
{
    landProps();
    // 40 away, well within the blast of 90.
    VqMonster* near = brute({kLoneProp.x + 40, kLoneProp.y});
    VqMonster* away = brute({kLoneProp.x + 91, kLoneProp.y});   // just beyond the blast of 90
    // The Ptr keeps the prop alive after the scene has dropped it, so its state and parent can
    // still be read at the end.
    const engine::Ptr<VqProp> lone(propAt(kLoneProp));
    ASSERT_NE(lone, nullptr);
    // Each bullet takes one of the five hit points, so the fourth leaves one and the prop must
    // still stand.
    for (int hit = 1; hit <= 4; ++hit) {
        VqBullet* bullet = shoot(kLoneProp, 1);
        tick();
        EXPECT_FALSE(scene()->getBulletArray().contains(bullet)) << "a hit uses the bullet up";
    }
    EXPECT_EQ(lone->getHp(), 1);
    EXPECT_TRUE(lone->isStanding());
    EXPECT_EQ(timesPlayed("80050.wav"), 0);

    shoot(kLoneProp, 1);
    tick();
    EXPECT_EQ(lone->getState(), VqProp::kExploding);
    EXPECT_EQ(timesPlayed("80050.wav"), 1);

    // An exploding prop is no target: bullets fly through and it explodes only once.
    VqBullet* late = shoot(kLoneProp, 5);
    tick();
    EXPECT_TRUE(scene()->getBulletArray().contains(late));
    EXPECT_EQ(effectsShowing("20017_"), 1) << "its own explosion";
    // By now the prop itself has left the array and the field, while its explosion picture still
    // shows.
    tickSeconds(0.2f);
    EXPECT_EQ(timesPlayed("80050.wav"), 1);
    EXPECT_EQ(effectsShowing("20017_"), 1);
    EXPECT_FALSE(scene()->getPropArray().contains(lone));
    EXPECT_EQ(lone->getParent(), nullptr);

    // Together with the next check: some damage was done, and it came in whole steps of 40,
    // without fixing how many frames the blast lasts.
    EXPECT_LT(near->getHp(), kBruteHp);
    EXPECT_EQ((kBruteHp - near->getHp()) % 40, 0) << "40 in each frame of the blast";
    EXPECT_EQ(away->getHp(), kBruteHp);
}

// Puts each kind of hitter on a fresh prop for one frame, then checks both the prop's hit points
// and whether the hitter was used up. Bullets vanish on the hit; pellets and skills stay.
TEST_F(BattleFieldTest, BulletsPelletsAndArmedSkillsWearAStandingPropDown)
{
    struct Case {
        const char* what;
        // A function rather than a ready node, so that each hitter is made only when its own case
        // runs and no earlier tick moves or spends it.
        std::function<engine::Node*()> hit;   // made at the lone prop, then moved onto the case's own
        bool stays;                           // what hit is still on the field a frame later
        std::function<bool(const VqProp&)> after;
    };
    const Case cases[] = {
        {"a bullet of 3", [this] { return shoot(kLoneProp, 3); }, false, [](const VqProp& p) { return p.getHp() == 2; }},
        {"a monster's bullet of 2", [this] { return shoot(kLoneProp, 2, 10102, VqBullet::kOwnerMonster); }, false,
         [](const VqProp& p) { return p.getHp() == 3; }},
        {"a scatter pellet", [this] { return shoot(kLoneProp, 1, 10103); }, true, [](const VqProp& p) { return p.getHp() < 5; }},
        {"a bullet of 5", [this] { return shoot(kLoneProp, 5); }, false, [](const VqProp& p) { return !p.isStanding(); }},
        {"an armed strike", [this] { return strike(13001, kLoneProp); }, true, [](const VqProp& p) { return p.getHp() < 5; }},
        {"a bomb not yet armed",
         [this] {
             VqSkill* bomb = strike(13003, kLoneProp);
             // With a second still to run, the one tick below cannot arm the bomb, so the prop
             // keeps all five points.
             bomb->setArmTime(1.0f);
             return bomb;
         },
         true, [](const VqProp& p) { return p.getHp() == 5; }},
    };
    landProps();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case meets a fresh prop of the lone one's kind, standing apart.
        const engine::Ptr<VqProp> prop(VqProp::createProp());
        prop->setGameScene(scene());
        prop->setLocalInfo(propAt(kLoneProp)->getLocalInfo());
        scene()->getGameNode()->addChild(prop);
        // 280 above the lone prop and about 184 from the nearer of the pair, beyond their blasts
        // of 90 and 110, so no case touches the map's own props.
        prop->setPosition(kLoneProp.x, 380);
        scene()->getPropArray().add(prop);
        // Ends the drop at once; a dropping prop cannot be hit.
        prop->downOver();
        // Held by a Ptr because a bullet that hits leaves the field during the tick, and its
        // parent is read afterwards.
        const engine::Ptr<engine::Node> hitter(c.hit());
        // Moved before any tick runs, so the lone prop it was made on is never struck.
        hitter->setPosition(prop->getPosition());
        tick();
        EXPECT_TRUE(c.after(*prop)) << "hit points " << prop->getHp();
        EXPECT_EQ(hitter->getParent() != nullptr, c.stays);
        // What survived its case must leave both the field and its array, or it would strike the
        // next case's prop at the same place.
        hitter->removeFromParent();
        if (auto* bullet = dynamic_cast<VqBullet*>(hitter.get())) scene()->getBulletArray().remove(bullet);
        if (auto* skill = dynamic_cast<VqSkill*>(hitter.get())) scene()->getSkillArray().remove(skill);
        scene()->getPropArray().remove(prop);
        prop->removeFromParent();
    }
}

// The pair stand 80 apart, inside a blast of 110. The lone prop is about 244 from the one and 184
// from the other.
TEST_F(BattleFieldTest, ABlastSetsOffTheNeighbourWithinIt)
{
    landProps();
    ASSERT_EQ(scene()->getPropArray().size(), 3u);
    // Five points of damage blow up the first prop in one hit; only its blast can reach the
    // second.
    shoot(kPairedProp, 5);
    tickSeconds(0.3f);
    EXPECT_EQ(timesPlayed("80050.wav"), 2) << "the pair, each once";
    EXPECT_EQ(scene()->getPropArray().size(), 1u);
    ASSERT_NE(propAt(kLoneProp), nullptr) << "the lone prop lies beyond both blasts";
    EXPECT_TRUE(propAt(kLoneProp)->isStanding());
}

TEST_F(BattleFieldTest, TheAllyArrivesHalfwayFiresBurstsForTenSecondsThenLeavesTheField)
{
    // Looks at 14.9 s and then at 15.1 s, on either side of the fourth wave.
    tickSeconds(kFourthWave - 0.1f);
    EXPECT_EQ(ally(), nullptr);
    EXPECT_EQ(timesPlayed("80051.wav"), 0);

    tickSeconds(0.2f);
    ASSERT_NE(ally(), nullptr) << "the fourth of six waves brings her";
    // Keeps her alive past her removal, so that her missing parent can be checked at the end.
    const engine::Ptr<VqGirl> girl(ally());
    EXPECT_EQ(timesPlayed("80037.wav"), 1);
    EXPECT_EQ(timesPlayed("80051.wav"), 1) << "her greeting";
    engine::Node* banner = scene()->getUINode()->getChildByTag(2048);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(pictureOf(banner), VqResourcePaths::kAlliesBanner);
    EXPECT_FALSE(girl->isShooting());
    EXPECT_EQ(girl->getZOrder(), 1024) << "over the field while she drops";

    // The limit of six seconds turns an ally who never lands into a failed assertion instead of an
    // endless loop.
    int ticks = 0;
    while (!girl->isShooting() && ticks < 6 * 60) tick(), ++ticks;
    ASSERT_TRUE(girl->isShooting());
    EXPECT_GE(ticks, int(3.8f * 60) - 1) << "the drop takes at least 3.8 s";
    EXPECT_EQ(girl->getPosition(), kAllyPlace);
    // Her depth and pose are checked one frame after she starts to shoot. The depth follows the
    // props' rule: 1000 - (400 - 35) = 635.
    tick();
    EXPECT_EQ(girl->getZOrder(), int(1000 - (kAllyPlace.y - 35)));
    EXPECT_EQ(girl->getPose(), VqGirl::kShootingPose);

    // Her first bursts, level and to the left: bullets of four every 0.16 s.
    recordedAudio().clear();
    // A bullet is seen in many frames, and the set counts it once.
    std::set<const VqBullet*> levelShots;
    for (int t = 0; t < 30; ++t) {
        tick();
        for (const engine::Ptr<VqBullet>& bullet : scene()->getBulletArray().items())
            if (bullet->getOwner() == VqBullet::kOwnerPlayer && bullet->getCos() == -1 && bullet->getSin() == 0) levelShots.insert(bullet);
    }
    // Half a second holds at least three bursts 0.16 s apart, twelve bullets; two full bursts are
    // enough to pass.
    EXPECT_GE(levelShots.size(), 8u);
    EXPECT_GE(timesPlayed("80015.wav"), 3) << "a burst sounds every 0.16 s";

    // With the 31 frames already ticked she has now fired for about 9.8 s. The 0.4 s that follow
    // carry her past ten.
    tickSeconds(10 - 0.5f - 0.2f);
    EXPECT_EQ(timesPlayed("80052.wav"), 0);
    tickSeconds(0.4f);
    EXPECT_EQ(timesPlayed("80052.wav"), 1) << "her farewell after ten seconds of fire";
    EXPECT_TRUE(scene()->getGirlArray().contains(girl)) << "she fires on through her farewell";

    // Her farewell began up to 0.2 s ago, so 2.3 s more take her past the 2.2 s she still fires.
    tickSeconds(2.2f + 0.1f);
    EXPECT_TRUE(scene()->getGirlArray().empty()) << "gone from the scene's list";
    EXPECT_EQ(girl->getParent(), nullptr) << "and from the field";
    EXPECT_EQ(effectsShowing("42005_"), 1) << "a puff of smoke where she stood";
    EXPECT_EQ(view().allies, 0u);
}

}   // namespace
