// The balance report on made-up fights: what a gate's fights sum up to, the flags a designer reads
// first, the exit line's reading, and the report's text.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "balance/BalanceReport.h"
#include "balance/BalanceRun.h"

namespace {

using balance::Flag;
using balance::Outcome;
using balance::Profile;
using Result = Outcome::Result;

// Makes up fights with won(), lost() and ofKind() and checks what the balance code says of them,
// without running the game. campaign() gathers them into an even set of results that raises no
// flags, and the tests replace single entries so that a flag or report line can be traced to one
// change. The results then go through findFlags() or reportMarkdown(), while summarize() gets its
// fights directly. The last test covers the step before these, where parseOutcome() turns the
// game's exit line into an Outcome.
Outcome won(int hp, int grade = 3, int hpTotal = 100)
{
    Outcome o;
    o.result = Result::Win;
    o.hp = hp, o.hpTotal = hpTotal, o.grade = grade, o.lowestHp = hp;
    return o;
}

Outcome lost()
{
    Outcome o;
    o.result = Result::Lose;
    o.hpTotal = 100;
    return o;
}

// The hit points are set although such a run may not count: if the summary took in a failed one,
// its 50 of 100 would shift the mean and show.
Outcome ofKind(Result result)
{
    Outcome o;
    o.result = result;
    o.hp = 50, o.hpTotal = 100;
    o.failure = "no exit line";
    return o;
}

// Gates 19201-19203 in the first area, 19219-19221 in the second; every fight a plain B win with
// 80 hit points left unless a case says otherwise.
balance::Results campaign(const std::vector<Profile>& profiles = {Profile::New, Profile::Earned, Profile::Maxed})
{
    balance::Results results;
    for (unsigned id : {19201u, 19202u, 19203u, 19219u, 19220u, 19221u})
        results.gates.push_back({id, id < 19219 ? 0 : 1, id == 19221, 10, 100, 60});
    results.profiles = profiles;
    results.seeds = {1, 2, 3};
    // One entry for each gate and profile, holding one fight for each seed in the order of seeds;
    // the flag texts name the seed by that position.
    for (const balance::Gate& gate : results.gates)
        for (Profile profile : profiles) results.outcomes[{gate.id, profile}] = {won(80), won(80), won(80)};
    return results;
}

// Picks out one kind of flag, so a case need not list flags of other kinds that the same fights
// raise.
std::vector<std::string> flagTexts(const balance::Results& results, Flag::Kind kind)
{
    std::vector<std::string> texts;
    for (const Flag& flag : balance::findFlags(results))
        if (flag.kind == kind) texts.push_back(flag.text);
    return texts;
}

TEST(BalanceReport, AGateSumsUpItsFightsWithFailedRunsLeftOutOfTheMeans)
{
    Outcome a = won(90, 1), b = lost(), c = ofKind(Result::Failed), d = won(50, 4, 200);
    // The frame counts are multiples of 60, so at 60 frames a second they come to 10, 20 and 5
    // seconds.
    a.lowestHp = 60, a.fightFrames = 600, d.fightFrames = 1200, b.fightFrames = 300;
    a.killGold = 100, a.bonusGold = 20, a.gradeGold = 800, a.shotGold = 10;
    a.shots = 40, a.hits = 30, b.shots = 20, b.hits = 0;
    const balance::Summary s = balance::summarize({a, b, c, d});
    EXPECT_EQ(s.runs, 4);
    EXPECT_EQ(s.wins, 2);
    EXPECT_EQ(s.losses, 1);
    EXPECT_EQ(s.failed, 1);
    // One sign for each fight in order: S for grade 1, a dash for the loss, ! for the failed run,
    // C for grade 4.
    EXPECT_EQ(s.grades, "S-!C");
    // The failed run counts in runs but not in the divisor, so two wins are taken out of three
    // fights, not four.
    EXPECT_DOUBLE_EQ(s.winRate, 2.0 / 3);
    // The win with 50 of 200 counts as 0.25, and the loss as 0.
    EXPECT_DOUBLE_EQ(s.hpLeft, (0.9 + 0 + 0.25) / 3) << "each fight's share of its own total";
    EXPECT_DOUBLE_EQ(s.lowest, (0.6 + 0 + 0.25) / 3);
    EXPECT_DOUBLE_EQ(s.seconds, (10 + 5 + 20) / 3.0);
    // Gold spent on shots is taken off what was won: 100 + 20 + 800 - 10 = 910 over three fights.
    EXPECT_DOUBLE_EQ(s.goldEarned(), (100 + 20 + 800 - 10) / 3.0);
    EXPECT_DOUBLE_EQ(s.shots, 20);
    EXPECT_DOUBLE_EQ(s.hits, 10);

    // With nothing but a failed run there is no fight to divide by, and the win rate is 0.
    const balance::Summary none = balance::summarize({c});
    EXPECT_EQ(none.winRate, 0);
    EXPECT_EQ(none.grades, "!");
}

TEST(BalanceReport, FlagsPointAtTheGatesThatBreakTheCurve)
{
    struct Case {
        const char* name;
        unsigned gate;
        Profile profile;
        std::vector<Outcome> outcomes;
        Flag::Kind kind;
        std::vector<std::string> expected;   // the flags of that kind
    };
    // Most kinds of flag come with near cases that must stay silent. A win rate falling from 100%
    // to 33% is a step, to 67% is not; hit points falling 40 points are a step, 20 are not. The
    // way back up is flagged too, so one bad gate gives two lines. Two losses and a win with 80
    // left average 80 / 3, shown as 27%.
    const std::vector<Case> cases = {
        {"a maxed loss", 19202, Profile::Maxed, {won(80), lost(), won(80)}, Flag::Kind::MaxedLost, {"19202 (1 of 3)"}},
        {"a new player's loss is no maxed loss", 19202, Profile::New, {won(80), lost(), won(80)}, Flag::Kind::MaxedLost, {}},
        {"new S after the first area", 19220, Profile::New, {won(100, 1), won(80), won(100, 1)}, Flag::Kind::NewGradeS, {"19220 (2 of 3)"}},
        {"new S in the first area is expected", 19202, Profile::New, {won(100, 1), won(100, 1), won(100, 1)}, Flag::Kind::NewGradeS, {}},
        {"an earned S is not flagged", 19220, Profile::Earned, {won(100, 1), won(100, 1), won(100, 1)}, Flag::Kind::NewGradeS, {}},
        {"win rate falls by two thirds",
         19203,
         Profile::Earned,
         {lost(), lost(), won(80)},
         Flag::Kind::Step,
         {"earned: 19202 → 19203, win rate 100% → 33%, hp left 80% → 27%",
          "earned: 19203 → 19219, win rate 33% → 100%, hp left 27% → 80%"}},
        {"one loss in three is no step", 19203, Profile::Earned, {lost(), won(100), won(100)}, Flag::Kind::Step, {}},
        {"hp left falls by 40 points",
         19220,
         Profile::New,
         {won(40), won(40), won(40)},
         Flag::Kind::Step,
         {"new: 19219 → 19220, hp left 80% → 40%", "new: 19220 → 19221, hp left 40% → 80%"}},
        {"hp left falls by 20 points", 19220, Profile::New, {won(60), won(60), won(60)}, Flag::Kind::Step, {}},
        {"a run at the cap",
         19201,
         Profile::New,
         {won(80), ofKind(Result::Unfinished), won(80)},
         Flag::Kind::Unfinished,
         {"19201 new seed 2"}},
        {"a run without a fight",
         19221,
         Profile::Maxed,
         {ofKind(Result::Failed), won(80), won(80)},
         Flag::Kind::Failed,
         {"19221 maxed seed 1: no exit line"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh campaign, so the entry replaced below does not carry over
        // to the next one.
        balance::Results results = campaign();
        EXPECT_TRUE(balance::findFlags(results).empty()) << "an even campaign has nothing to flag";
        results.outcomes[{c.gate, c.profile}] = c.outcomes;
        EXPECT_EQ(flagTexts(results, c.kind), c.expected);
    }
}

TEST(BalanceReport, TheReportSummarizesFlagsAndShowsEveryGateAndProfile)
{
    balance::Results results = campaign({Profile::New, Profile::Maxed});
    // One win in three, against three in three at the gate before, gives both the lost gate and
    // the step from 100% to 33%.
    results.outcomes[{19220, Profile::Maxed}] = {won(80), lost(), lost()};
    results.outcomes[{19219, Profile::New}] = {won(100, 1), won(100, 1), won(96, 1)};
    Outcome busy = won(80);
    busy.kills = 9, busy.spawned = 10, busy.shots = 200, busy.hits = 50, busy.strikes = 2, busy.lines = 1, busy.bombs = 3,
    busy.rageUses = 1;
    busy.fightFrames = 4500, busy.killGold = 300, busy.bonusGold = 30, busy.gradeGold = 200, busy.shotGold = 6, busy.lowestHp = 40;
    // Three equal fights make each mean the same as the single value, so the table row can be
    // checked figure by figure.
    results.outcomes[{19201, Profile::New}] = {busy, busy, busy};
    const std::string md = balance::reportMarkdown(results, {"2026-03-01", "each run capped at 600 frames", {"hp-left.png"}});

    EXPECT_NE(md.find("6 gates × 2 profiles × 3 seeds"), std::string::npos);
    EXPECT_NE(md.find("- **Gates lost by the maxed player:** 19220 (2 of 3)\n"), std::string::npos);
    EXPECT_NE(md.find("after the first area:** 19219 (3 of 3)\n"), std::string::npos);
    EXPECT_NE(md.find("  - maxed: 19219 → 19220, win rate 100% → 33%"), std::string::npos);
    // Six gates with three seeds make 18 fights for the maxed player; two are lost, and 16 of 18
    // is 89%.
    EXPECT_NE(md.find("- Won by the maxed player: 16 of 18 fights (89%)"), std::string::npos);
    EXPECT_NE(md.find("![hp-left.png](hp-left.png)"), std::string::npos);
    // 4500 frames at 60 a second show as 75.0 s, and 50 hits of 200 shots as 25%. Kills, skills
    // and rage uses are means, hence the decimals.
    EXPECT_NE(
        md.find(
            "| 19201 | new | 3/3 | BBB | 80% | 40% | 75.0 s | 9.0 / 10.0 | 300 | 30 | 200 | 6 | 200 | 50 (25%) | 2.0 / 1.0 / 3.0 | 1.0 |"),
        std::string::npos)
        << md;
    EXPECT_NE(md.find("| 19221 boss | maxed |"), std::string::npos) << "a boss gate says so";
    // A smaller position means earlier in the text, so these lines check that each area's heading
    // stands between the right rows.
    EXPECT_LT(md.find("### Area 1"), md.find("| 19201 |"));
    EXPECT_LT(md.find("| 19203 | maxed"), md.find("### Area 2"));
    EXPECT_LT(md.find("### Area 2"), md.find("| 19219 | new"));
}

TEST(BalanceRun, TheExitLineGivesTheFightAndAnythingElseIsAFailureOrStillRunning)
{
    // The pieces join into one JSON object. skills lists strike, line, bomb and skillDamage lists
    // strike, bomb, line, so the values have to be read by key and not by place.
    const std::string fight =
        R"({"gate":19205,"result":"win","grade":2,"kills":30,"hp":90,"hpTotal":112,"gold":500,"bonusGold":16,"rageFills":2,)"
        R"("lowestHp":70,"fightFrames":5400,"spawned":31,"killGold":240,"shotGold":12,"shots":300,"firingFrames":4000,"hits":120,)"
        R"("skills":{"strike":3,"line":2,"bomb":1},"rageUses":2,"criticalShots":7,"blows":{"dodged":4,"absorbed":5},)"
        R"("skillDamage":{"strike":610,"bomb":420,"line":230}})";
    const std::string line = R"({"frames":9000,"scene":"VqGameScene","screen":null,"music":[],"effects":[],"fight":)" + fight + "}\n";

    // Other output may come before the exit line and must not disturb the reading.
    const Outcome o = balance::parseOutcome("a line the game printed first\n" + line, 0);
    EXPECT_EQ(o.result, Result::Win);
    EXPECT_EQ(o.grade, 2);
    EXPECT_EQ(o.hp, 90);
    EXPECT_EQ(o.hpTotal, 112);
    EXPECT_EQ(o.lowestHp, 70);
    EXPECT_EQ(o.fightFrames, 5400);
    EXPECT_EQ(o.kills, 30);
    EXPECT_EQ(o.spawned, 31);
    EXPECT_EQ(o.killGold, 240);
    EXPECT_EQ(o.bonusGold, 16);
    // The plain "gold" of the exit line is the gold for the grade, apart from killGold and
    // bonusGold.
    EXPECT_EQ(o.gradeGold, 500);
    EXPECT_EQ(o.shotGold, 12);
    EXPECT_EQ(o.shots, 300);
    EXPECT_EQ(o.hits, 120);
    EXPECT_EQ(o.firingFrames, 4000);
    EXPECT_EQ(o.strikes, 3);
    EXPECT_EQ(o.lines, 2);
    EXPECT_EQ(o.bombs, 1);
    EXPECT_EQ(o.rageUses, 2);
    EXPECT_EQ(o.criticalShots, 7);
    EXPECT_EQ(o.blowsDodged, 4);
    EXPECT_EQ(o.blowsAbsorbed, 5);
    EXPECT_EQ(o.strikeDamage, 610);
    EXPECT_EQ(o.bombDamage, 420);
    EXPECT_EQ(o.lineDamage, 230);

    struct Case {
        std::string out;
        int exitCode;
        Result result;
    };
    // The good line fails when the exit code is 1, and so do empty output, JSON cut short and a
    // null fight. With exit code 0, a fight still "running" is Unfinished, and a loss is read
    // although its grade is null.
    for (const Case& c : {Case{line, 1, Result::Failed}, Case{"", 0, Result::Failed}, Case{"{\"frames\":9", 0, Result::Failed},
                          Case{R"({"frames":9000,"fight":null})", 0, Result::Failed},
                          Case{R"({"frames":600,"fight":{"gate":19205,"result":"running","grade":null}})", 0, Result::Unfinished},
                          Case{R"({"frames":600,"fight":{"gate":19205,"result":"lose","grade":null}})", 0, Result::Lose}}) {
        SCOPED_TRACE(c.out);
        const Outcome parsed = balance::parseOutcome(c.out, c.exitCode);
        EXPECT_EQ(parsed.result, c.result);
        // A reason is given exactly when the result is Failed; an unfinished or lost fight has
        // none.
        EXPECT_EQ(parsed.failure.empty(), c.result != Result::Failed);
    }
}

}   // namespace
