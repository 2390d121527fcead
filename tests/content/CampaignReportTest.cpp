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
    for (unsigned i = 0; i < 8; ++i) gates.push_back({19201 + i, int(i / 4), i % 4 == 3, 10, 100, 60});
    return gates;
}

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

Campaign path(Policy policy, unsigned seed)
{
    Campaign campaign;
    campaign.policy = policy;
    campaign.seed = seed;
    return campaign;
}

const balance::Goal& goalAbout(const std::vector<balance::Goal>& goals, const std::string& words)
{
    for (const balance::Goal& goal : goals)
        if (goal.text.find(words) != std::string::npos) return goal;
    static const balance::Goal none{"no such goal", "", false};
    ADD_FAILURE() << "no goal about " << words;
    return none;
}

TEST(CampaignReport, TheGoalsAreMeasuredOnThePathsAndFlaggedWhenMissed)
{
    balance::CampaignResults results;
    results.gates = twoAreas();
    // Buying nothing: every first try of the first area won, a stall at the second area's first gate.
    Campaign nothing = path(Policy::Nothing, 1);
    winThrough(nothing, 0, 4);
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
    sensible.fights.push_back(fightAt(3, true, true, 20));
    winThrough(sensible, 4, 5, 90);
    sensible.fights.push_back(fightAt(5, false, true));
    sensible.fights.push_back(fightAt(4, true, false, 90, true));   // farming
    sensible.fights.push_back(fightAt(5, true, false, 50));
    winThrough(sensible, 6, 7, 95);
    sensible.fights.push_back(fightAt(7, true, true, 99));
    sensible.finished = true;
    results.campaigns = {nothing, sensible, premium};

    const std::vector<balance::Goal> goals = balance::campaignGoals(results);
    EXPECT_TRUE(goalAbout(goals, "Area 1 won without an upgrade").met);
    EXPECT_EQ(goalAbout(goals, "Area 1 won without an upgrade").measured, "100% (4 of 4)");
    EXPECT_TRUE(goalAbout(goals, "buys nothing").met);
    EXPECT_FALSE(goalAbout(goals, "premium gun alone").met);
    EXPECT_TRUE(goalAbout(goals, "sensible player finishes").met);
    EXPECT_EQ(goalAbout(goals, "sensible player finishes").measured, "fights (farming): 10 (10%)");
    EXPECT_FALSE(goalAbout(goals, "upgrade item").met) << "not measured is not met";
    const balance::Goal& bosses = goalAbout(goals, "boss gate");
    EXPECT_FALSE(bosses.met);
    EXPECT_EQ(bosses.measured, "ranks 19204 1., 19208 4.");
    const balance::Goal& falls = goalAbout(goals, "falls by more than 30 points");
    EXPECT_FALSE(falls.met);
    EXPECT_EQ(falls.measured, "19206 (100% → 0%)");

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
    EXPECT_EQ(balance::campaignJsonLine(stalled, gates),
              R"({"policy":"nothing","seed":4,"fights":5,"farming":0,"finished":false,"stalledAt":19205})");
    Campaign finished = path(Policy::Sensible, 2);
    winThrough(finished, 0, 8);
    finished.fights.push_back(fightAt(0, true, false, 80, true));
    finished.finished = true;
    EXPECT_EQ(balance::campaignJsonLine(finished, gates),
              R"({"policy":"sensible","seed":2,"fights":9,"farming":1,"finished":true,"stalledAt":null})");
}

}   // namespace
