// The balance run's standard profiles on the built campaign: the new player, the player who spent
// the gold of the gates before on upgrades by the stated rule, and the maxed player.
#include <algorithm>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "balance/BalanceCampaign.h"
#include "balance/BalanceRun.h"
#include "pregame/VqUplevelUi.h"
#include "support/GameFixture.h"

namespace {

using balance::Profile;

TEST(BalanceUpgrades, GoldGoesToTheCheapestNextLevelOfTheUsefulItemsInTheirOrder)
{
    struct Case {
        int gold;
        std::vector<int32_t> levels;   // items 1 to 9 after buying
        int left;
    };
    const std::vector<Case> cases = {
        {1099, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 1099},          // not even the first level
        {1100, {1, 1, 1, 2, 1, 1, 1, 1, 1}, 0},             // hit points first
        {3300, {2, 2, 1, 2, 1, 1, 1, 1, 1}, 0},             // then the line, then the strike
        {4400 + 1999, {2, 2, 1, 2, 1, 1, 2, 1, 1}, 1999},   // all four at 2; level 3 costs 2 000
        {4400 + 2000, {2, 2, 1, 3, 1, 1, 2, 1, 1}, 0},
        {1000000, {10, 10, 1, 10, 1, 1, 10, 1, 1}, 1000000 - 4 * 92700},   // nothing past level 10, the others untouched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        int32_t levels[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
        EXPECT_EQ(balance::buyUpgrades(c.gold, levels), c.left);
        EXPECT_EQ(std::vector<int32_t>(std::begin(levels), std::end(levels)), c.levels);
    }
}

TEST(BalanceUpgrades, AFightLeavesItsGateWithTheGradeWonAndTheGoldTakenHome)
{
    balance::Outcome won;
    won.result = balance::Outcome::Result::Win;
    won.grade = 2, won.killGold = 300, won.bonusGold = 20, won.gradeGold = 500, won.shotGold = 40;
    const balance::GateResult fromWin = balance::resultOf(won);
    EXPECT_EQ(fromWin.grade, GATE_SCORE_A);
    EXPECT_EQ(fromWin.gold, 780);
    balance::Outcome lost = won;
    lost.result = balance::Outcome::Result::Lose, lost.gradeGold = 0;
    EXPECT_EQ(balance::resultOf(lost).grade, GATE_SCORE_F) << "a gate not won counts as the narrowest win";
    EXPECT_EQ(balance::resultOf(lost).gold, 280);
}

class BalanceProfilesTest : public GameFixture {
protected:
    void SetUp() override { gates = balance::readCampaign(); }

    std::size_t indexOf(unsigned gate) const
    {
        return std::size_t(std::find_if(gates.begin(), gates.end(), [&](const balance::Gate& g) { return g.id == gate; }) - gates.begin());
    }
    static int priceOfLevels(const int32_t (&levels)[9])
    {
        int price = 0;
        for (int32_t level : levels)
            for (int l = 1; l < level; ++l) price += VqUplevelUi::getUpLevelPrice(l);
        return price;
    }

    std::vector<balance::Gate> gates;
};

TEST_F(BalanceProfilesTest, TheCampaignListsEveryGateInPlayOrderWithItsAreaAndBosses)
{
    ASSERT_EQ(gates.size(), 72u);
    for (std::size_t i = 0; i < gates.size(); ++i) {
        EXPECT_EQ(gates[i].id, 19201 + i);
        EXPECT_EQ(gates[i].area, int(i / 18));
        EXPECT_EQ(gates[i].boss, i % 18 == 17) << gates[i].id;
        EXPECT_GT(gates[i].killGold, 0);
        EXPECT_GT(gates[i].waveTime, 0);
    }
    EXPECT_EQ(gates[0].monsters, 12) << "the tutorial's twelve walkers";
    EXPECT_EQ(balance::earnedBefore(gates, 2), gates[0].killGold + gates[1].killGold + 2 * balance::kMiddlingPrize);
}

TEST_F(BalanceProfilesTest, EachProfileHoldsWhatItsRuleGivesIt)
{
    struct Case {
        Profile profile;
        unsigned gate;
        std::vector<uint32_t> carried;
        uint32_t inHand;
    };
    const std::vector<Case> cases = {
        {Profile::New, 19240, {10002, 10003}, 10002},
        // Three volleys of 6 beat one shot of 10 a quarter second and three pellets of 8.
        {Profile::Earned, 19201, {10002, 10003, 10004}, 10004},
        // The fan gun's middle bullet (14 a 0.4 s) outdoes the twin rifle's (9 a 0.3 s); the close-defence gun stays home.
        {Profile::Earned, 19219, {10002, 10003, 10004, 10006, 10007}, 10007},
        // The strongest of the third area costs gold a pull: the strongest free one is in hand.
        {Profile::Earned, 19237, {10002, 10004, 10007, 10010, 10012}, 10007},
        // The premium gun is a first area's convenience, not among the strongest.
        {Profile::Maxed, 19201, {10002, 10004, 10007, 10012, 10013}, 10012},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(balance::profileName(c.profile)) + " " + std::to_string(c.gate));
        const std::size_t index = indexOf(c.gate);
        const PLAYER_LOCAL_INFO info = balance::makeProfile(c.profile, gates, index);
        EXPECT_EQ(info.mEquipWeapons, c.carried);
        ASSERT_LT(std::size_t(info.mCurWeaponIdx), info.mEquipWeapons.size());
        EXPECT_EQ(info.mEquipWeapons[std::size_t(info.mCurWeaponIdx)], c.inHand);
        for (uint32_t weapon : info.mEquipWeapons)
            EXPECT_NE(std::find(info.mBuyWeapons.begin(), info.mBuyWeapons.end(), weapon), info.mBuyWeapons.end())
                << "carried but not owned";

        switch (c.profile) {
        case Profile::New:
            EXPECT_EQ(info.mGold, 2000);
            EXPECT_EQ(priceOfLevels(info.mUpLevels), 0);
            break;
        case Profile::Earned: {
            EXPECT_EQ(info.mNextGateId, c.gate);
            EXPECT_EQ(info.mGateScores.size(), index);
            EXPECT_TRUE(std::all_of(info.mGateScores.begin(), info.mGateScores.end(), [](auto& s) { return s.second == GATE_SCORE_B; }));
            EXPECT_EQ(priceOfLevels(info.mUpLevels) + info.mGold, 2000 + balance::earnedBefore(gates, index)) << "every coin spent or kept";
            int32_t more[9];
            std::copy(std::begin(info.mUpLevels), std::end(info.mUpLevels), more);
            EXPECT_EQ(balance::buyUpgrades(info.mGold, more), info.mGold) << "what is left buys nothing more";
            EXPECT_EQ(info.mTotalHp, 2 * (info.mUpLevels[3] * info.mUpLevels[3] + 5 * info.mUpLevels[3] + 50)) << "derived values follow";
            break;
        }
        case Profile::Maxed:
            EXPECT_TRUE(std::all_of(std::begin(info.mUpLevels), std::end(info.mUpLevels), [](int32_t l) { return l == 10; }));
            EXPECT_EQ(info.mBuyWeapons.size(), 15u);
            EXPECT_EQ(info.mGold, balance::kMaxedGold);
            break;
        }
    }
    // What it won decides what it holds.
    const std::vector<balance::GateResult> before = {{GATE_SCORE_S, 900}, {GATE_SCORE_F, 40}, {GATE_SCORE_C, 300}};
    const PLAYER_LOCAL_INFO won = balance::earnedProfile(gates, 3, before);
    EXPECT_EQ(won.mGateScores, (std::map<uint32_t, uint32_t>{{19201, GATE_SCORE_S}, {19202, GATE_SCORE_F}, {19203, GATE_SCORE_C}}));
    EXPECT_EQ(priceOfLevels(won.mUpLevels) + won.mGold, 2000 + 900 + 40 + 300);
    EXPECT_EQ(won.mNextGateId, 19204u);
    // The gold of the gates before grows the earned player's upgrades along the campaign.
    EXPECT_LT(priceOfLevels(balance::makeProfile(Profile::Earned, gates, 18).mUpLevels),
              priceOfLevels(balance::makeProfile(Profile::Earned, gates, 54).mUpLevels));
}

}   // namespace
