// Bosses in a real fight on the two-road map: the boss wave, the visit cycle and its barrages, the
// hit box, the fall, and the boss gate's outcome.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/VqGameManager.h"
#include "battle/VqGameScene.h"
#include "battle/actors/VqBullet.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqPlayer.h"
#include "battle/fx/VqBossWarning.h"
#include "battle/VqMap.h"
#include "battle/screens/VqLoseUi.h"
#include "battle/screens/VqWinUi.h"
#include "data/VqDBManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "profile/VqPlayerInfo.h"
#include "profile/VqSaveFile.h"
#include "support/BattleFixture.h"

namespace {

constexpr unsigned kFlyBossGate = 19205;        // the fly boss 12017 alone, on the first frame
constexpr unsigned kTwoBossGate = 19211;        // the fly boss and the tank in one wave
constexpr unsigned kTankAfterWalkers = 19212;   // a walker a road, the tank 5 s later
constexpr unsigned kWalkerGate = 19203;         // one walker a road, no boss
constexpr int kFlyBossAttack = 5;               // of its record: each missile
constexpr int kTankAttack = 6;                  // of its record: each shell

// Each helper reads the live scene, log or audio record at the moment of the call, so its answer
// holds for the current frame only. Where nodes come back in engine::Ptr they are held and stay
// readable after the scene has dropped them from its lists.
class BattleBossTest : public BattleFixture {
protected:
    BattleBossTest() : BattleFixture(withBattleTables()) {}

    std::vector<engine::Ptr<VqMonster>> bosses() const
    {
        std::vector<engine::Ptr<VqMonster>> found;
        for (const engine::Ptr<VqMonster>& monster : scene()->getMonsterArray().snapshot())
            if (monster->isBoss()) found.push_back(monster);
        return found;
    }

    // The first boss of the list, or nullptr when no boss is listed. The raw pointer holds nothing
    // once `found` is gone: it stays usable after the fall because the wreck remains a child of
    // the game node, though it has left the monster list and this helper no longer finds it.
    VqMonster* boss() const
    {
        const auto found = bosses();
        return found.empty() ? nullptr : found.front().get();
    }

    // A player's bullet that meets the boss's hit box in the next frame.
    VqBullet* shoot(VqMonster* target, int damage, engine::Vec2 offset = {})
    {
        VqBullet* bullet = VqBullet::createBullet(scene(), 10101);
        // The damage comes from the test and not from record 10101, so the hit points expected
        // after a hit follow from the test's own numbers.
        bullet->setAttackValue(damage);
        bullet->setPosition(target->getPosition() + offset);
        bullet->unscheduleUpdate();   // it stays where it was put
        scene()->getBulletArray().add(bullet);
        scene()->getGameNode()->addChild(bullet, 1028);
        return bullet;
    }

    // The monsters' bullets now on the field, by record id.
    std::vector<engine::Ptr<VqBullet>> monsterBullets(int bulletId) const
    {
        std::vector<engine::Ptr<VqBullet>> found;
        for (const engine::Ptr<VqBullet>& bullet : scene()->getBulletArray().snapshot())
            if (bullet->getOwner() == VqBullet::kOwnerMonster && bullet->getLocalInfo()->getLocalInfo()->mId == bulletId)
                found.push_back(bullet);
        return found;
    }

    // The frames, counted from the next one, in which `sound` played, over `frames` frames.
    std::vector<int> framesHeard(const std::string& sound, int frames)
    {
        // Earlier plays are forgotten here, so after the call timesPlayed() counts what sounded
        // during these frames, for any sound. The fanfare and death cry checks of the boss gate
        // test rely on that.
        recordedAudio().clear();
        std::vector<int> heard;
        for (int frame = 0; frame < frames; ++frame) {
            const int before = timesPlayed(sound);
            tick();
            // One entry for each play, not for each frame: if the count goes from 3 to 5 in frame
            // 7, the list gets 7 twice. A sound doubled in one frame therefore shows up as an
            // extra entry.
            for (int k = before; k < timesPlayed(sound); ++k) heard.push_back(frame);
        }
        return heard;
    }

    // Counts log lines, so the number grows from the last clearLog() on. A test that expects 0 at
    // its start has to clear the log first.
    int barragesStarted() const
    {
        int started = 0;
        for (const std::string& line : logLines()) started += line.find("BOSS ATTACK") != std::string::npos;
        return started;
    }

    // Looks at the direct children of the UI node and counts those of type Screen or derived from
    // it. A screen nested deeper would not be counted.
    template <class Screen>
    int screens() const
    {
        int count = 0;
        for (engine::Node* child : scene()->getUINode()->getChildren()) count += dynamic_cast<Screen*>(child) != nullptr;
        return count;
    }

    // The first frame in which a bullet of the barrage is on the field (ticks at most `limit` s).
    void tickUntilBarrage(int bulletId, float limit = 5)
    {
        // The field is looked at before each tick, so a barrage already flying costs no frame. The
        // limit is in seconds at 60 frames each: 0.2 allows 12 ticks.
        for (int frame = 0; frame < int(limit * 60) && monsterBullets(bulletId).empty(); ++frame) tick();
        // A failed ASSERT returns from this helper alone; the calling test records the failure and
        // goes on with its next line.
        ASSERT_FALSE(monsterBullets(bulletId).empty());
    }
};

// The descent is checked at both ends: about y 700 at the start and (400, 300) after three
// seconds, which is 400 units down, or some 133 a second on average.
TEST_F(BattleBossTest, TheBossComesDownOverTheMonstersWithItsBarAndKeepsItsPlace)
{
    ASSERT_NE(startFight(kFlyBossGate), nullptr);
    VqMonster* flyBoss = boss();
    ASSERT_NE(flyBoss, nullptr) << "the boss wave brings the boss at once";
    EXPECT_EQ(scene()->getMonsterArray().size(), 1u);
    EXPECT_EQ(flyBoss->getZOrder(), 1001) << "over every monster of the depth sort";
    EXPECT_TRUE(flyBoss->isVisible());
    EXPECT_TRUE(flyBoss->isActive());
    EXPECT_EQ(timesPlayed("80026.wav"), 1);
    EXPECT_NEAR(flyBoss->getPositionY(), 700, 2) << "it starts above the field";

    // The bar: its frame, then the fill over it, both always shown.
    engine::Node* frame = findNode(flyBoss, [](engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->getTexture() && sprite->getTexture()->getName().find("bossblood02") != std::string::npos;
    });
    engine::Node* fill = findNode(flyBoss, [](engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->getTexture() && sprite->getTexture()->getName().find("bossblood01") != std::string::npos;
    });
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(fill, nullptr);
    // The parents must be equal before the order is compared. With a fill under another parent,
    // the second find below would give end(), and the frame would count as lying before it
    // although the two share no list.
    EXPECT_EQ(frame->getParent(), fill->getParent());
    const std::vector<engine::Node*>& parts = frame->getParent()->getChildren();
    EXPECT_LT(std::find(parts.begin(), parts.end(), frame), std::find(parts.begin(), parts.end(), fill))
        << "the fill is drawn over its frame";
    EXPECT_EQ(fill->getOpacity(), 255);

    tickSeconds(3);
    EXPECT_NEAR(flyBoss->getPositionX(), 400, 0.5f);
    EXPECT_NEAR(flyBoss->getPositionY(), 300, 2) << "three seconds down to its place";
    EXPECT_EQ(flyBoss->getZOrder(), 1001) << "the depth sort leaves the boss where it was put";
}

TEST_F(BattleBossTest, AWarningAnnouncesTheBossAndTheFieldShakesWhenItFirstReachesItsPlace)
{
    ASSERT_NE(startFight(kTwoBossGate), nullptr);
    ASSERT_EQ(bosses().size(), 2u);
    auto warnings = [&] { return screens<VqBossWarning>(); };
    EXPECT_EQ(warnings(), 1) << "one warning for the wave's bosses";
    // The highest opacity among the pictures of the warnings, read anew on each call. It is 0 both
    // when the pictures are fully faded and when there is no warning, so the number of warnings is
    // checked beside it.
    auto brightest = [&] {
        int most = 0;
        for (engine::Node* child : scene()->getUINode()->getChildren())
            if (dynamic_cast<VqBossWarning*>(child))
                for (engine::Node* picture : child->getChildren()) most = std::max(most, int(picture->getOpacity()));
        return most;
    };
    int blinks = 0;
    bool bright = false;
    for (int frame = 0; frame < 60; ++frame) {
        tick();
        const int now = brightest();
        if (!bright && now > 220) ++blinks;   // faint to bright
        // Two thresholds keep a flicker around one value from counting as several blinks.
        // Opacities from 160 to 220 leave the state alone: 100, 230, 190, 230 is one blink, while
        // 100, 230, 150, 230 makes two.
        if (now > 220 || now < 160) bright = now > 220;
    }
    EXPECT_GE(blinks, 2) << "the band and the red edge blink";
    // About 1.7 s into the fight the pictures are dark, yet the warning node is still there; it
    // leaves the UI node only around the time the boss arrives.
    tickSeconds(0.7f);
    EXPECT_EQ(brightest(), 0) << "and are gone long before the boss stops";
    EXPECT_EQ(warnings(), 1);

    // The resting place is read before any shaking, for it serves twice: a difference from it
    // marks the first shaken frame, and the map must be back at exactly this point afterwards.
    const engine::Vec2 rest = scene()->getMap()->getPosition();
    bool shaken = false;
    // Up to two more seconds, from about 1.7 s to 3.7 s, which spans the end of the 3 s descent.
    // The loop stops in the first shaken frame, so the boss's height is read at that very moment.
    for (int frame = 0; frame < 120 && !shaken; ++frame) {
        tick();
        shaken = scene()->getMap()->getPosition() != rest;
    }
    ASSERT_TRUE(shaken);
    EXPECT_NEAR(boss()->getPositionY(), VqMonster::kBossHoverPoint.y, 1) << "it shakes as the boss stops";
    EXPECT_EQ(warnings(), 0) << "the show is over";
    tickSeconds(1);
    EXPECT_EQ(scene()->getMap()->getPosition(), rest) << "the field settles where it was";
}

TEST_F(BattleBossTest, EachVisitFiresOneBarrageFourSecondsInAndTheNextElevenSecondsLater)
{
    ASSERT_NE(startSteadyFight(kFlyBossGate), nullptr);
    clearLog();
    // The two steps straddle the 4 s mark: none has started at 3.95 s, one at 4.05 s. The log is
    // cleared just after the start so that the count begins at 0.
    tickSeconds(3.95f);
    EXPECT_EQ(barragesStarted(), 0);
    tickSeconds(0.1f);
    EXPECT_EQ(barragesStarted(), 1) << "3 s down, then 1 s of waiting";

    // The fly boss's volley: four shells from under its wings, straight down.
    tickUntilBarrage(10117, 0.2f);
    const auto volley = monsterBullets(10117);
    ASSERT_EQ(volley.size(), 4u);
    std::vector<float> offsets;
    for (const auto& shell : volley) {
        offsets.push_back(shell->getPositionX() - boss()->getPositionX());
        EXPECT_DOUBLE_EQ(shell->getSin(), -1);
        EXPECT_FLOAT_EQ(shell->getRotation(), 180);
    }
    // The comparison is exact and in list order, so it fixes the order in which the four shells
    // are added as well as their places: the two on the left first, the inner one before the outer
    // on each side.
    EXPECT_EQ(offsets, (std::vector<float>{-37, -45, 37, 45}));

    // Its muzzle flashes stay for the barrage, about 2 s, and go with it.
    auto flashes = [&] {
        int count = 0;
        for (engine::Node* child : boss()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            count += sprite && sprite->getTexture() && sprite->getTexture()->getName().find("huohua") != std::string::npos;
        }
        return count;
    };
    EXPECT_EQ(flashes(), 4);
    // The flashes are checked at 1.8 s and again at 2.2 s after the volley is first seen, on
    // either side of their 2 s.
    tickSeconds(1.8f);
    EXPECT_EQ(flashes(), 4);
    tickSeconds(0.4f);
    EXPECT_EQ(flashes(), 0);

    // About 6.3 s have passed by now: 4.05 s, a moment until the volley, then 2.2 s of flashes.
    // This step leads to just short of 15 s, where the second barrage is due (4 + 11), and the 0.3
    // s after it cross that mark.
    tickSeconds(14.9f - 6.3f);
    EXPECT_EQ(barragesStarted(), 1);
    tickSeconds(0.3f);
    EXPECT_EQ(barragesStarted(), 2) << "every visit lasts 11 s";
    tickUntilBarrage(10117, 0.2f);
    EXPECT_EQ(flashes(), 4) << "a second barrage shows its flashes again";
}

// Each case starts a fight of its own and lets one whole barrage through. The fly boss takes 20 *
// 4 * 1 = 80 with its shells and 2 * 5 = 10 with its missiles, leaving 910 of 1000; the tank takes
// 5 * 6 = 30, leaving 970.
TEST_F(BattleBossTest, BarragesHurtThePostByTheBossNotByTheWeaponInHand)
{
    struct Case {
        unsigned gate;
        float bossArrives;   // seconds
        int bulletId;
        int perBullet;   // what each bullet takes from the post
        int barrage;     // all of one barrage, missiles included
    } cases[] = {
        {kFlyBossGate, 0, 10117, 1, 20 * 4 * 1 + 2 * kFlyBossAttack},
        {kTankAfterWalkers, 5, 10119, kTankAttack, 5 * kTankAttack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("gate " + std::to_string(c.gate));
        ASSERT_NE(startSteadyFight(c.gate), nullptr);
        // The total is raised together with the current value, so the post is not fuller than its
        // own maximum. With 1000 points a whole barrage cannot end the fight before the sum is
        // checked.
        player()->getInfo()->getLocalInfo()->mTotalHp = 1000;
        player()->setCurrentHP(1000);
        // Walkers on the roads would strike the post too: out of the way.
        tickSeconds(c.bossArrives + 0.1f);
        // The loop walks a snapshot, so destroying a walker may change the monster array without
        // disturbing the iteration.
        for (const engine::Ptr<VqMonster>& monster : scene()->getMonsterArray().snapshot())
            if (!monster->isBoss()) monster->destroy();
        tickUntilBarrage(c.bulletId);
        for (const auto& bullet : monsterBullets(c.bulletId)) EXPECT_EQ(bullet->getAttackValue(), c.perBullet);
        // Five seconds are enough for the barrage, which lasts about two, and too short for the
        // next one, due 11 s after the first. The loss is therefore that of a single barrage.
        tickSeconds(5);
        EXPECT_EQ(player()->getCurrentHP(), 1000 - c.barrage);
    }
}

TEST_F(BattleBossTest, ShotsInItsBoxHurtItAndManyInTheFallingFrameFellItOnce)
{
    ASSERT_NE(startSteadyFight(kFlyBossGate), nullptr);
    tickSeconds(3);
    VqMonster* flyBoss = boss();
    const int full = flyBoss->getHp();
    // The box reaches 100 to each side and 50 up and down from the boss's position, so an offset
    // of (95, 45) is just inside, and (0, 120) lies well above it. Only one of the two hits of 100
    // may count.
    shoot(flyBoss, 100, {95, 45});   // in a corner of the 200 x 100 box
    shoot(flyBoss, 100, {0, 120});   // above it: a miss
    tick();
    EXPECT_EQ(flyBoss->getHp(), full - 100);
    EXPECT_TRUE(flyBoss->getIsAlive());

    recordedAudio().clear();
    const int kills = VqGameManager::sharedGameManager()->m_killNum;
    const int gold = profile()->getGoldNum();
    // Each of the three shots alone exceeds what is left, since the boss has already lost 100. All
    // meet it in one frame, so the fall must be handled once: one kill, one payment, and hit
    // points that stop at 0.
    for (int k = 0; k < 3; ++k) shoot(flyBoss, full);
    tick();
    EXPECT_FALSE(flyBoss->getIsAlive());
    EXPECT_EQ(flyBoss->getHp(), 0);
    EXPECT_EQ(VqGameManager::sharedGameManager()->m_killNum, kills + 1) << "one fall, however many shots";
    EXPECT_EQ(profile()->getGoldNum(), gold + 1200) << "the boss's gold, once";
    const engine::Vec2 fellAt = flyBoss->getPosition();
    std::set<engine::Ptr<engine::Node>> blasts;   // held, so that no blast's memory serves another
    // 150 frames are 2.5 s, longer than the chain: eleven blasts with ten gaps of 0.2 s take 2 s
    // until the last begins. A blast seen over many frames enters the set once.
    for (int frame = 0; frame < 150; ++frame) {
        tick();
        for (engine::Node* child : scene()->getGameNode()->getChildren())
            if (child->getTag() == 1026 && child->getZOrder() == 1001) blasts.insert(engine::Ptr<engine::Node>(child));
    }
    EXPECT_EQ(blasts.size(), 11u) << "one explosion chain of eleven blasts";
    EXPECT_EQ(flyBoss->getPosition(), fellAt) << "it falls where it was hit";
    EXPECT_TRUE(scene()->getMonsterArray().empty()) << "out of the list";
    EXPECT_EQ(flyBoss->getParent(), scene()->getGameNode()) << "its wreck stays on the field";
}

TEST_F(BattleBossTest, UnderSteadyFireTheBosssDamageFiguresRiseSideBySideAndACriticalOneAloneOverThem)
{
    ASSERT_NE(startSteadyFight(kFlyBossGate), nullptr);
    tickSeconds(3);
    VqMonster* flyBoss = boss();
    // The figures in flight: the ordinary ones and the critical ones ("50!").
    std::vector<engine::LabelBMFont*> ordinary, critical;
    auto sortFigures = [&] {
        ordinary.clear(), critical.clear();
        for (engine::Node* child : scene()->getGameNode()->getChildren())
            if (auto* label = dynamic_cast<engine::LabelBMFont*>(child)) (label->getString().back() == '!' ? critical : ordinary).push_back(label);
    };
    // A hit on every frame for two seconds, a critical one every half second among them.
    std::set<std::string> criticalsSeen;
    // The boss has to outlive the whole burst: 120 * 15 = 1800 from the ordinary shots and 20 + 50
    // + 80 + 110 = 260 from the critical ones at frames 0, 30, 60 and 90, together 2060 of its
    // 2200.
    for (int frame = 0; frame < 120; ++frame) {
        shoot(flyBoss, 15);   // summed into three-figure numbers, short of its 2200 hit points
        if (frame % 30 == 0) shoot(flyBoss, 20 + frame)->showCritical();
        tick();
        // This must be read before sortFigures() rebuilds both lists. It still holds last frame's
        // number, so a larger one afterwards means that a critical figure has just appeared, and
        // its start is compared with the ordinary figures in flight.
        const std::size_t criticalsBefore = critical.size();
        sortFigures();
        for (engine::LabelBMFont* label : critical) criticalsSeen.insert(label->getString());
        if (critical.size() > criticalsBefore) {
            for (engine::LabelBMFont* label : ordinary)
                EXPECT_GT(critical.back()->getPositionY(), label->getPositionY()) << "frame " << frame << ": a critical figure starts over the others";
        }
        for (std::size_t a = 0; a < ordinary.size(); ++a)
            for (std::size_t b = a + 1; b < ordinary.size(); ++b) {
                // Their glyphs, less the font's empty line space.
                engine::Rect boxA = ordinary[a]->worldBoundingBox(), boxB = ordinary[b]->worldBoundingBox();
                // A fifth is cut off below and above: a box 40 high moves up by 8 and keeps 24.
                // Two figures may then touch in their empty line space without counting as
                // overlapping.
                for (engine::Rect* box : {&boxA, &boxB}) box->origin.y += box->size.height * 0.2f, box->size.height *= 0.6f;
                ASSERT_FALSE(boxA.intersectsRect(boxB)) << "frame " << frame << ": two figures in one stack: " << ordinary[a]->getString() << " at "
                                                        << boxA.origin.x << "," << boxA.origin.y << " " << boxA.size.width << "x" << boxA.size.height << ", "
                                                        << ordinary[b]->getString() << " at " << boxB.origin.x << "," << boxB.origin.y;
            }
    }
    EXPECT_EQ(criticalsSeen, (std::set<std::string>{"20!", "50!", "80!", "110!"})) << "each critical hit its own figure, unsummed";
}

TEST_F(BattleBossTest, AShotOfExactlyItsHitPointsFellsItAndOneShortLeavesItOne)
{
    ASSERT_NE(startSteadyFight(kFlyBossGate), nullptr);
    tickSeconds(3);
    VqMonster* flyBoss = boss();
    shoot(flyBoss, flyBoss->getHp() - 1);
    tick();
    EXPECT_TRUE(flyBoss->getIsAlive());
    EXPECT_EQ(flyBoss->getHp(), 1);
    shoot(flyBoss, 1);
    tick();
    EXPECT_FALSE(flyBoss->getIsAlive()) << "a single shot that leaves exactly 0";
}

TEST_F(BattleBossTest, EachOfTheFallsElevenBlastsSoundsAFifthOfASecondApart)
{
    // On a walkers' gate the fall decides nothing, so no fanfare holds the blasts back.
    ASSERT_NE(startSteadyFight(kWalkerGate), nullptr);
    const MONSTER_LOCAL_INFO* record = VqDBManager::sharedDBManager()->getLocalMonsterInfoById(12017)->getLocalInfo();
    // This gate has no boss wave, so the boss is built from its record and placed by hand at the
    // point where it would hover.
    VqMonster* flyBoss = placeMonster(*record, {400, 300});
    shoot(flyBoss, flyBoss->getHp());
    // The shot is already waiting in the boss's box and lands in the first tick counted, so frame
    // 0 is the frame of the fall. The 180 frames cover a chain whose sounds come at 0, 12, 24 and
    // so on up to 120.
    const std::vector<int> blasts = framesHeard("80013.wav", 3 * 60);
    ASSERT_FALSE(flyBoss->getIsAlive());
    ASSERT_EQ(blasts.size(), 11u) << "one blast sound for each explosion of the fall";
    EXPECT_EQ(blasts.front(), 0) << "the first in the frame it falls";
    for (std::size_t k = 1; k < blasts.size(); ++k) EXPECT_NEAR(blasts[k] - blasts[k - 1], 12, 1) << "blast " << k;
}

TEST_F(BattleBossTest, OnABossGateTheFallIsHeardBeforeTheVictorysFanfareAndAfterIt)
{
    ASSERT_NE(startSteadyFight(kFlyBossGate), nullptr);
    tickSeconds(3);
    VqMonster* flyBoss = boss();
    shoot(flyBoss, flyBoss->getHp());
    const std::vector<int> blasts = framesHeard("80013.wav", 3 * 60);
    ASSERT_FALSE(blasts.empty());
    EXPECT_EQ(blasts.front(), 0) << "the first blast in the frame it falls";
    EXPECT_EQ(timesPlayed("80004.wav"), 1) << "the fanfare, which alone sounds for 1.8 s";
    // Ten gaps of 12 frames put the last blast at frame 120. The fanfare's 1.8 s are 108 frames,
    // so this blast comes after it and must be audible.
    EXPECT_NEAR(blasts.back(), 120, 1) << "the chain's last blast, heard again after the fanfare";
    EXPECT_EQ(timesPlayed("80011.wav") + timesPlayed("80012.wav"), 0) << "a boss has no monster's death cry";
}

TEST_F(BattleBossTest, TheFallGradesAndSavesAtOnceAndTheScreenShowsThatGradeThreeSecondsLater)
{
    ASSERT_NE(startSteadyFight(kFlyBossGate), nullptr);
    tickSeconds(4.5f);   // into the first barrage
    // Shells of the barrage may have struck already; the post is made whole again so that the fall
    // is graded at full hit points.
    player()->setCurrentHP(player()->getTotalHP());
    const std::string save = writableDirectory() + "user.sys";
    // Any older save is deleted first; only then does finding the file after the fall prove that
    // the fall wrote it.
    std::remove(save.c_str());
    boss()->bossDestroy();
    tick();
    EXPECT_EQ(view().result, VqFightView::Result::Win) << "decided at the fall";
    EXPECT_EQ(view().grade, 1);
    EXPECT_EQ(profile()->getScoreByGateId(kFlyBossGate), GATE_SCORE_S);
    ASSERT_TRUE(engine::FileUtils::shared().isFileExist(save)) << "saved at the fall";

    // The barrage still falls while the boss burns, but the fight is decided: it hurts no more.
    tickSeconds(2.8f);
    // The two waits around this check bracket the 3 s delay: no victory screen about 2.8 s after
    // the fall, one screen 0.3 s later.
    EXPECT_EQ(player()->getCurrentHP(), player()->getTotalHP());
    EXPECT_EQ(screens<VqWinUi>(), 0);
    tickSeconds(0.3f);
    ASSERT_EQ(screens<VqWinUi>(), 1);
    for (engine::Node* child : scene()->getUINode()->getChildren())
        if (auto* win = dynamic_cast<VqWinUi*>(child)) {
            EXPECT_EQ(win->getGateScore(), GATE_SCORE_S) << "the grade that was saved";
            EXPECT_EQ(win->getZOrder(), 1028);
        }
    PLAYER_LOCAL_INFO saved;
    std::ifstream file(save, std::ios::binary);
    // The file is read back as raw bytes and decoded into a fresh record, so the grade is
    // confirmed on disk and not just in the live profile.
    ASSERT_TRUE(VqSaveFile::decode({std::istreambuf_iterator<char>(file), {}}, saved));
    EXPECT_EQ(saved.mGateScores[kFlyBossGate], GATE_SCORE_S);
    EXPECT_EQ(view().grade, 1);
    EXPECT_EQ(view().goldReward, 800);
}

TEST_F(BattleBossTest, TwoBossesFallingInOneFrameWinOnceAndPayOnce)
{
    ASSERT_NE(startSteadyFight(kTwoBossGate), nullptr);
    ASSERT_EQ(bosses().size(), 2u);
    tickSeconds(3);
    player()->setCurrentHP(player()->getTotalHP());
    recordedAudio().clear();
    const int gold = profile()->getGoldNum();
    // Both shots land in the same tick, so two falls reach the gate's outcome within one frame.
    // The 3.5 s that follow go past the 3 s delay of the victory screen, and a second one would
    // show in the counts.
    for (const engine::Ptr<VqMonster>& each : bosses()) shoot(each, 20000);
    tickSeconds(3.5f);
    EXPECT_EQ(timesPlayed("80004.wav"), 1) << "one victory";
    EXPECT_EQ(screens<VqWinUi>(), 1);
    EXPECT_EQ(VqGameManager::sharedGameManager()->m_killNum, 2);
    // The total gain is 4500: 1200 for the fly boss, 2500 for the tank and 800 for the grade. If
    // the victory were handled twice, the 800 would come twice.
    EXPECT_EQ(profile()->getGoldNum(), gold + 1200 + 2500 + 800) << "both bosses' gold and the grade's, once";
}

TEST_F(BattleBossTest, TheFallFreezesTheOtherMonstersAndTheyDieWithIt)
{
    ASSERT_NE(startSteadyFight(kTankAfterWalkers), nullptr);
    tickSeconds(5.1f);
    VqMonster* tank = boss();
    ASSERT_NE(tank, nullptr);
    // The walkers are held here because they leave the monster array when they die, and the test
    // still asks them afterwards whether they are alive.
    std::vector<engine::Ptr<VqMonster>> walkers;
    for (const engine::Ptr<VqMonster>& monster : scene()->getMonsterArray().snapshot())
        if (!monster->isBoss()) walkers.push_back(monster);
    ASSERT_EQ(walkers.size(), 2u);
    const int kills = VqGameManager::sharedGameManager()->m_killNum;

    tank->bossDestroy();
    const engine::Vec2 walkerAt = walkers[0]->getPosition();
    // 1.9 s and then 0.2 s more straddle the last explosion, which comes 2 s after the fall. Until
    // then the walkers must be alive but motionless; after it they are dead and counted, making
    // three kills with the tank.
    tickSeconds(1.9f);
    EXPECT_EQ(walkers[0]->getPosition(), walkerAt) << "the others stand still while the boss burns";
    EXPECT_TRUE(walkers[0]->getIsAlive());
    tickSeconds(0.2f);
    for (const auto& walker : walkers) EXPECT_FALSE(walker->getIsAlive()) << "they die with its last explosion";
    EXPECT_EQ(VqGameManager::sharedGameManager()->m_killNum, kills + 3);
    EXPECT_TRUE(scene()->getMonsterArray().empty());

    // The wreck: the dead picture instead of the living animation, without its bar.
    engine::Sprite* body = nullptr;
    // The first sprite among the tank's children is taken as its body; later sprites are ignored.
    // It is looked up after the fall, so the pointer is that of the wreck.
    for (engine::Node* child : tank->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && !body) body = sprite;
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->getTexture(), nullptr);
    EXPECT_NE(body->getTexture()->getName().find("res/boss/12119_dead_00.png"), std::string::npos) << body->getTexture()->getName();
    tickSeconds(1);
    EXPECT_NE(body->getTexture()->getName().find("_dead_"), std::string::npos) << "the wreck stays a wreck";
}

TEST_F(BattleBossTest, ABossGateIsLostInTheFrameTheLastHitPointGoes)
{
    ASSERT_NE(startSteadyFight(kFlyBossGate), nullptr);
    tickUntilBarrage(10117);
    // Shells take 1 each and missiles 5, so three points last for a few hits at most and run out
    // while the barrage is still falling.
    player()->setCurrentHP(3);
    for (int frame = 0; frame < 120; ++frame) {
        tick();
        // Leaving the loop before the check below means that each frame with hit points left is
        // tested for no defeat screen, and the frame that takes the last one is tested after the
        // loop, without another tick.
        if (player()->getCurrentHP() == 0) break;
        EXPECT_EQ(screens<VqLoseUi>(), 0) << "frame " << frame;
    }
    ASSERT_EQ(player()->getCurrentHP(), 0);
    EXPECT_EQ(screens<VqLoseUi>(), 1) << "the frame of the last hit point shows the defeat";
    EXPECT_EQ(view().result, VqFightView::Result::Lose);
    tickSeconds(2);
    EXPECT_EQ(screens<VqLoseUi>(), 1);
    EXPECT_EQ(screens<VqWinUi>(), 0);
}

}   // namespace
