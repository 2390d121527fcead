// The two chance upgrades in a real fight, at levels 1 and 10: item 7 makes critical shots, item 9
// pays kills twice.
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "app/VqGameManager.h"
#include "battle/VqGameScene.h"
#include "battle/actors/VqBullet.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqPlayer.h"
#include "data/VqDBManager.h"
#include "profile/VqPlayerInfo.h"
#include "support/BattleFixture.h"

namespace {

constexpr int kCriticalItem = 7;
constexpr int kGoldItem = 9;
constexpr int kRifleDamage = 10;   // the starting weapon's bullets
constexpr int kWalkerGold = 8;     // a walker of the fixture's tables

class BattleUpgradeChancesTest : public BattleFixture {
protected:
    BattleUpgradeChancesTest() : BattleFixture(withBattleTables()) {}

    void setLevel(int item, int level) { profile()->getLocalInfo()->mUpLevels[item - 1] = level; }

    // Fires at the empty sky for a minute behind a shield that keeps the fight going; the damage
    // of every bullet that left the muzzle.
    std::vector<int> shotDamages()
    {
        player()->raiseShield();
        std::vector<int> damages;
        std::set<VqBullet*> seen;
        std::vector<engine::Ptr<VqBullet>> kept;   // no bullet's address is taken again by a new one
        touchDown(400, 470);
        for (int frame = 0; frame < 60 * 60; ++frame) {
            tick();
            for (const engine::Ptr<VqBullet>& bullet : scene()->getBulletArray().items())
                if (seen.insert(bullet.get()).second) {
                    kept.push_back(bullet);
                    damages.push_back(bullet->getAttackValue());
                }
        }
        touchUp(400, 470);
        return damages;
    }

    // Two hundred walkers fall: the gold they paid.
    int goldOfKills()
    {
        VqLocalMonsterInfo* walker = VqDBManager::sharedDBManager()->getLocalMonsterInfoById(12001);
        const int before = profile()->getGoldNum();
        for (int kill = 0; kill < 200; ++kill) {
            VqMonster* monster = VqMonster::getInstance(scene());
            monster->setLocalInfo(walker);
            scene()->getMonsterArray().add(monster);
            scene()->getGameNode()->addChild(monster);
            monster->destroy();
        }
        return profile()->getGoldNum() - before;
    }
};

TEST_F(BattleUpgradeChancesTest, TheCriticalHitUpgradeDoublesMoreShotsAtLevelTen)
{
    int criticals[2] = {};
    for (int run = 0; run < 2; ++run) {
        setLevel(kCriticalItem, run == 0 ? 1 : 10);
        ASSERT_NE(startSteadyFight(19203), nullptr);
        const std::vector<int> damages = shotDamages();
        ASSERT_GT(damages.size(), 200u);
        for (int damage : damages) {
            EXPECT_TRUE(damage == kRifleDamage || damage == 2 * kRifleDamage) << damage;
            if (damage == 2 * kRifleDamage) ++criticals[run];
        }
        // 2 % and 11 % of the shots, give or take what one seed draws.
        const double share = double(criticals[run]) / double(damages.size());
        EXPECT_NEAR(share, run == 0 ? 0.02 : 0.11, run == 0 ? 0.02 : 0.04) << "level " << (run == 0 ? 1 : 10);
    }
    EXPECT_GT(criticals[1], 2 * criticals[0]);
}

TEST_F(BattleUpgradeChancesTest, TheGoldUpgradePaysMoreKillsTwiceAtLevelTen)
{
    int bonus[2] = {};
    for (int run = 0; run < 2; ++run) {
        setLevel(kGoldItem, run == 0 ? 1 : 10);
        ASSERT_NE(startSteadyFight(19203), nullptr);
        const int gold = goldOfKills();
        bonus[run] = gold - 200 * kWalkerGold;
        EXPECT_EQ(bonus[run] % kWalkerGold, 0) << "a kill pays once or twice, nothing between";
        EXPECT_EQ(scene()->view().stats.bonusGold, bonus[run]) << "the fight counts what the upgrade added";
        EXPECT_NEAR(bonus[run] / kWalkerGold, run == 0 ? 4 : 22, run == 0 ? 4 : 9) << "level " << (run == 0 ? 1 : 10);
    }
    EXPECT_GT(bonus[1], 2 * bonus[0]);
}

}   // namespace
