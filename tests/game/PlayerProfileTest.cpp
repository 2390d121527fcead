/*
 * Checks the rules that change a player's profile: owning and equipping weapons, opening gates,
 * values derived from levels, limits on money and counters, and the daily reset. `player` carries
 * out the rules and `info` is the record it works on, so the tests write fields straight into
 * `info`, call `player` and read the record again. Derived values are stored ones and follow a
 * changed level only after updateInfo(). Progress goes by the order of the areas in the campaign,
 * not by the size of their ids.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "data/VqDBManager.h"
#include "profile/VqPlayerInfo.h"
#include "engine/platform/LocalClock.h"
#include "support/GameFixture.h"

namespace {

// Over the built campaign: areas 19003, 19002, 19001, 19004 hold chapters 19101-19106, 19107-19112...
class PlayerProfileTest : public GameFixture {
protected:
    VqPlayerInfo& player = *VqDBManager::sharedDBManager()->getPlayerInfo();
    PLAYER_LOCAL_INFO& info = *player.getLocalInfo();
};

TEST_F(PlayerProfileTest, ANewPlayerOwnsTheTwoStartingWeaponsAndEveryPremiumOne)
{
    EXPECT_EQ(info.mBuyWeapons, (std::vector<uint32_t>{10002, 10003}));
    EXPECT_EQ(info.mEquipWeapons, (std::vector<uint32_t>{10002, 10003}));
    EXPECT_EQ(info.mGold, 2000);
    EXPECT_EQ(info.mTotalHp, 100);
    EXPECT_EQ(info.mStep, -1);
    int premium = 0;
    for (const auto& weapon : VqDBManager::sharedDBManager()->getLocalWeaponArray()) {
        const auto* record = weapon->getLocalInfo();
        if (record->mPrice != 0) {
            ++premium;
            // Premium means a price other than 0. Such a weapon counts as usable although the new
            // player's bought list holds only the two starting ones.
            EXPECT_TRUE(player.isUseWeaponById(unsigned(record->mId))) << record->mId;
        }
    }
    EXPECT_GT(premium, 0) << "the campaign has a premium weapon to check";
    EXPECT_FALSE(player.isUseWeaponById(10004));
}

TEST_F(PlayerProfileTest, EquippingASixthWeaponMakesRoomFromTheSmallestAboveTheStarter)
{
    // With the two starting weapons these fill the five places, and they are added out of order so
    // that adding and sorting can be told apart.
    for (unsigned id : {10005u, 10004u, 10006u}) player.equipWeapon(id);
    ASSERT_EQ(info.mEquipWeapons.size(), 5u);
    player.equipWeapon(10008);
    // 10003 is the smallest id above the starter 10002, so it gives way. The rest keep their order
    // and the new weapon goes to the end.
    EXPECT_EQ(info.mEquipWeapons, (std::vector<uint32_t>{10002, 10005, 10004, 10006, 10008}));
    player.equipWeapon(10008);   // already equipped: nothing changes
    EXPECT_EQ(info.mEquipWeapons.size(), 5u);
    player.sortEquipWeapon();
    EXPECT_EQ(info.mEquipWeapons, (std::vector<uint32_t>{10002, 10004, 10005, 10006, 10008}));
    player.unLoadWeapon(10005);
    player.unLoadWeapon(10015);   // not equipped
    EXPECT_EQ(info.mEquipWeapons, (std::vector<uint32_t>{10002, 10004, 10006, 10008}));
}

TEST_F(PlayerProfileTest, BuyingAnOwnedWeaponOnlyLogs)
{
    player.buyWeapon(10002);
    EXPECT_TRUE(logged("have buy this weapon"));
    player.buyWeapon(10007);
    EXPECT_EQ(info.mBuyWeapons, (std::vector<uint32_t>{10002, 10003, 10007}));
}

TEST_F(PlayerProfileTest, WinningTheNextGateOpensTheFollowingOneAlongTheAreaOrder)
{
    player.updateGateInfo(19201, GATE_SCORE_B);
    EXPECT_EQ(info.mNextGateId, 19202u);
    // A smaller number is a better grade: B is 3 and A is 2. A gate without a grade gives -1, so a
    // plain minimum would take "none" for the best.
    EXPECT_EQ(player.getScoreByGateId(19201), 3);
    EXPECT_EQ(player.getScoreByGateId(19202), -1);

    // The last gate of area 19003 leads into 19002: a later area although a smaller id.
    info.mNextGateId = 19218;
    player.updateGateInfo(19218, GATE_SCORE_S);
    EXPECT_EQ(info.mNextGateId, 19219u);
    // 19107 is the first chapter of area 19002. The area stored next goes from 19003 to 19002, so
    // "max" here means furthest along the campaign and not the largest id.
    EXPECT_EQ(info.mMaxCopyId, 19107u);
    EXPECT_EQ(info.mMaxSceneId, 19002u);

    // A gate below the next one changes only its grade; the best grade is kept.
    player.updateGateInfo(19201, GATE_SCORE_C);
    EXPECT_EQ(player.getScoreByGateId(19201), 3);
    player.updateGateInfo(19201, GATE_SCORE_A);
    EXPECT_EQ(player.getScoreByGateId(19201), 2);
    EXPECT_EQ(info.mNextGateId, 19219u);

    info.mNextGateId = 19272;
    player.updateGateInfo(19272, GATE_SCORE_S);
    EXPECT_EQ(info.mNextGateId, 19272u) << "the last gate stays the next one";
}

TEST_F(PlayerProfileTest, WeaponsOpenWithTheAreaOfTheNextGate)
{
    // One weapon per area rank, found in the campaign's table.
    std::map<int, unsigned> weaponOfRank;
    // emplace keeps the first weapon found for a rank and ignores later ones.
    for (const auto& weapon : VqDBManager::sharedDBManager()->getLocalWeaponArray())
        weaponOfRank.emplace(VqPlayerInfo::areaRank(unsigned(weapon->getLocalInfo()->mOpenSceneId)), unsigned(weapon->getLocalInfo()->mId));
    // Exactly the four ranks 0 to 3: a weapon whose area is unknown would add rank 4 and make
    // five.
    ASSERT_EQ(weaponOfRank.size(), 4u);
    struct Case {
        unsigned nextGate;
        int reachedRank;
    };
    // 19218 is the last gate of the first area and 19219 the first of the second, so these two
    // stand on either side of the step from rank 0 to 1. Each gate is tried with the weapons of
    // all four ranks.
    for (const Case& c : {Case{19201, 0}, Case{19218, 0}, Case{19219, 1}, Case{19272, 3}}) {
        info.mNextGateId = c.nextGate;
        for (const auto& [rank, weapon] : weaponOfRank)
            EXPECT_EQ(player.isOpenWeaponById(weapon), rank <= c.reachedRank) << "gate " << c.nextGate << " weapon " << weapon;
    }
    // An unknown area ranks behind the real ones, so a weapon tied to it would stay closed at each
    // gate tried above.
    EXPECT_EQ(VqPlayerInfo::areaRank(12345), 4);
}

TEST_F(PlayerProfileTest, DerivedValuesFollowTheLevels)
{
    for (int i = 0; i < 9; ++i) info.mUpLevels[i] = 10;
    player.updateInfo();
    EXPECT_FLOAT_EQ(info.mUpValue0, 17);
    EXPECT_FLOAT_EQ(info.mUpValue1, 17);
    EXPECT_EQ(info.mUpValue2, 122);
    // With all levels at 10 this is 400. Taking level 3 alone down to 1 gives 112 further on,
    // which shows that this level feeds the hit points.
    EXPECT_EQ(info.mTotalHp, 2 * (100 + 50 + 50));
    EXPECT_FLOAT_EQ(info.mDodgeRate, 0.11f);
    EXPECT_FLOAT_EQ(info.mFireRate, 0.09f);
    info.mUpLevels[3] = 1;
    player.updateInfo();
    EXPECT_EQ(info.mTotalHp, 112);
    // A damaged save's levels count as the nearest real level.
    info.mUpLevels[3] = 2000000000;
    info.mUpLevels[7] = -5;
    player.updateInfo();
    // Two billion gives the same 400 as level 10 does, and the -5 below gives a fire rate of 0
    // instead of a negative one.
    EXPECT_EQ(info.mTotalHp, 400);
    EXPECT_FLOAT_EQ(info.mFireRate, 0);
}

TEST_F(PlayerProfileTest, MoneyAndBombsStayBetweenZeroAndTheLargestInt32)
{
    const int32_t most = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t held;
        int amount;
        int32_t expected;
    };
    // 2147483600 + 500 is 453 above the largest int32, so the sum has to be limited before it is
    // stored. The third case lands exactly on the limit. The smallest int is there because its
    // sign cannot be turned around within an int.
    const Case cases[] = {
        {2147483600, 500, most}, {most, most, most}, {most - 1, 1, most},
        {2000, -1100, 900},      {100, -500, 0},     {0, std::numeric_limits<int>::min(), 0},
    };
    for (const Case& c : cases) {
        info.mGold = info.mDiamond = info.mNBombNum = c.held;
        player.addGold(c.amount);
        player.addDiamond(c.amount);
        player.addNBomb(c.amount);
        EXPECT_EQ(info.mGold, c.expected) << "gold: " << c.held << " + " << c.amount;
        EXPECT_EQ(info.mDiamond, c.expected) << "diamonds: " << c.held << " + " << c.amount;
        EXPECT_EQ(info.mNBombNum, c.expected) << "bombs: " << c.held << " + " << c.amount;
    }
}

TEST_F(PlayerProfileTest, MissionCountersStopAtTheirCaps)
{
    info.mKillOneNum = 999;
    player.addMissionWalker();
    // The first call brings 999 to the cap of 1000, and this second one must leave it there.
    player.addMissionWalker();
    EXPECT_EQ(info.mKillOneNum, 1000);
    info.mKillTwoNum = 99;
    player.addMissionDog();
    player.addMissionDog();
    EXPECT_EQ(info.mKillTwoNum, 100);
    EXPECT_TRUE(logged("pLocalInfo->mKillTwoNum,100"));
}

TEST_F(PlayerProfileTest, TheDayCheckClearsMissionsOnAnyOtherDayAndSaves)
{
    auto day = [](int year, int month, int mday) { return localDate(year, month, mday); };
    engine::LocalClock::shared().setFixed(day(2026, 12, 31));
    player.checkNewDay();
    struct Case {
        std::tm today;
        bool cleared;
    };
    // All cases are measured against a stored date of 31 December 2026. Earlier days clear the
    // missions as well, so the rule is "another day" and not "a later day".
    const Case cases[] = {
        {day(2026, 12, 31), false}, {day(2027, 1, 1), true},   {day(2026, 12, 30), true},
        {day(2026, 11, 30), true},  {day(2025, 12, 30), true},
    };
    for (const Case& c : cases) {
        engine::LocalClock::shared().setFixed(day(2026, 12, 31));
        // Puts the stored date back to the 31st, which the case before may have changed. This
        // check can clear the counters itself, so they are filled only after it.
        player.checkNewDay();
        info.mKillOneNum = 7;
        info.mMissionTwoPrize = 1;
        engine::LocalClock::shared().setFixed(c.today);
        player.checkNewDay();
        EXPECT_EQ(info.mKillOneNum, c.cleared ? 0 : 7) << c.today.tm_mday << "." << c.today.tm_mon + 1;
        EXPECT_EQ(info.mMissionTwoPrize, c.cleared ? 0 : 1);
        EXPECT_EQ(info.mLastTime[3], c.today.tm_mday) << "today is stored either way";
    }
    EXPECT_TRUE(std::filesystem::exists(writableDirectory() + "user.sys"));
    // The clock is shared, so it goes back to real time for the tests that follow.
    engine::LocalClock::reset();
}

}   // namespace
