// Buffs: carried over a monster's head, released where it dies, taken by the monsters around the
// release or by the post, and held there for their time.
#include <cmath>
#include <functional>
#include <list>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "battle/VqGameScene.h"
#include "battle/actors/VqBuffEffect.h"
#include "battle/actors/VqBuff.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqPlayer.h"
#include "battle/actors/VqSkill.h"
#include "battle/actors/VqWeapon.h"
#include "battle/fx/VqEffect.h"
#include "battle/fx/VqMsgTip.h"
#include "battle/rules/VqBuffKinds.h"
#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "engine/scene/NodeDescription.h"
#include "engine/scene/Sprite.h"
#include "support/BattleFixture.h"

namespace {

constexpr unsigned kQuietGate = 19203;   // map 901: no prop, no ally
constexpr int kBoom = 18101, kFreeze = 18102, kRapidFire = 18103, kShield = 18104, kSlow = 18105;
// The speed divides evenly by three, so a slowed brute has exactly 8 and the tests can compare
// speeds without rounding.
constexpr int kBruteHp = 420, kBruteSpeed = 24, kBruteAttack = 22;
const engine::Color3B kSlowed{76, 215, 225};

// The first sprite of `node` (a monster's body, an effect's or a tip's picture).
engine::Sprite* firstSprite(engine::Node* node)
{
    for (engine::Node* child : node->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) return sprite;
    return nullptr;
}

// Gives the sprite frame's name if the description has one, else the texture's, else an empty
// string, which is also the answer for a node without a sprite. Animations can thus be told apart
// by the prefix of their frame names.
std::string pictureOf(engine::Node* node)
{
    engine::Sprite* sprite = firstSprite(node);
    if (!sprite) return "";
    engine::NodeDescription description;
    sprite->describe(description);
    return description.frame.value_or(description.texture.value_or(""));
}

class BattleBuffTest : public BattleFixture {
protected:
    BattleBuffTest() : BattleFixture(withBattleTables()) {}

    void SetUp() override
    {
        // Each test begins with an empty field. The gate's own walkers are taken out without
        // destroy(), so none of them dies and releases a buff into the test; the snapshot allows
        // removal while looping.
        ASSERT_NE(startSteadyFight(kQuietGate), nullptr);
        for (const engine::Ptr<VqMonster>& monster : scene()->getMonsterArray().snapshot()) {
            scene()->getMonsterArray().remove(monster);
            monster->removeFromParent();
        }
    }

    // A brute standing where it is put (it has no route), awake; it carries `buffId` when given.
    VqMonster* brute(engine::Vec2 at, int buffId = 0)
    {
        // All fields not set below start at zero, and the hit points, speed and attack come from
        // the constants above, so expected values can be worked out without the monster table.
        MONSTER_LOCAL_INFO r{};
        r.mId = 12011, r.mResId = 12011, r.mHeight = 96, r.mHitSize = 64, r.mAttack = kBruteAttack, r.mHp = kBruteHp;
        r.mSpeed = kBruteSpeed, r.mAttackRange = 130, r.mDieEffId = 20003, r.mSkillId = -1, r.mGold = 90, r.mMissionType = 2;
        return placeMonster(r, at, buffId);
    }

    // A monster carrying the buff dies at the point: the buff is released there.
    void release(int buffId, engine::Vec2 at) { brute(at, buffId)->destroy(); }

    // Off the field without dying: whatever buff it happens to carry stays with it.
    void retire(VqMonster* monster)
    {
        scene()->getMonsterArray().remove(monster);
        monster->removeFromParent();
    }

    int effectsShowing(const std::string& framePrefix)
    {
        int count = 0;
        for (engine::Node* child : scene()->getGameNode()->getChildren())
            if (dynamic_cast<VqEffect*>(child) && pictureOf(child).rfind(framePrefix, 0) == 0) ++count;
        return count;
    }

    // Tag 512 is the shield's icon and 513 that of rapid fire; the result is nullptr while the
    // icon is not shown.
    engine::Node* hudChild(int tag) { return scene()->getUINode()->getChildByTag(tag); }
};

TEST_F(BattleBuffTest, EveryKindHoldsItsTargetForItsTimeAndThenLetsGo)
{
    struct Case {
        const char* kind;
        int buffId;
        float seconds;   // 0: acts at once and is over
        std::function<bool(VqMonster*)> acting;
    };
    // Read before the first buff is released, since rapid fire is judged against it: the interval
    // must shrink to two thirds, that is, be divided by 1.5.
    const float baseInterval = player()->getFireIntervalNow();
    const Case cases[] = {
        {"blast", kBoom, 0, [](VqMonster* m) { return m->getHp() == kBruteHp - 100; }},
        {"freeze", kFreeze, 3, [](VqMonster* m) { return m->getSpeed() == 0 && m->isFrozen() && !m->getVelocity().length(); }},
        {"slow", kSlow, 5, [](VqMonster* m) { return m->getSpeed() == kBruteSpeed / 3 && firstSprite(m)->getColor() == kSlowed; }},
        {"rapid fire", kRapidFire, 5,
         [this, baseInterval](VqMonster*) {
             VqPlayer* post = player();
             return post->isSpeedUp() && std::abs(post->getFireIntervalNow() - baseInterval / 1.5f) < 1e-4f &&
                    post->getWeapon()->getWeaponSprite()->getColor() == engine::Color3B(255, 222, 0) && hudChild(513);
         }},
        {"shield", kShield, 5, [this](VqMonster*) { return player()->isShield() && hudChild(512); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The target stands within every buff's range of the release point, outside the post's reach.
        VqMonster* target = brute({400, 300});
        release(c.buffId, {430, 300});
        tickSeconds(0.5f);
        EXPECT_TRUE(c.acting(target)) << "it acts at once";
        if (c.seconds > 0) {
            // With the 0.5 s before it, this stops 0.3 s short of the end, and the next step goes
            // 0.3 s past it. For the freeze of 3 s the checks fall at 0.5, 2.7 and 3.3 s.
            tickSeconds(c.seconds - 0.8f);
            EXPECT_TRUE(c.acting(target)) << "it still acts near its end";
            tickSeconds(0.6f);
            EXPECT_FALSE(c.acting(target)) << "it has let go after " << c.seconds << " s";
        }
        // These checks run after every kind, so they also show that a buff for the post leaves the
        // monster alone, and that one for monsters raises nothing on the post.
        EXPECT_EQ(target->getSpeed(), unsigned(kBruteSpeed)) << "the monster walks at its own speed again";
        EXPECT_EQ(firstSprite(target)->getColor(), engine::Color3B::white());
        EXPECT_FALSE(player()->isShield());
        EXPECT_FALSE(player()->isSpeedUp());
        EXPECT_EQ(player()->getWeapon()->getWeaponSprite()->getColor(), engine::Color3B::white());
        EXPECT_EQ(hudChild(512), nullptr);
        EXPECT_EQ(hudChild(513), nullptr);
        EXPECT_TRUE(target->getBuffEffects().empty());
        EXPECT_TRUE(player()->getBuffEffects().empty());
        // The cases share one fight. A target left standing here would be within range of the next
        // release and take that buff too.
        retire(target);
    }
}

TEST_F(BattleBuffTest, AReleasedBlastHitsEachMonsterInItsRangeOnceAndShowsOnce)
{
    VqMonster* near = brute({400, 300});
    VqMonster* edge = brute({400 + 90.9f, 300});   // 90 after truncation: the range of the blast
    VqMonster* away = brute({400 + 92, 300});
    release(kBoom, {400, 300});
    tickSeconds(0.7f);   // well past the release's window of 0.1 s, and its blast's 0.6 s
    // The release stays open for 0.1 s, about six frames, in which a monster in range could be
    // struck again and again. 320 hit points, 420 less a single 100, show that it was struck once.
    EXPECT_EQ(near->getHp(), kBruteHp - 100);
    EXPECT_EQ(edge->getHp(), kBruteHp - 100);
    EXPECT_EQ(away->getHp(), kBruteHp);
    EXPECT_TRUE(scene()->getBuffArray().empty()) << "the released buff is gone";
    EXPECT_EQ(effectsShowing("20043_"), 0) << "the release's blast has played out";
}

TEST_F(BattleBuffTest, TheReleaseBlastShowsOnceAtItsPointAndEachStruckMonsterShowsItsOwn)
{
    brute({400, 300});
    brute({420, 300});
    release(kBoom, {400, 300});
    tick(2);
    EXPECT_EQ(effectsShowing("20043_"), 1);
    // One for each brute still standing. The carrier that released the blast at the same point is
    // already dead and shows none.
    EXPECT_EQ(effectsShowing("20016_"), 2);
}

TEST_F(BattleBuffTest, TheSameBuffAgainStartsItsTimeOverInsteadOfStacking)
{
    VqMonster* target = brute({400, 300});
    release(kFreeze, {400, 300});
    tickSeconds(2);
    release(kFreeze, {400, 300});
    tickSeconds(2.5f);
    EXPECT_TRUE(target->isFrozen()) << "4.5 s after the first freeze of 3 s";
    // The second freeze must renew the running effect. It ends 3 s after its own release, at 5 s,
    // so the monster is frozen at 4.5 s and free at 5.2 s, with one effect in its list throughout.
    EXPECT_EQ(target->getBuffEffects().size(), 1u);
    tickSeconds(0.7f);
    EXPECT_FALSE(target->isFrozen());

    // The shield is the kind whose restart differs from its first run: 5 s when first taken, but
    // 20 s when taken again while it is still up. The second release at 3 s is early enough to
    // count as a restart.
    release(kShield, {400, 300});
    tickSeconds(3);
    release(kShield, {400, 300});
    tickSeconds(19.5f);
    EXPECT_TRUE(player()->isShield()) << "a second shield holds for 20 s from its pick-up";
    tickSeconds(0.7f);
    EXPECT_FALSE(player()->isShield());
}

// The speed has to follow from the effects still running, not from a value remembered at the
// start. A freeze that saved the slowed speed of 8 would put it back at 6.5 s, although the slow
// ended at 5 s and 24 is right.
TEST_F(BattleBuffTest, FreezeAndSlowEndWithoutUndoingEachOther)
{
    struct Case {
        const char* order;
        int first, second;
        float secondAfter;
        float checkAt;   // seconds after the first
        unsigned speedThen;
    };
    const Case cases[] = {
        // The slow ends at 5 s while the freeze (3.5 s to 6.5 s) still holds: the monster stands.
        {"a slow ends during a freeze", kSlow, kFreeze, 3.5f, 5.5f, 0},
        {"then the freeze ends too", kSlow, kFreeze, 3.5f, 6.8f, unsigned(kBruteSpeed)},
        // The freeze ends at 3 s while the slow (1 s to 6 s) still holds: a third of its speed.
        {"a freeze ends during a slow", kFreeze, kSlow, 1, 3.4f, unsigned(kBruteSpeed / 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        VqMonster* target = brute({400, 300});
        release(c.first, {400, 300});
        tickSeconds(c.secondAfter);
        release(c.second, {400, 300});
        tickSeconds(c.checkAt - c.secondAfter);
        EXPECT_EQ(target->getSpeed(), c.speedThen);
        retire(target);
        // Seven seconds outlast the longest of these buffs, so nothing from one case runs on into
        // the next.
        tickSeconds(7);
    }
}

TEST_F(BattleBuffTest, AFrozenMonsterLandsNoBlowUntilItThaws)
{
    VqMonster* striker = brute({400, 100});   // within its reach of the post
    tickSeconds(0.1f);
    ASSERT_TRUE(striker->isAttacking());
    // The hit points are read right before the freeze, so a blow struck earlier does not matter.
    // After 2.5 s the 3 s freeze still holds; two seconds later the monster has been free for
    // about 1.5 s.
    const int hp = player()->getCurrentHP();
    release(kFreeze, {400, 100});
    tickSeconds(2.5f);
    EXPECT_EQ(player()->getCurrentHP(), hp) << "frozen, it lands no blow";
    tickSeconds(2);
    EXPECT_LT(player()->getCurrentHP(), hp) << "thawed, it strikes again";
}

TEST_F(BattleBuffTest, AnEffectOnAMonsterThatDiesStopsWithIt)
{
    VqMonster* target = brute({400, 300});
    release(kFreeze, {400, 300});
    tick();
    // The Ptr keeps the effect alive after its monster is gone, so its state can still be read
    // four seconds later.
    const engine::Ptr<VqBuffEffect> freeze(target->getBuffEffects().find(kFreeze));
    ASSERT_TRUE(freeze);
    ASSERT_TRUE(freeze->isTicking());
    target->destroy();
    tickSeconds(4);   // the monster is gone: no tick may reach it
    EXPECT_FALSE(freeze->isTicking());
    EXPECT_EQ(freeze->getTime(), 3) << "it stopped counting with its monster";
}

TEST_F(BattleBuffTest, KillingAShieldCarrierKeepsThePostWholeWhileTheShieldLasts)
{
    VqMonster* striker = brute({400, 100});
    tickSeconds(0.1f);
    ASSERT_TRUE(striker->isAttacking());
    const int hp = player()->getCurrentHP();
    release(kShield, {300, 200});
    // No tick lies between the carrier's death and this check: the post gets the shield within
    // destroy() itself, not in the next frame.
    ASSERT_TRUE(player()->isShield()) << "the post takes the shield at the carrier's death";
    tickSeconds(4.8f);
    EXPECT_EQ(player()->getCurrentHP(), hp) << "four blows landed on the shield";
    tickSeconds(2);
    EXPECT_LT(player()->getCurrentHP(), hp) << "the shield is down";
}

// Each raise needs its own lower, and the post is open only when no source is left. In the first
// half the count goes 1, 2 with rage, 1 when the buff ends, 0 with rage; in the second the buff is
// the last to go.
TEST_F(BattleBuffTest, TheShieldCountsItsSourcesSoNeitherEndLowersTheOther)
{
    // Rage mode raises the shield too: a shield buff that ends during rage leaves the post covered.
    release(kShield, {300, 200});
    player()->raiseShield();
    tickSeconds(5.3f);
    EXPECT_TRUE(player()->isShield()) << "the buff ended, rage still covers the post";
    EXPECT_EQ(hudChild(512), nullptr) << "the buff's icon went with it";
    player()->lowerShield();
    EXPECT_FALSE(player()->isShield());

    // A shield buff taken during rage runs its own time and ends while rage holds.
    player()->raiseShield();
    release(kShield, {300, 200});
    ASSERT_NE(hudChild(512), nullptr);
    player()->lowerShield();
    EXPECT_TRUE(player()->isShield()) << "rage ended, the buff still covers the post";
    tickSeconds(5.3f);
    EXPECT_FALSE(player()->isShield()) << "the buff picked up during rage ticked down and ended";
}

TEST_F(BattleBuffTest, AThrownSkillIsSpentOnContactWithOneBurstShieldedOrNot)
{
    struct Case {
        const char* post;
        bool shielded;
        int harm;
    };
    const Case cases[] = {{"open", false, 5}, {"shielded", true, 0}};
    brute({700, 470});   // far up the field: the fight stays undecided, and hurting is the post's
    for (const Case& c : cases) {
        SCOPED_TRACE(c.post);
        const int hp = player()->getCurrentHP();
        if (c.shielded) player()->raiseShield();
        VqSkill* acid = VqSkill::createSkill(scene(), 13010);   // 5 to the post
        acid->setPosition({300, 300});
        // The flight takes 1 s and the wait below 1.1 s, so contact has been made when the skill
        // list is checked, while the burst is still showing.
        acid->moveToTarget(VqPlayer::kAimOrigin, 1.0f);
        scene()->getSkillArray().add(acid);
        scene()->getGameNode()->addChild(acid, 1026);
        tickSeconds(1.1f);
        EXPECT_TRUE(scene()->getSkillArray().empty()) << "spent where it struck, not waiting at the post";
        EXPECT_EQ(effectsShowing("20021_"), 1) << "its burst shows once";
        // The shield goes down before the last second is played. A skill still waiting at the post
        // would strike in that second and show in the hit points, where the shielded case expects
        // no loss at all.
        if (c.shielded) player()->lowerShield();
        tickSeconds(1);
        EXPECT_EQ(player()->getCurrentHP(), hp - c.harm) << "nothing strikes late when a shield goes";
    }
}

TEST_F(BattleBuffTest, TheShieldsTipShowsTheShieldNotTheHeadshot)
{
    release(kShield, {300, 200});
    const VqMsgTip* tip = nullptr;
    for (engine::Node* child : scene()->getUINode()->getChildren())
        if (auto* found = dynamic_cast<VqMsgTip*>(child)) tip = found;
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(pictureOf(const_cast<VqMsgTip*>(tip)), VqResourcePaths::kShieldTip);
    EXPECT_EQ(tip->getPosition(), engine::Vec2(640, 90));
}

TEST_F(BattleBuffTest, AboutOneMonsterInTenCarriesABuffOfTheTable)
{
    std::map<int, int> carried;
    int carriers = 0;
    constexpr int kMonsters = 600;
    for (int i = 0; i < kMonsters; ++i) {
        // No buff is asked for, so whether the brute carries one is left to the draw under test.
        VqMonster* monster = brute({400, 300});
        if (VqBuff* buff = monster->getCarryBuff()) {
            ++carriers;
            ++carried[buff->getBuffId()];
            EXPECT_EQ(buff->getParent()->getParent(), monster) << "shown over its head";
        }
        retire(monster);
    }
    // About 60 of the 600 are expected; the bounds of 36 and 84 leave wide room for chance while
    // still catching a rate far from one in ten.
    EXPECT_GT(carriers, kMonsters * 6 / 100);
    EXPECT_LT(carriers, kMonsters * 14 / 100);
    EXPECT_EQ(carried.size(), VqDBManager::sharedDBManager()->getLocalBuffArray().size()) << "every record is drawn";
}

TEST(BuffKindsTest, CarriersTimesAndRestartsFollowTheKind)
{
    int carriers = 0;
    // Each true adds 1, so over a thousand consecutive rolls the share is exact: 100 of 1000, with
    // no chance involved.
    for (unsigned roll = 0; roll < 1000; ++roll) carriers += vqCarriesBuff(roll, 5);
    EXPECT_EQ(carriers, 100);
    for (unsigned roll = 0; roll < 100; ++roll) EXPECT_FALSE(vqCarriesBuff(roll, 0)) << "an empty table: nothing to carry";

    struct Case {
        int type;
        bool onPost;
        // The last field is what vqBuffRestartSeconds gives for a value of 2: the blast keeps the
        // 2, the others go back to their full time, and the shield goes to 20 instead of its first
        // 5.
        int seconds, restartedFrom2;
    };
    const Case cases[] = {{VQ_BUFF_BOOM, false, 0, 2},
                          {VQ_BUFF_FREEZE, false, 3, 3},
                          {VQ_BUFF_RAPID_FIRE, true, 5, 5},
                          {VQ_BUFF_SHIELD, true, 5, 20},
                          {VQ_BUFF_SLOW, false, 5, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(vqIsPlayerBuffType(c.type), c.onPost) << c.type;
        EXPECT_EQ(vqBuffSeconds(c.type), c.seconds) << c.type;
        EXPECT_EQ(vqBuffRestartSeconds(c.type, 2), c.restartedFrom2) << c.type;
    }
}

// A buff table with no record: monsters carry nothing and the fight goes on.
class EmptyBuffTableTest : public BattleFixture {
protected:
    // The list names the battle tables one by one and leaves out the buff table, so the database
    // loads with no buff record.
    EmptyBuffTableTest()
        : BattleFixture(withTables(
              "battle", {"weapon", "bullet", "monster", "skill", "copy", "gate", "wave", "scene", "eff", "shop", "sound", "prop"}))
    {
    }
};

TEST_F(EmptyBuffTableTest, NoMonsterCarriesABuff)
{
    ASSERT_NE(startFight(19201), nullptr);
    ASSERT_TRUE(VqDBManager::sharedDBManager()->getLocalBuffArray().empty());
    VqLocalMonsterInfo* walker = VqDBManager::sharedDBManager()->getLocalMonsterInfoById(12001);
    // Two hundred monsters make the check meaningful: if one in ten still drew a buff, the chance
    // of seeing none would be 0.9 to the power 200, less than one in a billion.
    for (int i = 0; i < 200; ++i) {
        VqMonster* monster = VqMonster::getInstance(scene());
        monster->setLocalInfo(walker);
        EXPECT_EQ(monster->getCarryBuff(), nullptr);
    }
    tickSeconds(2);
    EXPECT_FALSE(scene()->getMonsterArray().empty()) << "the gate's walkers are on their way";
}

}   // namespace
