/*
 * Runs real fights tick by tick and checks what monsters do in them: routes, walking, attacks,
 * taking hits, dying and the effects drawn for all this. The fixture starts a fight, strips it of
 * its own monsters and then places chosen ones built from small records, so expected numbers
 * follow from those records. Bullets are put by hand next to or on a monster, and the next tick
 * resolves the hit. Results are read from the scene's arrays, the node tree, the player's profile
 * and the recorded sounds. A second monster is often parked far away, because a field with no
 * monsters left would decide the fight. One second is sixty ticks.
 */
#include <algorithm>
#include <cmath>
#include <list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/VqGameManager.h"
#include "battle/VqGameScene.h"
#include "battle/VqMap.h"
#include "battle/actors/VqBullet.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqPlayer.h"
#include "battle/fx/VqEffect.h"
#include "battle/fx/VqHitFlash.h"
#include "data/VqResourcePaths.h"
#include "engine/content/SpriteFrameCache.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "profile/VqPlayerInfo.h"
#include "support/BattleFixture.h"

namespace {

constexpr unsigned kTwoRoadGate = 19203;   // map 901: two roads and one spawn area

// Projects p onto the line through a and b and clamps the result to the segment. With a (0,0) and
// b (10,0), the point (5,3) gives t 0.5 and distance 3, while (14,3) gives t 1 and distance 5.
// When a equals b, t is 0 and the result is the distance to a, which avoids dividing by zero.
float distanceToSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b)
{
    const engine::Vec2 ab = b - a;
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    const float t = lengthSquared > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared, 0.0f, 1.0f) : 0;
    return p.distance(a + ab * t);
}

// The smallest distance to any leg. The route must hold at least one point because front() is read
// first; with a single point the loop is skipped and the distance to that point is returned.
float distanceToRoute(engine::Vec2 p, const std::vector<engine::Vec2>& route)
{
    float best = p.distance(route.front());
    for (std::size_t i = 1; i < route.size(); ++i) best = std::min(best, distanceToSegment(p, route[i - 1], route[i]));
    return best;
}

// Tests call startQuietFight first, since the placing helpers need a scene. Monsters and bullets
// are put both in the fight's array and on the game node, and taking a monster off by hand has to
// undo both.
class BattleMonsterTest : public BattleFixture {
protected:
    BattleMonsterTest() : BattleFixture(withBattleTables()) {}

    // A fight on the two-road map with the gate's own walkers taken off, and a player who neither
    // dodges nor absorbs, so that only the monsters a test places act.
    void startQuietFight()
    {
        ASSERT_NE(startSteadyFight(kTwoRoadGate), nullptr);
        // The loop walks a snapshot because it removes entries from the array itself. The monsters
        // are removed rather than destroyed, so no death is played out for them.
        for (const engine::Ptr<VqMonster>& monster : scene()->getMonsterArray().snapshot()) {
            scene()->getMonsterArray().remove(monster);
            monster->removeFromParent();
        }
    }

    // The fixed values are what later checks count on: each blow costs 4 hit points and each kill
    // pays 8 gold. Speed is in points per second, so 600 means 10 points a tick. The reference
    // returned stays writable, and a test may change a field before placing the monster.
    MONSTER_LOCAL_INFO& record(int speed, uint32_t range, int hp)
    {
        MONSTER_LOCAL_INFO r{};
        r.mId = 12001, r.mResId = 12001, r.mHeight = 72, r.mHitSize = 44, r.mAttack = 4, r.mHp = hp;
        r.mSpeed = speed, r.mAttackRange = range, r.mDieEffId = 20001, r.mSkillId = -1, r.mGold = 8;
        r.mType = 0, r.mMissionType = 0;
        return m_records.emplace_back(r);
    }

    // Created, given its record and put on the battlefield as the wave timer does; not yet started.
    VqMonster* place(const MONSTER_LOCAL_INFO& r)
    {
        VqLocalMonsterInfo* info = VqLocalMonsterInfo::create();
        info->setLocalInfo(&r);
        VqMonster* monster = VqMonster::getInstance(scene());
        monster->setLocalInfo(info);
        scene()->getMonsterArray().add(monster);
        scene()->getGameNode()->addChild(monster);
        return monster;
    }

    // Gives no road, so the monster has no route and starts where it is put. The position is set
    // before activate() so that its first tick already sees it there.
    VqMonster* placeAt(const MONSTER_LOCAL_INFO& r, engine::Vec2 position)
    {
        VqMonster* monster = place(r);
        monster->setPosition(position);
        monster->activate();
        return monster;
    }

    VqBullet* playerBullet(engine::Vec2 position)
    {
        VqBullet* bullet = VqBullet::createBullet(scene(), 10101);
        bullet->setOwner(VqBullet::kOwnerPlayer);
        bullet->setSinCos(1, 0);
        bullet->updatePtDir();
        bullet->setPosition(position);
        scene()->getBulletArray().add(bullet);
        scene()->getGameNode()->addChild(bullet, 1028);
        return bullet;
    }

    // A player's bullet that stays where it is put, with the attack given.
    VqBullet* stillBullet(engine::Vec2 position, int attack)
    {
        VqBullet* bullet = playerBullet(position);
        // Only the bullet's own update stops. Hits are still found, which lets a test choose the
        // exact spot at which bullet and monster meet.
        bullet->unscheduleUpdate();
        bullet->setAttackValue(attack);
        return bullet;
    }

    // Half the size of a bullet's picture: the rectangle that meets the monster's hit box.
    static engine::Size halfSizeOf(VqBullet* bullet)
    {
        // Its picture, at z 0 (the tracer trails behind it at -1 and never collides).
        const auto& children = bullet->getChildren();
        // The picture is recognised by its z order, not by its place among the children. If none
        // is found the size is zero.
        const auto picture = std::find_if(children.begin(), children.end(), [](engine::Node* n) { return n->getZOrder() == 0; });
        const engine::Size size = picture != children.end() ? (*picture)->getContentSize() : engine::Size{};
        return {size.width / 2, size.height / 2};
    }

    // The death sounds heard since the recording was last cleared.
    static std::vector<std::string> deathSounds()
    {
        std::vector<std::string> heard;
        for (const std::string& sound : playedSounds())
            if (sound == "80011.wav" || sound == "80012.wav") heard.push_back(sound);
        return heard;
    }

    // The ticks, counted from now, at which the player lost hit points.
    std::vector<int> ticksOfBlows(int ticks)
    {
        // Compares the hit points before and after each tick. A drop from 100 to 96 on the 61st
        // tick records 61; two blows within one tick would be recorded once. The reference value
        // is renewed every tick, so a loss is not reported again later.
        std::vector<int> blows;
        int hp = player()->getCurrentHP();
        for (int t = 1; t <= ticks; ++t) {
            tick();
            if (player()->getCurrentHP() != hp) blows.push_back(t);
            hp = player()->getCurrentHP();
        }
        return blows;
    }

private:
    // A list keeps its elements where they are when more are added, so the pointers handed out for
    // earlier records stay valid. A vector could move them as it grows.
    std::list<MONSTER_LOCAL_INFO> m_records;   // the wrappers point at them
};

// In mode 0 the index names a road, in mode 1 a spawn area. The route is the road's points or one
// starting point, followed by a corner and an end: 3 + 2 = 5 points for these roads, 1 + 2 = 3 for
// an area.
TEST_F(BattleMonsterTest, RoutesEndWithAnLShapedApproachNearThePost)
{
    startQuietFight();
    const MONSTER_LOCAL_INFO& walker = record(30, 120, 30);
    const engine::Rect area = scene()->getMap()->getScaleById(0);
    struct Case {
        unsigned index, mode;
        std::size_t points;
    } cases[] = {{0, 0, 5}, {1, 0, 5}, {0, 1, 3}, {7, 1, 3}};
    for (const Case& c : cases) {
        VqMonster* monster = place(walker);
        monster->setRoadId(c.index, c.mode);
        ASSERT_TRUE(monster->hasRoute()) << c.index << "/" << c.mode;
        const std::vector<engine::Vec2>& route = monster->getRoute();
        ASSERT_EQ(route.size(), c.points) << c.index << "/" << c.mode;
        EXPECT_EQ(monster->getPosition(), route.front()) << "placed on the route's start";
        if (c.mode == 0) {
            const std::vector<engine::Vec2> road = scene()->getMap()->getRoadById(int(c.index));
            EXPECT_TRUE(std::equal(road.begin(), road.end(), route.begin())) << "the road comes first";
        } else if (c.index == 0) {
            // Only the area is checked, not an exact point, so any start within it passes.
            EXPECT_TRUE(area.containsPoint(route.front())) << route.front().x << "," << route.front().y;
        } else {
            EXPECT_EQ(route.front(), engine::Vec2(0, 0)) << "a missing area is a point at the origin";
        }
        // Reads the last three points, which the size check above guarantees to exist.
        const engine::Vec2 last = route.back(), corner = route[route.size() - 2], before = route[route.size() - 3];
        EXPECT_LE(last.distance({400, 0}), 100.0f);
        EXPECT_GE(last.y, 0.0f);
        // The two last legs must run along the axes, in either order. From (210,300) to an end at
        // (380,60), both (210,60) and (380,300) are valid corners.
        EXPECT_TRUE((corner.x == before.x && corner.y == last.y) || (corner.y == before.y && corner.x == last.x))
            << "corner " << corner.x << "," << corner.y;
    }
    VqMonster* lost = place(walker);
    // Unlike a missing area, which still yields a route from the origin, a missing road yields
    // none.
    lost->setRoadId(5, 0);
    EXPECT_FALSE(lost->hasRoute()) << "a road the map lacks gives no route";
}

TEST_F(BattleMonsterTest, WalksItsRouteStepByStepAndStandsAtItsEndOutOfReach)
{
    startQuietFight();
    // Ten points a frame: the legs are not multiples of the step, so a waypoint is reached by a
    // shortened step or the monster would overshoot it and swing about it.
    VqMonster* monster = place(record(600, 50, 30));
    monster->setRoadId(0, 0);
    const std::vector<engine::Vec2> route = monster->getRoute();
    // The route is copied before the start, so the positions can be compared with the full path as
    // it was laid out.
    monster->activate();
    const int hp = player()->getCurrentHP();

    std::vector<engine::Vec2> positions{monster->getPosition()};
    for (int t = 0; t < 150; ++t) {
        // Read before the tick, because this is the velocity the coming step is made with.
        const engine::Vec2 velocity = monster->getVelocity();
        tick();
        const engine::Vec2 now = monster->getPosition();
        EXPECT_LE(now.distance(positions.back()), 10.0f + 1e-3f) << "tick " << t;
        EXPECT_LE(distanceToRoute(now, route), 0.01f) << "tick " << t << " at " << now.x << "," << now.y;
        // Ticks that end on a waypoint are left out: the step into it may be shortened, and its
        // velocity is then below 600. Ticks without movement are left out too.
        if (now != positions.back() && !std::count(route.begin(), route.end(), now)) {
            EXPECT_NEAR(velocity.length(), 600.0f, 0.5f) << "points per second while walking, tick " << t;
        }
        positions.push_back(now);
    }
    // Counting starts at 1 because the first recorded position is the route's start. The index
    // moves on only when the next waypoint in turn is met, so a skipped waypoint leaves it short
    // of the route's size.
    std::size_t next = 1;
    for (const engine::Vec2& p : positions)
        if (next < route.size() && p == route[next]) ++next;
    EXPECT_EQ(next, route.size()) << "every waypoint is stood on, in order";
    EXPECT_EQ(monster->getPosition(), route.back());
    EXPECT_FALSE(monster->isAttacking()) << "the route ends farther than its reach";
    EXPECT_EQ(monster->getVelocity(), engine::Vec2(0, 0));
    EXPECT_EQ(player()->getCurrentHP(), hp);
}

TEST_F(BattleMonsterTest, AMonsterFromAnAreaWalksOnlyAfterItsAppearance)
{
    startQuietFight();
    VqMonster* monster = place(record(60, 50, 30));
    monster->setRoadId(0, 1);
    const engine::Vec2 start = monster->getPosition();
    EXPECT_FALSE(monster->isVisible()) << "hidden until it is started";
    // Despite its name this call starts something: it shows the monster and begins the appearing
    // effect, after which the monster becomes active by itself.
    monster->isSetShowMonsterEffect(true);
    EXPECT_TRUE(monster->isVisible());
    tickSeconds(0.7f);
    EXPECT_FALSE(monster->isActive()) << "the appearing effect lasts 0.8 s";
    EXPECT_EQ(monster->getPosition(), start);
    // One second has now passed in all. The effect took 0.8 s of it, which leaves about 0.2 s of
    // walking, some 12 points at speed 60.
    tickSeconds(0.3f);
    EXPECT_TRUE(monster->isActive());
    EXPECT_NE(monster->getPosition(), start);
}

// The steps share one monster and build on each other, so their order matters. Turning down keeps
// the last mirroring: it is mirrored after left, but not after the later turn right. The slanted
// headings show the limit between side and vertical views: 37 degrees off the horizontal still
// counts as sideways, 60 degrees does not.
TEST_F(BattleMonsterTest, TurnsRightLeftAndDownAndKeepsItsLookGoingUp)
{
    startQuietFight();
    VqMonster* monster = place(record(30, 120, 30));
    struct Step {
        engine::Vec2 heading;
        MONSTER_DIRECTION direction;
        bool mirrored;
    } steps[] = {
        {{1, 0}, MONSTER_DIRECTION_RIGHT, false},        {{0, 1}, MONSTER_DIRECTION_RIGHT, false},   // straight up keeps the side view
        {{-1, 0}, MONSTER_DIRECTION_LEFT, true},         {{0, -1}, MONSTER_DIRECTION_DOWN, true},    // down keeps the mirroring it had
        {{0.5f, 0.866f}, MONSTER_DIRECTION_DOWN, true},                                              // mostly up: nothing changes
        {{0.8f, -0.6f}, MONSTER_DIRECTION_RIGHT, false}, {{-0.5f, -0.866f}, MONSTER_DIRECTION_DOWN, false},
        {{-0.8f, 0.6f}, MONSTER_DIRECTION_LEFT, true},
    };
    for (const Step& step : steps) {
        monster->setDirectionByVector(step.heading);
        EXPECT_EQ(monster->getDirection(), step.direction) << step.heading.x << "," << step.heading.y;
        EXPECT_EQ(monster->isMirrored(), step.mirrored) << step.heading.x << "," << step.heading.y;
    }
}

// Distances are measured to (400,0). The slanted case is 90 across and 120 up, which makes 150. At
// 150.9 the fraction is dropped and the attack goes ahead, while (250,30) is about 152.97 away and
// stays out of reach even as 152.
TEST_F(BattleMonsterTest, AttacksFromAtMostItsRange)
{
    startQuietFight();
    const MONSTER_LOCAL_INFO& reach150 = record(30, 150, 30);
    struct Case {
        engine::Vec2 position;
        bool attacks;
    } cases[] = {
        {{400, 150}, true},      // exactly at the range
        {{490, 120}, true},      // 150 away on a slant
        {{400, 150.9f}, true},   // the distance counts in whole points
        {{400, 151}, false},   {{250, 30}, false},
    };
    std::vector<VqMonster*> monsters;
    for (const Case& c : cases) monsters.push_back(placeAt(reach150, c.position));
    // A single tick is enough for a monster to decide whether to stop and attack.
    tick();
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        EXPECT_EQ(monsters[i]->isAttacking(), cases[i].attacks) << cases[i].position.x << "," << cases[i].position.y;
        if (cases[i].attacks) {
            EXPECT_EQ(monsters[i]->getVelocity(), engine::Vec2(0, 0)) << "it stands while it strikes";
        }
    }
}

TEST_F(BattleMonsterTest, StrikesOnceASecondAndKeepsTheRhythmAfterAPause)
{
    startQuietFight();
    VqMonster* monster = placeAt(record(30, 120, 30), {400, 100});
    const int hp = player()->getCurrentHP();

    // With the first blow near tick 61, the next two fall near 121 and 181. A fourth would come
    // near 241, outside the 200 ticks watched.
    const std::vector<int> blows = ticksOfBlows(200);
    ASSERT_EQ(blows.size(), 3u);
    EXPECT_NEAR(blows[0], 61, 1) << "the first blow a second after it stopped in range";
    EXPECT_NEAR(blows[1] - blows[0], 60, 1);
    EXPECT_NEAR(blows[2] - blows[1], 60, 1);
    EXPECT_EQ(player()->getCurrentHP(), hp - 3 * 4);

    monster->stopMoveAndAttack();
    // The pause lasts 2.5 seconds, long enough for two blows had the rhythm gone on.
    EXPECT_TRUE(ticksOfBlows(150).empty()) << "a paused monster does not strike";
    monster->resumeMoveAndAttack();
    // Just the spacing after the pause is checked, not the tick of the first blow. Two blows 60
    // apart fit into 130 ticks, and the third must stay outside.
    const std::vector<int> resumed = ticksOfBlows(130);
    ASSERT_EQ(resumed.size(), 2u);
    EXPECT_NEAR(resumed[1] - resumed[0], 60, 1);
}

// Rates of 0 and 1 take chance out of each case. Dodging is settled before absorbing: with both at
// 1 the blow counts as dodged only and the monster is unhurt. An absorbed blow costs the monster 5
// hit points, not the 4 of its own attack.
TEST_F(BattleMonsterTest, DodgedBlowsSpareThePlayerAndAbsorbedOnesHurtTheMonster)
{
    startQuietFight();
    struct Case {
        float dodge, antiInjury;
        int playerLoss, monsterLoss, dodged, absorbed;   // the blow's, and what the fight counts of it
    } cases[] = {{0, 0, 4, 0, 0, 0}, {1, 0, 0, 0, 1, 0}, {0, 1, 0, 5, 0, 1}, {1, 1, 0, 0, 1, 0}};
    for (const Case& c : cases) {
        profile()->getLocalInfo()->mDodgeRate = c.dodge;
        profile()->getLocalInfo()->mAntiInjuryRate = c.antiInjury;
        player()->setCurrentHP(100);
        // The fight's counters run on from case to case, so each case looks at the difference.
        const VqFightStats before = scene()->getStats();
        VqMonster* monster = placeAt(record(30, 120, 30), {400, 100});
        // Sixty-one ticks cover the one-second wait and one blow; the next would come a second
        // later.
        tick(61);
        EXPECT_EQ(player()->getCurrentHP(), 100 - c.playerLoss) << c.dodge << "/" << c.antiInjury;
        EXPECT_EQ(monster->getHp(), 30 - c.monsterLoss) << c.dodge << "/" << c.antiInjury;
        EXPECT_EQ(scene()->getStats().blowsDodged - before.blowsDodged, c.dodged) << c.dodge << "/" << c.antiInjury;
        EXPECT_EQ(scene()->getStats().blowsAbsorbed - before.blowsAbsorbed, c.absorbed) << c.dodge << "/" << c.antiInjury;
        // Taken away before the next case, or two monsters would strike the player there.
        monster->destroy();
    }
}

TEST_F(BattleMonsterTest, TwoBulletsInOneFrameKillItOnceWithItsRewards)
{
    startQuietFight();
    VqMonster* monster = placeAt(record(30, 0, 1), {400, 300});
    placeAt(record(0, 0, 30), {100, 400});   // the fight goes on after the kill
    VqGameManager* fight = VqGameManager::sharedGameManager();
    const int kills = fight->m_killNum, gold = profile()->getGoldNum(), walkers = profile()->getLocalInfo()->mKillOneNum;
    // These pointers keep the monster and the bullets alive after the fight lets go of them, so
    // they can still be asked about their state.
    const engine::Ptr<VqMonster> watched(monster);
    const engine::Ptr<VqBullet> first(playerBullet({400, 296})), second(playerBullet({402, 296}));

    tick();

    EXPECT_FALSE(watched->getIsAlive());
    EXPECT_FALSE(scene()->getMonsterArray().contains(watched));
    EXPECT_EQ(watched->getParent(), nullptr);
    EXPECT_EQ(fight->m_killNum, kills + 1);
    EXPECT_EQ(profile()->getGoldNum(), gold + 8);
    EXPECT_EQ(profile()->getLocalInfo()->mKillOneNum, walkers + 1) << "a walker counts for the walker mission";
    EXPECT_LE(fight->m_headshotStreak, 1);
    EXPECT_EQ(timesPlayed("80011.wav"), 1) << "one death sound";
    EXPECT_EQ(timesPlayed("80049.wav"), 1) << "one coin sound";
    // Adds the two answers so that either bullet may be the one used up, as long as exactly one
    // remains.
    EXPECT_EQ(int(scene()->getBulletArray().contains(first)) + int(scene()->getBulletArray().contains(second)), 1)
        << "the dead monster takes no second bullet";

    int goldLabels = 0;   // each gold figure flies with its coin
    for (engine::Node* figure : scene()->getUINode()->getChildren())
        for (engine::Node* child : figure->getChildren())
            if (auto* label = dynamic_cast<engine::LabelBMFont*>(child); label && label->getString() == "+8$") ++goldLabels;
    EXPECT_EQ(goldLabels, 1);

    // Another second passes to show that the kill and its gold are not counted again later.
    tick(60);
    EXPECT_EQ(fight->m_killNum, kills + 1);
    EXPECT_EQ(profile()->getGoldNum(), gold + 8);
}

TEST_F(BattleMonsterTest, AKillsGoldFigureRisesFromTheBodyButNeverOverTheTimeLine)
{
    startQuietFight();
    placeAt(record(0, 0, 30), {100, 200});   // the fight goes on after the kills
    // Looks two levels below the UI node, where the figure flies with its coin, and gives null
    // when none is there. The text matches the 8 gold of the test records.
    auto goldLabel = [&]() -> engine::Node* {
        for (engine::Node* figure : scene()->getUINode()->getChildren())
            for (engine::Node* child : figure->getChildren())
                if (auto* label = dynamic_cast<engine::LabelBMFont*>(child); label && label->getString() == "+8$") return label;
        return nullptr;
    };
    constexpr float kTimeLineBottom = 450;
    // The three heights put the body well below the line at 450, close under it and above it.
    // Since the label must rise by 20 and still end below the line, its middle has to start at 430
    // or lower, even for a body at 470.
    for (const float y : {300.0f, 420.0f, 470.0f}) {
        SCOPED_TRACE(y);
        placeAt(record(30, 0, 1), {400, y});
        playerBullet({400, y - 4});
        tick();
        engine::Node* label = goldLabel();
        ASSERT_NE(label, nullptr);
        const float start = label->worldBoundingBox().midY();
        tickSeconds(0.75f);
        // The same label must still be there, or the rise would be measured between two different
        // figures.
        ASSERT_EQ(goldLabel(), label);
        EXPECT_LE(label->worldBoundingBox().maxY(), kTimeLineBottom);
        EXPECT_GE(label->worldBoundingBox().midY() - start, 20) << "it still rises";
        if (y == 300.0f) { EXPECT_NEAR(start, 300, 1) << "from the body"; }
        // By 0.95 s the figure is gone, so the next height cannot pick up the old one.
        tickSeconds(0.2f);
        EXPECT_EQ(goldLabel(), nullptr);
    }
}

TEST_F(BattleMonsterTest, AHitThatLeavesExactlyNoHitPointsKillsAndOneShortLeavesOne)
{
    startQuietFight();
    placeAt(record(0, 0, 30), {100, 400});   // the fight goes on after the kill
    // The two targets stand 200 points apart, so each bullet meets only its own. Equal damage of 9
    // against 9 and 10 hit points tests both sides of the limit.
    const engine::Ptr<VqMonster> exact(placeAt(record(0, 0, 9), {300, 300}));
    const engine::Ptr<VqMonster> oneShort(placeAt(record(0, 0, 10), {500, 300}));
    stillBullet({300, 300}, 9);
    stillBullet({500, 300}, 9);
    tick();
    EXPECT_FALSE(exact->getIsAlive()) << "9 damage on 9 hit points";
    EXPECT_FALSE(scene()->getMonsterArray().contains(exact));
    EXPECT_TRUE(oneShort->getIsAlive()) << "9 damage on 10 hit points";
    EXPECT_EQ(oneShort->getHp(), 1);
}

TEST_F(BattleMonsterTest, ABulletHurtsOnlyWhereItMeetsTheTenByTwentyBoxAroundTheMonster)
{
    startQuietFight();
    const MONSTER_LOCAL_INFO& standing = record(0, 0, 30);   // its square box of 44 is far wider
    const engine::Vec2 at{400, 300};
    // A throwaway bullet, placed far from the target, is used only to measure the picture.
    VqBullet* probe = stillBullet({700, 400}, 0);
    const engine::Size half = halfSizeOf(probe);
    probe->destroy();
    // The bullet's own rectangle half a point inside or outside each edge of the box
    // (395 to 405 across, 290 to 310 up).
    const struct {
        const char* edge;
        engine::Vec2 bullet;
        bool hits;
    } cases[] = {
        {"right, inside", {404.5f + half.width, 300}, true},   {"right, outside", {405.5f + half.width, 300}, false},
        {"left, inside", {395.5f - half.width, 300}, true},    {"left, outside", {394.5f - half.width, 300}, false},
        {"top, inside", {400, 309.5f + half.height}, true},    {"top, outside", {400, 310.5f + half.height}, false},
        {"bottom, inside", {400, 290.5f - half.height}, true}, {"bottom, outside", {400, 289.5f - half.height}, false},
    };
    // The offset of half a picture turns the bullet's centre into the position of its near edge.
    // On the right, a centre at 404.5 plus the half width puts its left edge at 404.5, half a
    // point inside the box edge at 405; 405.5 leaves a gap of half a point.
    for (const auto& c : cases) {
        VqMonster* monster = placeAt(standing, at);
        const engine::Ptr<VqBullet> bullet(stillBullet(c.bullet, 1));
        tick();
        EXPECT_EQ(monster->getHp(), c.hits ? 29 : 30) << c.edge;
        EXPECT_EQ(scene()->getBulletArray().contains(bullet), !c.hits) << c.edge << ": a hit uses the bullet up";
        // A bullet that missed is still in the fight and must go before the next case. The pointer
        // held here keeps the call valid for one that was used up.
        bullet->destroy();
        scene()->getMonsterArray().remove(monster);   // taken off without dying: it drops no buff on the spot
        monster->removeFromParent();
    }
}

TEST_F(BattleMonsterTest, BigMonstersDieWithTheirOwnSoundAndLaterKindsWithNone)
{
    startQuietFight();
    placeAt(record(0, 0, 30), {100, 400});   // the fight goes on after the kills
    // The ids sit on both sides of each change: 12010 is the last tried with the first sound,
    // 12011 to 12016 have the second, and from 12017 on there is none.
    const struct {
        int id;
        std::vector<std::string> heard;
    } cases[] = {
        {12001, {"80011.wav"}}, {12010, {"80011.wav"}}, {12011, {"80012.wav"}}, {12016, {"80012.wav"}}, {12017, {}}, {12020, {}},
    };
    for (const auto& c : cases) {
        MONSTER_LOCAL_INFO& kind = record(0, 0, 30);
        kind.mId = c.id;
        VqMonster* monster = placeAt(kind, {400, 300});
        // Cleared after placing and just before the death, so that the sounds of earlier cases are
        // not counted.
        recordedAudio().clear();
        monster->destroy();
        EXPECT_EQ(deathSounds(), c.heard) << c.id;
    }
}

}   // namespace

namespace {

// The damage figures rising in the battlefield, oldest first: their texts.
std::vector<std::string> damageFigures(engine::Node* gameNode)
{
    // Looks at direct children of the battlefield only. Gold figures hang below the UI node and
    // are therefore not mixed in.
    std::vector<std::string> texts;
    for (engine::Node* child : gameNode->getChildren())
        if (auto* label = dynamic_cast<engine::LabelBMFont*>(child)) texts.push_back(label->getString());
    return texts;
}

// Figures of 12 and 30 give 42. std::stoi stops at the first character that is not a digit, so a
// trailing exclamation mark would not matter, but it throws on a text that has no number.
int sumOf(const std::vector<std::string>& figures)
{
    int sum = 0;
    for (const std::string& text : figures) sum += std::stoi(text);
    return sum;
}

}   // namespace

TEST_F(BattleMonsterTest, HitsRiseAsDamageFiguresThatAddUpAndACriticalOneStandsApart)
{
    startQuietFight();
    VqMonster* monster = placeAt(record(0, 0, 10000), {400, 300});
    VqBullet* first = playerBullet({400, 296});
    // The damage is taken from the bullet itself, so the expected figures follow its real attack
    // value. The monster's 10000 hit points leave room for all the hits.
    const int damage = first->getAttackValue();
    ASSERT_GT(damage, 0);
    tick(2);
    EXPECT_EQ(damageFigures(scene()->getGameNode()), std::vector<std::string>{std::to_string(damage)}) << "the first hit shows at once";

    // A hit every frame (a beam, a burning line) is summed into a few figures, none lost.
    for (int i = 0; i < 20; ++i) {
        playerBullet({400, 296});
        tick();
    }
    // Ten ticks without hits give a sum that is still being gathered time to appear.
    tick(10);
    const std::vector<std::string> figures = damageFigures(scene()->getGameNode());
    EXPECT_LE(figures.size(), 5u) << "twenty-one hits in 30 frames";
    // The grouping is left open; only the total of the first hit and the twenty after it has to be
    // right.
    EXPECT_EQ(sumOf(figures), 21 * damage);
    EXPECT_EQ(monster->getHp(), 10000 - 21 * damage);

    tick(60);
    ASSERT_TRUE(damageFigures(scene()->getGameNode()).empty()) << "figures fade and go";
    VqBullet* critical = playerBullet({400, 296});
    critical->setAttackValue(2 * damage);
    // Doubling the attack changes only the number. This call marks the bullet as critical, which
    // gives the figure its exclamation mark and colour.
    critical->showCritical();
    tick(2);
    std::vector<engine::LabelBMFont*> shown;
    for (engine::Node* child : scene()->getGameNode()->getChildren())
        if (auto* label = dynamic_cast<engine::LabelBMFont*>(child)) shown.push_back(label);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getString(), std::to_string(2 * damage) + "!");
    EXPECT_NE(shown[0]->getColor().g, 255) << "red-hot, unlike the light ordinary figures";
}

TEST_F(BattleMonsterTest, APostHitFlashesTheEdgeAndLowHitPointsKeepItPulsing)
{
    startQuietFight();
    placeAt(record(0, 0, 30), {100, 400});   // the fight goes on: a cleared field would decide it
    // Finds the edge node by its shape: a child of the UI node, other than the player, with
    // exactly two children. The first value returned is the pulse for low hit points, the second
    // the flash after a hit.
    auto edgeOpacities = [&] {
        std::vector<int> opacities;
        for (engine::Node* child : scene()->getUINode()->getChildren())
            if (child->getChildren().size() == 2 && !dynamic_cast<VqPlayer*>(child))
                for (engine::Node* edge : child->getChildren()) opacities.push_back(edge->getOpacity());
        return opacities;
    };
    const engine::Vec2 mapAt = scene()->getMap()->getPosition();
    // Besides the quiet start, this proves that one node alone matches the search; a second would
    // add more values.
    ASSERT_EQ(edgeOpacities(), (std::vector<int>{0, 0}));
    // Starts from full hit points, so that losing one cannot count as low and only the flash is
    // seen.
    player()->setCurrentHP(player()->getTotalHP());
    player()->hurt(1);
    tick();
    EXPECT_GT(edgeOpacities()[1], 150) << "the hit flashes";
    tick(30);
    EXPECT_EQ(edgeOpacities(), (std::vector<int>{0, 0})) << "the flash is short; the hit points are not low";
    EXPECT_EQ(scene()->getMap()->getPosition(), mapAt) << "the shake comes back where it was";

    // Brings the player to exactly a fifth whatever the total: with 100 in all and 99 left, it
    // takes 79 and leaves 20.
    player()->hurt(player()->getCurrentHP() - player()->getTotalHP() / 5);
    tick(30);
    EXPECT_GT(edgeOpacities()[0], 0) << "a fifth of the hit points left: the edge pulses";
    player()->setCurrentHP(player()->getTotalHP());
    scene()->setPlayerScale();
    tick(30);
    EXPECT_EQ(edgeOpacities()[0], 0) << "healed, it stops";
}

// A body left on the battlefield by a kill: a sprite straight on the game node, outside the lists.
static std::vector<engine::Sprite*> corpsesOn(engine::Node* gameNode)
{
    std::vector<engine::Sprite*> corpses;
    // Type and z order together mark a body, so any other sprite placed at z 1 on the game node
    // would be counted as well.
    for (engine::Node* child : gameNode->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && child->getZOrder() == 1) corpses.push_back(sprite);
    return corpses;
}

TEST_F(BattleMonsterTest, AKilledMonsterReelsFallsOnItsBackAwayFromItsWayAndLiesStillBeforeItGoes)
{
    startQuietFight();
    placeAt(record(0, 0, 30), {100, 400});   // the fight goes on after the kills
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    for (const bool facingLeft : {false, true}) {
        SCOPED_TRACE(facingLeft ? "facing left" : "facing right");
        VqMonster* monster = placeAt(record(0, 0, 1), {400, 300});
        monster->setDirectionByVector({facingLeft ? -1.0f : 1.0f, 0});
        stillBullet({400, 300}, 5);
        tick();
        ASSERT_EQ(corpsesOn(scene()->getGameNode()).size(), 1u);
        // Holding the body keeps it readable after it has left the battlefield, which the last
        // check relies on.
        const engine::Ptr<engine::Sprite> corpse(corpsesOn(scene()->getGameNode())[0]);
        EXPECT_EQ(corpse->getPosition(), (engine::Vec2{400, 300}));
        // The waits add up from the tick of the kill: reeling at 2, falling at 6, lying at 18,
        // still fully opaque at 38, and gone by 108. The second round can therefore again expect a
        // single body.
        tick(2);
        EXPECT_NE(corpse->getRotation(), 0) << "stricken, it reels back";
        tick(4);
        EXPECT_EQ(corpse->displayFrame(), frames.spriteFrameByName(VqResourcePaths::monsterDeathFrame(12001, 0))) << "falling";
        EXPECT_EQ(corpse->getRotation(), 0);
        EXPECT_EQ(corpse->isFlipX(), facingLeft) << "the drawn fall faces right: its head lands away from the way it went";
        tick(12);
        EXPECT_EQ(corpse->displayFrame(), frames.spriteFrameByName(VqResourcePaths::monsterDeathFrame(12001, 1))) << "lying still";
        EXPECT_LT(corpse->getColor().r, 255) << "the dead sit back behind the living";
        tick(20);
        EXPECT_EQ(corpse->getOpacity(), 255) << "it lies a moment before it fades";
        tick(70);
        EXPECT_EQ(corpse->getParent(), nullptr) << "and then it goes";
    }
}

TEST_F(BattleMonsterTest, AHitLightsTheBodyUpForAFewFramesInItsOwnPicture)
{
    startQuietFight();
    VqMonster* monster = placeAt(record(0, 0, 10000), {400, 300});
    // Facing left makes the body mirrored, so a flash that ignored the flip would be noticed.
    monster->setDirectionByVector({-1, 0});
    VqHitFlash* flash = nullptr;
    for (engine::Node* child : monster->getChildren())
        if (auto* found = dynamic_cast<VqHitFlash*>(child)) flash = found;
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(flash->isVisible()) << "unhit, the body shows as it is";
    // The body is the monster's first child; the flash has to copy the frame and the flip it shows
    // at that moment.
    auto* body = dynamic_cast<engine::Sprite*>(monster->getChildren().front());
    ASSERT_NE(body, nullptr);

    playerBullet({400, 296});
    tick();
    ASSERT_TRUE(flash->isVisible());
    ASSERT_EQ(flash->getChildren().size(), 2u);
    for (engine::Node* layer : flash->getChildren()) {
        auto* picture = dynamic_cast<engine::Sprite*>(layer);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->displayFrame(), body->displayFrame());
        EXPECT_TRUE(picture->isFlipX()) << "mirrored as the body is";
    }
    tick(4);
    EXPECT_FALSE(flash->isVisible()) << "a flash, not a glow";

    // Under a hit on every frame it flashes now and then, and shows its colours between.
    int lit = 0;
    // Thirty-six frames are three rounds of twelve. Three lit frames in each make 9, and the
    // limits of 6 and 12 allow one frame more or less per round.
    for (int frame = 0; frame < 36; ++frame) {
        playerBullet({400, 296});
        tick();
        lit += flash->isVisible() ? 1 : 0;
    }
    EXPECT_GE(lit, 6) << "three frames of every twelve";
    EXPECT_LE(lit, 12);
}

TEST_F(BattleMonsterTest, EveryHitStartsTheFlashesAgainUnderOneSparkAtATime)
{
    startQuietFight();
    VqMonster* monster = placeAt(record(0, 0, 100000), {400, 300});
    // Its children in drawing order: the body, the health bar's node (slot, then bar), the buff
    // holder, and its hit sparks.
    engine::Node* bar = monster->getChildren()[1]->getChildren()[1];
    // Collects the sparks by type, because the monster's other children stay while sparks come and
    // go.
    auto sparks = [&] {
        std::vector<engine::Node*> shown;
        for (engine::Node* child : monster->getChildren())
            if (dynamic_cast<VqEffect*>(child)) shown.push_back(child);
        return shown;
    };
    // One hit of 1 damage, resolved within its own tick, so the hit points lost equal the number
    // of hits.
    const auto hit = [&] {
        stillBullet({400, 300}, 1);
        tick();
    };

    // Hit on every frame for a second: one spark at a time, a new one once the last has played.
    for (int frame = 0; frame < 60; ++frame) {
        // A spark of 0.2 s covers 12 ticks. The hits that fall within it add no second spark but
        // still do damage, as the hit points after the loop show.
        hit();
        ASSERT_EQ(sparks().size(), 1u) << "frame " << frame << ", the spark plays 0.2 s";
    }
    EXPECT_EQ(monster->getHp(), 100000 - 60);

    // The bar lasts from the last hit, not the first of a run.
    tickSeconds(1.0f);
    hit();
    tickSeconds(0.5f);
    EXPECT_EQ(bar->getOpacity(), 255) << "shown for 0.6 s after the last hit";
    hit();
    tickSeconds(0.5f);
    // A full second has passed since the first of these two hits, more than the 0.6 s the bar is
    // shown. That it is still opaque proves that the second hit started the time anew.
    EXPECT_EQ(bar->getOpacity(), 255);
    // Adds up to 1.7 s since the last hit, just past the 0.6 s shown and the 1 s of fading.
    tickSeconds(1.2f);
    EXPECT_EQ(bar->getOpacity(), 0) << "then fading out over a second";
}

TEST_F(BattleMonsterTest, UnderSteadyFireTheBodyShowsItsColoursBetweenHitTintsAndABigOneOnlyBlushes)
{
    startQuietFight();
    const struct {
        int height;
        bool big;
    } cases[] = {{72, false}, {96, true}};
    // The two cases differ in height alone, 72 against 96, so the softer tint depends on that.
    for (const auto& c : cases) {
        SCOPED_TRACE("height " + std::to_string(c.height));
        MONSTER_LOCAL_INFO& r = record(0, 0, 100000);
        r.mHeight = c.height;
        VqMonster* monster = placeAt(r, {400, 300});
        auto* body = static_cast<engine::Sprite*>(monster->getChildren()[0]);
        int own = 0, tinted = 0;
        for (int frame = 0; frame < 60; ++frame) {
            stillBullet({400, 300}, 1);
            tick();
            const engine::Color3B colour = body->getColor();
            // White means the sprite is drawn untinted. Each of the 60 frames is counted either
            // here or as tinted, so at least 20 of its own leave at most 40 tinted.
            if (colour == engine::Color3B::white()) {
                ++own;
                continue;
            }
            ++tinted;
            EXPECT_EQ(colour.r, 255);
            if (c.big)
                EXPECT_GT(colour.g, 150) << "frame " << frame << ": a blush, the art showing through";
            else
                EXPECT_EQ(colour.g, 0) << "frame " << frame << ": a small one goes red";
        }
        EXPECT_GE(tinted, 15) << "each flash tints it: the hits read";
        EXPECT_GE(own, 20) << "a hit on every frame for a second: its own colours between";
        // Removed without being killed, so the next case finds neither a second target nor a body
        // on the same spot.
        scene()->getMonsterArray().remove(monster);
        monster->removeFromParent();
    }
}
