// The campaign report on made-up paths: the goals it flags, the fights each area took and the JSON
// line a script reads.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "balance/CampaignReport.h"

namespace {

using balance::Campaign;
using balance::CampaignFight;
using balance::Outcome;
using balance::Policy;

// Two areas of four gates, each ending with a boss.
std::vector<balance::Gate> twoAreas()
{
    std::vector<balance::Gate> gates;
    // Index i gives id 19201 + i, so 0 to 3 are the first area and 4 to 7 the second. The
    // remainder picks 3 and 7 as bosses, ids 19204 and 19208, which the expected texts below rely
    // on.
    for (unsigned i = 0; i < 8; ++i) gates.push_back({19201 + i, int(i / 4), i % 4 == 3, 10, 100, 60});
    return gates;
}

// A lost fight has hp 0 and grade 0 whatever `hp` is passed. With hpTotal fixed at 100, the hp
// left reads directly as a percentage.
CampaignFight fightAt(std::size_t gate, bool win, bool firstTry, int hp = 80, bool farming = false)
{
    CampaignFight fight;
    fight.gateIndex = gate;
    fight.firstTry = firstTry;
    fight.farming = farming;
    fight.outcome.result = win ? Outcome::Result::Win : Outcome::Result::Lose;
    fight.outcome.hp = win ? hp : 0;
    fight.outcome.hpTotal = 100;
    fight.outcome.grade = win ? 2 : 0;
    return fight;
}

// Wins every gate at the first try from `from` to `to` (not included), with `hp` left.
void winThrough(Campaign& campaign, std::size_t from, std::size_t to, int hp = 80)
{
    for (std::size_t g = from; g < to; ++g) campaign.fights.push_back(fightAt(g, true, true, hp));
}

// Leaves the fights empty and doesn't touch `finished` or `stalledAt`, so each test sets the
// ending it needs.
Campaign path(Policy policy, unsigned seed)
{
    Campaign campaign;
    campaign.policy = policy;
    campaign.seed = seed;
    return campaign;
}

// Returns the first goal whose text contains the words. The reference points into the caller's
// vector, so that vector must outlive it.
const balance::Goal& goalAbout(const std::vector<balance::Goal>& goals, const std::string& words)
{
    for (const balance::Goal& goal : goals)
        if (goal.text.find(words) != std::string::npos) return goal;
    // Static, because a reference to it leaves the function. Its `met` is false and would satisfy
    // an EXPECT_FALSE, so the failure recorded below is what makes a mistyped search show up.
    static const balance::Goal none{"no such goal", "", false};
    ADD_FAILURE() << "no goal about " << words;
    return none;
}

// Three hand-made paths go through campaignGoals together, so that each goal must pick out the
// policy it is about.
TEST(CampaignReport, TheGoalsAreMeasuredOnThePathsAndFlaggedWhenMissed)
{
    balance::CampaignResults results;
    results.gates = twoAreas();
    // Buying nothing: every first try of the first area won, a stall at the second area's first gate.
    Campaign nothing = path(Policy::Nothing, 1);
    winThrough(nothing, 0, 4);
    // Only the first of the three losses is a first try; the other two repeat gate 4. `stalledAt`
    // below is an index into the gates, not a gate id.
    for (int i = 0; i < 3; ++i) nothing.fights.push_back(fightAt(4, false, i == 0));
    nothing.stalledAt = 4;
    // The premium gun finishes everything: a missed goal.
    Campaign premium = path(Policy::Premium, 1);
    winThrough(premium, 0, 8);
    premium.finished = true;
    // Sensible: the first boss is its area's hardest gate; in the second area a gate is lost at the
    // first try after one won at it, a fall of 100 points, and its boss is the easiest.
    Campaign sensible = path(Policy::Sensible, 1);
    winThrough(sensible, 0, 3, 90);
    // Won with 20 left against 90 at the three gates before it, which puts this boss first in its
    // area by difficulty.
    sensible.fights.push_back(fightAt(3, true, true, 20));
    winThrough(sensible, 4, 5, 90);
    sensible.fights.push_back(fightAt(5, false, true));
    // A repeat win at gate 4 between the loss and the win at gate 5. It adds to the fight count
    // but is not a first try, so it leaves the first-try rates alone.
    sensible.fights.push_back(fightAt(4, true, false, 90, true));   // farming
    sensible.fights.push_back(fightAt(5, true, false, 50));
    winThrough(sensible, 6, 7, 95);
    sensible.fights.push_back(fightAt(7, true, true, 99));
    sensible.finished = true;
    results.campaigns = {nothing, sensible, premium};

    const std::vector<balance::Goal> goals = balance::campaignGoals(results);
    EXPECT_TRUE(goalAbout(goals, "Area 1 won without an upgrade").met);
    // Gates 0 to 3 give four first tries, four of them won. The losses at gate 4 belong to the
    // second area and don't lower the figure.
    EXPECT_EQ(goalAbout(goals, "Area 1 won without an upgrade").measured, "100% (4 of 4)");
    EXPECT_TRUE(goalAbout(goals, "buys nothing").met);
    EXPECT_FALSE(goalAbout(goals, "premium gun alone").met);
    EXPECT_TRUE(goalAbout(goals, "sensible player finishes").met);
    // Ten fights were pushed for the sensible path, losses and repeats included, and one of them
    // was farming: 1 of 10 is 10%.
    EXPECT_EQ(goalAbout(goals, "sensible player finishes").measured, "fights (farming): 10 (10%)");
    EXPECT_FALSE(goalAbout(goals, "upgrade item").met) << "not measured is not met";
    const balance::Goal& bosses = goalAbout(goals, "boss gate");
    EXPECT_FALSE(bosses.met);
    // 19208 was won with 99 left, behind the lost gate and the wins at 90 and 95, so it ranks
    // fourth of four and the goal is missed.
    EXPECT_EQ(bosses.measured, "ranks 19204 1., 19208 4.");
    const balance::Goal& falls = goalAbout(goals, "falls by more than 30 points");
    EXPECT_FALSE(falls.met);
    // The premium path won gate 5 at its first try, so pooling the policies would give 50%. The 0%
    // holds only if the sensible path is measured alone.
    EXPECT_EQ(falls.measured, "19206 (100% → 0%)");

    // Counts the fights up to the one that wins an area's last gate: the fourth for the first
    // boss, the tenth for the second. An area never finished gives -1.
    EXPECT_EQ(balance::fightsToFinishAreas(sensible, results.gates), (std::vector<int>{4, 10}));
    EXPECT_EQ(balance::fightsToFinishAreas(nothing, results.gates), (std::vector<int>{4, -1}));
}

TEST(CampaignReport, AJsonLineAPath)
{
    const std::vector<balance::Gate> gates = twoAreas();
    Campaign stalled = path(Policy::Nothing, 4);
    winThrough(stalled, 0, 4);
    stalled.fights.push_back(fightAt(4, false, true));
    stalled.stalledAt = 4;
    // The stall at index 4 is written as the gate's id, 19201 + 4 = 19205. Four wins and one loss
    // make the five fights.
    EXPECT_EQ(balance::campaignJsonLine(stalled, gates),
              R"({"policy":"nothing","seed":4,"fights":5,"farming":0,"finished":false,"stalledAt":19205})");
    Campaign finished = path(Policy::Sensible, 2);
    winThrough(finished, 0, 8);
    // A ninth fight, at a gate already won, shows that farming is counted within the total as well
    // as by itself.
    finished.fights.push_back(fightAt(0, true, false, 80, true));
    finished.finished = true;
    EXPECT_EQ(balance::campaignJsonLine(finished, gates),
              R"({"policy":"sensible","seed":2,"fights":9,"farming":1,"finished":true,"stalledAt":null})");
}

}   // namespace

namespace {

// `winRate` and `lowest` are fractions from 0 to 1, which the report prints as percentages.
balance::WeaponAtGate weaponAt(unsigned weapon, std::size_t gate, double winRate, double lowest, double seconds)
{
    balance::WeaponAtGate row;
    row.weapon = weapon, row.gate = gate, row.fights = 5, row.winRate = winRate, row.lowest = lowest, row.seconds = seconds;
    return row;
}

TEST(CampaignWeapons, AGatesBestWinsMostThenKeepsThePostHighestThenEndsSoonest)
{
    struct Case {
        balance::WeaponAtGate a, b;
        bool aBetter;
    } cases[] = {
        {weaponAt(1, 0, 0.8, 0.9, 100), weaponAt(2, 0, 1.0, 0.1, 200), false},   // wins first, however low the post
        {weaponAt(1, 0, 1.0, 0.50, 200), weaponAt(2, 0, 1.0, 0.40, 100), true},   // then the post
        {weaponAt(1, 0, 1.0, 0.995, 110), weaponAt(2, 0, 1.0, 1.0, 100), false}, // within a point: the sooner end
        {weaponAt(1, 0, 1.0, 1.0, 99), weaponAt(2, 0, 1.0, 1.0, 100), true},
    };
    for (const Case& c : cases) EXPECT_EQ(balance::betterAtGate(c.a, c.b), c.aBetter) << c.a.lowest << " " << c.a.seconds;

    // At gate 3 both weapons always win, so 0.8 beats 0.6 although that weapon is 10 seconds
    // slower. At gate 7 the win rate of 0.6 decides, and 10004's better `lowest` of 0.5 doesn't
    // count.
    const std::vector<balance::WeaponAtGate> rows = {weaponAt(10002, 3, 1.0, 0.8, 100), weaponAt(10003, 3, 1.0, 0.6, 90),
                                                     weaponAt(10002, 7, 0.2, 0.1, 100), weaponAt(10003, 7, 0.6, 0.2, 90),
                                                     weaponAt(10004, 7, 0.4, 0.5, 80)};
    const auto best = balance::bestAtGates(rows);
    EXPECT_EQ(best.at(10002), std::vector<std::size_t>{3});
    EXPECT_EQ(best.at(10003), std::vector<std::size_t>{7});
    // The lookup with `at` would throw for a missing key, so a weapon that was compared must have
    // an entry even when its list is empty.
    EXPECT_TRUE(best.at(10004).empty()) << "compared, best nowhere";

    balance::CampaignResults results;
    results.gates = twoAreas();
    results.weapons = rows;
    const std::vector<balance::Goal> goals = balance::campaignGoals(results);
    const balance::Goal& goal = goalAbout(goals, "Every weapon");
    EXPECT_FALSE(goal.met);
    EXPECT_EQ(goal.measured, "best nowhere: 10004");
    const std::string md = balance::campaignMarkdown(results, {});
    EXPECT_NE(md.find("| 10004 | nowhere |"), std::string::npos);
    // Gate index 7 is the boss 19208. The row lists its weapons from best to worst, 60%, 40%, 20%,
    // not in the order of `rows`.
    EXPECT_NE(md.find("| 19208 boss | 10003 60% 20% 90 s; 10004 40% 50% 80 s; 10002 20% 10% 100 s |"), std::string::npos) << md;
}

TEST(CampaignWeapons, TheComparisonGatesAreEachChaptersLastWithTheBossGates)
{
    std::vector<balance::Gate> gates;
    // Two areas of 18 gates, with bosses at 17 and 35. These are also the last gates of their
    // chapters of three, so each must appear only once in the result.
    for (unsigned i = 0; i < 36; ++i) gates.push_back({19201 + i, int(i / 18), i % 18 == 17, 10, 100, 60});
    const std::vector<std::size_t> chosen = balance::comparisonGates(gates);
    EXPECT_EQ(chosen, (std::vector<std::size_t>{2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35}));
}

}   // namespace
